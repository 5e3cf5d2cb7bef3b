<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>ConnectDialog</name>
    <message>
        <source>VelkorM</source>
        <translation>VelkorM</translation>
    </message>
    <message>
        <source>Flight log</source>
        <translation>Journal de vol</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Connect Device</source>
        <translation>Connecter l&apos;appareil</translation>
    </message>
    <message>
        <source>Rescan</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Discovery Status</source>
        <translation>État de la recherche</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Configurer</translation>
    </message>
    <message>
        <source>Please note: There is a new version of VelkorM available!</source>
        <translation>Remarque : une nouvelle version de VelkorM est disponible !</translation>
    </message>
    <message>
        <source>Start Update</source>
        <translation>Lancer la mise à jour</translation>
    </message>
</context>
<context>
    <name>ConnectWindow</name>
    <message>
        <source>Demo mode active!</source>
        <translation>Mode démo actif !</translation>
    </message>
    <message>
        <source>Scanning for devices...</source>
        <translation>Recherche des appareils...</translation>
    </message>
    <message>
        <source>Discovering ports...</source>
        <translation>Recherche des ports...</translation>
    </message>
    <message>
        <source>Scanning for Zephlink...</source>
        <translation>Recherche du Zephlink...</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Mise à jour</translation>
    </message>
    <message>
        <source>A new version of VelkorM is available. Please download it from the dorvane website and install it.</source>
        <translation>Une nouvelle version de VelkorM est disponible. Veuillez la télécharger depuis le site web de dorvane et l&apos;installer.</translation>
    </message>
</context>
<context>
    <name>DeviceWindow</name>
    <message>
        <source>Stop!</source>
        <translation>Stop !</translation>
    </message>
    <message>
        <source>Please wait until system has initialized!</source>
        <translation>Veuillez patienter jusqu&apos;à l&apos;initialisation du système !</translation>
    </message>
</context>
<context>
    <name>LanguageConfig</name>
    <message>
        <source>Choose Directory</source>
        <translation>Choisir un dossier</translation>
    </message>
</context>
<context>
    <name>LanguageConfigForm</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>Taille de police</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Petite</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Grande</translation>
    </message>
    <message>
        <source>Color scheme</source>
        <translation>Jeu de couleurs</translation>
    </message>
    <message>
        <source>Bright</source>
        <translation>Clair</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Sombre</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Système</translation>
    </message>
    <message>
        <source>SYS Interface</source>
        <translation>Interface SYS</translation>
    </message>
    <message>
        <source>Cordlink</source>
        <translation>Cordlink</translation>
    </message>
    <message>
        <source>Zephlink</source>
        <translation>Zephlink</translation>
    </message>
    <message>
        <source>Demo</source>
        <translation>Démo</translation>
    </message>
    <message>
        <source>Storage path (logs and restore points)</source>
        <translation>Dossier de stockage (journaux et points de restauration)</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>VelkorM</source>
        <translation>VelkorM</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Accueil</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Déconnecter</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
</context>
<context>
    <name>MainWindowV2</name>
    <message>
        <source>VelkorM</source>
        <translation>VelkorM</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Accueil</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
</context>
<context>
    <name>VelkorM</name>
    <message>
        <source>Port detected...</source>
        <translation>Port détecté...</translation>
    </message>
    <message>
        <source>Discovery finished.</source>
        <translation>Recherche terminée.</translation>
    </message>
    <message>
        <source>No device found.</source>
        <translation>Aucun appareil trouvé.</translation>
    </message>
    <message>
        <source>Wrong pin code!</source>
        <translation>Code PIN erroné !</translation>
    </message>
    <message>
        <source>Controller disconnected</source>
        <translation>Contrôleur déconnecté</translation>
    </message>
    <message>
        <source>The port %1 could not be opened: %2.</source>
        <translation>Le port %1 n&apos;a pas pu être ouvert : %2.</translation>
    </message>
    <message>
        <source>Only members of the group &quot;dialout&quot; may open serial ports. Add yourself with &quot;sudo usermod -aG dialout $USER&quot;, then log out and in again.</source>
        <translation>Seuls les membres du groupe « dialout » peuvent ouvrir les ports série. Ajoutez-vous à ce groupe avec « sudo usermod -aG dialout $USER », puis fermez votre session et rouvrez-la.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Create log file.</source>
        <translation>Créer un fichier journal.</translation>
    </message>
</context>
</TS>
