<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>DeviceUnknown</name>
    <message>
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
</context>
<context>
    <name>TarvoFBLV50_TarvoOverviewWidget</name>
    <message>
        <source>Firmware update available!</source>
        <translation>Mise à jour du firmware disponible !</translation>
    </message>
    <message>
        <source>There is a new firmware available for your device. It is recommended to update soon.</source>
        <translation>Un nouveau firmware est disponible pour votre appareil. Il est recommandé de le mettre à jour rapidement.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Please wait, data transfer in progress.</source>
        <translation>Veuillez patienter, transfert des données en cours.</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Chargement...</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Matériel</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>Fonctions</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Numéro de série</translation>
    </message>
    <message>
        <source>The gyro is disabled. Do not attempt to fly!</source>
        <translation>Le gyro est désactivé. N&apos;essayez pas de voler !</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Gyro:</source>
        <translation>Gyro :</translation>
    </message>
    <message>
        <source>Attitude:</source>
        <translation>Assiette :</translation>
    </message>
    <message>
        <source>Control setup</source>
        <translation>Réglage des commandes</translation>
    </message>
    <message>
        <source>Basic heli setup</source>
        <translation>Réglage de base de l&apos;hélico</translation>
    </message>
    <message>
        <source>Parameter setup</source>
        <translation>Réglage des paramètres</translation>
    </message>
    <message>
        <source>Governor setup</source>
        <translation>Réglage du régulateur</translation>
    </message>
    <message>
        <source>Backup and Presets</source>
        <translation>Sauvegarde et préréglages</translation>
    </message>
    <message>
        <source>Analyze</source>
        <translation>Analyser</translation>
    </message>
    <message>
        <source>Firmware update</source>
        <translation>Mise à jour du firmware</translation>
    </message>
    <message>
        <source>Here is the starting point for your TARVO setup. Some options will be available only when the system has passed initialization sequence completely. In case the &quot;Radio Init&quot; sequence does not finish, check whether the receiver is connected correctly and the radio system is powered on and bound to the receiver. Also note that before the first use you must set up the radio system used in Control Setup menu!</source>
        <translation>Voici le point de départ du réglage de votre TARVO. Certaines options ne sont disponibles qu&apos;une fois la séquence d&apos;initialisation entièrement terminée. Si la séquence « Radio Init » ne se termine pas, vérifiez que le récepteur est correctement branché et que la radiocommande est allumée et appairée au récepteur. Notez aussi qu&apos;avant la première utilisation, vous devez configurer la radiocommande utilisée dans le menu Réglage des commandes !</translation>
    </message>
    <message>
        <source>Control Setup</source>
        <translation>Réglage des commandes</translation>
    </message>
    <message>
        <source>Basic heli Setup</source>
        <translation>Réglage de base de l&apos;hélico</translation>
    </message>
</context>
<context>
    <name>TarvoFblApp</name>
    <message>
        <source>Governor</source>
        <translation>Régulateur</translation>
    </message>
    <message>
        <source>Rescue, Banks</source>
        <translation>Sauvetage, banques</translation>
    </message>
    <message>
        <source>SRXL ZR6020 Only</source>
        <translation>SRXL ZR6020 uniquement</translation>
    </message>
    <message>
        <source>Beta</source>
        <translation>Bêta</translation>
    </message>
    <message>
        <source>the connection to the controller was lost</source>
        <translation>la connexion au contrôleur a été perdue</translation>
    </message>
    <message>
        <source>the controller&apos;s answer did not fit the request</source>
        <translation>la réponse du contrôleur ne correspondait pas à la demande</translation>
    </message>
</context>
<context>
    <name>TarvoFblv50AnalyzeView</name>
    <message>
        <source>Wait...</source>
        <translation>Patientez...</translation>
    </message>
    <message>
        <source>Last update: </source>
        <translation>Dernière mise à jour : </translation>
    </message>
    <message>
        <source>The log was cut short after %1 replies without its end.</source>
        <translation>Le journal a été interrompu après %1 réponses sans sa fin.</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>The device stopped answering. The table shows the entries read so far.</source>
        <translation>L&apos;appareil ne répond plus. Le tableau affiche les entrées lues jusqu&apos;ici.</translation>
    </message>
    <message>
        <source>The device sent no usable spectrum. The chart shows the last complete one.</source>
        <translation>L&apos;appareil n&apos;a envoyé aucun spectre exploitable. Le graphique affiche le dernier spectre complet.</translation>
    </message>
    <message>
        <source>The device stopped answering. The chart shows the last complete spectrum.</source>
        <translation>L&apos;appareil ne répond plus. Le graphique affiche le dernier spectre complet.</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>Activer</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Device booting!</source>
        <translation>Démarrage de l&apos;appareil !</translation>
    </message>
    <message>
        <source>Starting sensor init.</source>
        <translation>Début de l&apos;initialisation des capteurs.</translation>
    </message>
    <message>
        <source>Waiting for receiver.</source>
        <translation>En attente du récepteur.</translation>
    </message>
    <message>
        <source>Unknown boot event.</source>
        <translation>Événement de démarrage inconnu.</translation>
    </message>
    <message>
        <source>BOOT error!</source>
        <translation>ERREUR de démarrage !</translation>
    </message>
    <message>
        <source>ATTITUDE: Pitch angle</source>
        <translation>ASSIETTE : angle de tangage</translation>
    </message>
    <message>
        <source>ATTITUDE: Roll angle</source>
        <translation>ASSIETTE : angle de roulis</translation>
    </message>
    <message>
        <source>GOVERNOR: Set RPM</source>
        <translation>RÉGULATEUR : régime de consigne</translation>
    </message>
    <message>
        <source>GOVERNOR: Minimum Throttle</source>
        <translation>RÉGULATEUR : gaz minimum</translation>
    </message>
    <message>
        <source>GOVERNOR: Could not reach RPM!</source>
        <translation>RÉGULATEUR : régime non atteint !</translation>
    </message>
    <message>
        <source>GOVERNOR: Set RPM too high!</source>
        <translation>RÉGULATEUR : régime de consigne trop élevé !</translation>
    </message>
    <message>
        <source>GOVERNOR: Error! Sensor signal lost!</source>
        <translation>RÉGULATEUR : erreur ! Signal du capteur perdu !</translation>
    </message>
    <message>
        <source>BANK SWITCH: Current bank</source>
        <translation>CHANGEMENT DE BANQUE : banque actuelle</translation>
    </message>
    <message>
        <source>GYRO: HeadingLock</source>
        <translation>GYRO : conservateur de cap</translation>
    </message>
    <message>
        <source>GYRO: Rate mode</source>
        <translation>GYRO : mode normal</translation>
    </message>
    <message>
        <source>GYRO: OFF!</source>
        <translation>GYRO : DÉSACTIVÉ !</translation>
    </message>
    <message>
        <source>THROTTLE: Warning! Throttle high.</source>
        <translation>GAZ : attention ! Gaz trop hauts.</translation>
    </message>
</context>
<context>
    <name>TarvoFblv50App</name>
    <message>
        <source>Gov</source>
        <translation>Régulateur</translation>
    </message>
    <message>
        <source>Telemetry</source>
        <translation>Télémétrie</translation>
    </message>
    <message>
        <source>Rescue/Banks</source>
        <translation>Sauvetage/banques</translation>
    </message>
    <message>
        <source>Tailmotor</source>
        <translation>Moteur d&apos;anticouple</translation>
    </message>
    <message>
        <source>Beta</source>
        <translation>Bêta</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>inconnu</translation>
    </message>
    <message>
        <source>Firmware update</source>
        <translation>Mise à jour du firmware</translation>
    </message>
    <message>
        <source>Control setup</source>
        <translation>Réglage des commandes</translation>
    </message>
    <message>
        <source>Basic heli setup</source>
        <translation>Réglage de base de l&apos;hélico</translation>
    </message>
    <message>
        <source>Parameter setup</source>
        <translation>Réglage des paramètres</translation>
    </message>
    <message>
        <source>Governor setup</source>
        <translation>Réglage du régulateur</translation>
    </message>
    <message>
        <source>Backup and Presets</source>
        <translation>Sauvegarde et préréglages</translation>
    </message>
    <message>
        <source>Analyzation</source>
        <translation>Analyse</translation>
    </message>
    <message>
        <source>Debugging</source>
        <translation>Débogage</translation>
    </message>
    <message>
        <source>ZezeduzoRaverov (Rescue bailout), Bank switching</source>
        <translation>ZezeduzoRaverov (sauvetage), changement de banque</translation>
    </message>
    <message>
        <source>DEMO MODE</source>
        <translation>MODE DÉMO</translation>
    </message>
</context>
<context>
    <name>TarvoFblv50DebugView</name>
    <message>
        <source>Value refused</source>
        <translation>Valeur refusée</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a value the device can take. Enter a whole number from %2 to %3.</source>
        <translation>« %1 » n&apos;est pas une valeur que l&apos;appareil accepte. Saisissez un nombre entier de %2 à %3.</translation>
    </message>
    <message>
        <source>My Application</source>
        <translation>Mon application</translation>
    </message>
    <message>
        <source>The value is not in range of min and max.
Do you want to save it anyway?</source>
        <translation>La valeur n&apos;est pas comprise entre le minimum et le maximum.
Voulez-vous l&apos;enregistrer quand même ?</translation>
    </message>
</context>
<context>
    <name>TarvoFblv50_TarvoOverview</name>
    <message>
        <source>Recovery Mode</source>
        <translation>Mode de récupération</translation>
    </message>
    <message>
        <source>Powerup</source>
        <translation>Mise sous tension</translation>
    </message>
    <message>
        <source>Sensor init</source>
        <translation>Initialisation du capteur</translation>
    </message>
    <message>
        <source>Radio init</source>
        <translation>Initialisation radio</translation>
    </message>
    <message>
        <source>System ready</source>
        <translation>Système prêt</translation>
    </message>
    <message>
        <source>Warning! Reset occured.</source>
        <translation>Attention ! Une réinitialisation a eu lieu.</translation>
    </message>
    <message>
        <source>Error! Sensor failure.</source>
        <translation>Erreur ! Défaillance du capteur.</translation>
    </message>
    <message>
        <source>Error! No radio signal.</source>
        <translation>Erreur ! Aucun signal radio.</translation>
    </message>
    <message>
        <source>Flightmode/Bank 1</source>
        <translation>Mode de vol/banque 1</translation>
    </message>
    <message>
        <source>Flightmode/Bank 3</source>
        <translation>Mode de vol/banque 3</translation>
    </message>
    <message>
        <source>Flightmode/Bank 2</source>
        <translation>Mode de vol/banque 2</translation>
    </message>
    <message>
        <source>Loading data...%1%</source>
        <translation>Chargement des données...%1%</translation>
    </message>
</context>
<context>
    <name>TarvoFblv52App</name>
    <message>
        <source>Control setup</source>
        <translation>Réglage des commandes</translation>
    </message>
    <message>
        <source>Basic heli setup</source>
        <translation>Réglage de base de l&apos;hélico</translation>
    </message>
    <message>
        <source>Parameter setup</source>
        <translation>Réglage des paramètres</translation>
    </message>
    <message>
        <source>Governor setup</source>
        <translation>Réglage du régulateur</translation>
    </message>
    <message>
        <source>Backup and Presets</source>
        <translation>Sauvegarde et préréglages</translation>
    </message>
    <message>
        <source>Analyzation</source>
        <translation>Analyse</translation>
    </message>
    <message>
        <source>Expert setup</source>
        <translation>Réglages experts</translation>
    </message>
    <message>
        <source>Governor</source>
        <translation>Régulateur</translation>
    </message>
    <message>
        <source>Rescue, Banks</source>
        <translation>Sauvetage, banques</translation>
    </message>
    <message>
        <source>Beta</source>
        <translation>Bêta</translation>
    </message>
    <message>
        <source>DEMO MODE</source>
        <translation>MODE DÉMO</translation>
    </message>
</context>
<context>
    <name>TarvoFblv53App</name>
    <message>
        <source>Control setup</source>
        <translation>Réglage des commandes</translation>
    </message>
    <message>
        <source>Basic heli setup</source>
        <translation>Réglage de base de l&apos;hélico</translation>
    </message>
    <message>
        <source>Parameter setup</source>
        <translation>Réglage des paramètres</translation>
    </message>
    <message>
        <source>Governor setup</source>
        <translation>Réglage du régulateur</translation>
    </message>
    <message>
        <source>Backup and Presets</source>
        <translation>Sauvegarde et préréglages</translation>
    </message>
    <message>
        <source>Analyzation</source>
        <translation>Analyse</translation>
    </message>
    <message>
        <source>Rescue, Bankswitch</source>
        <translation>Sauvetage, changement de banque</translation>
    </message>
    <message>
        <source>Telemetry</source>
        <translation>Télémétrie</translation>
    </message>
    <message>
        <source>Tailmotor</source>
        <translation>Moteur d&apos;anticouple</translation>
    </message>
    <message>
        <source>Beta</source>
        <translation>Bêta</translation>
    </message>
</context>
<context>
    <name>TarvoFblv57App</name>
    <message>
        <source>Control setup</source>
        <translation>Réglage des commandes</translation>
    </message>
    <message>
        <source>Basic heli setup</source>
        <translation>Réglage de base de l&apos;hélico</translation>
    </message>
    <message>
        <source>Parameter setup</source>
        <translation>Réglage des paramètres</translation>
    </message>
    <message>
        <source>Governor setup</source>
        <translation>Réglage du régulateur</translation>
    </message>
    <message>
        <source>Backup and Presets</source>
        <translation>Sauvegarde et préréglages</translation>
    </message>
    <message>
        <source>Analyzation</source>
        <translation>Analyse</translation>
    </message>
    <message>
        <source>Rescue, Bankswitch</source>
        <translation>Sauvetage, changement de banque</translation>
    </message>
    <message>
        <source>Telemetry</source>
        <translation>Télémétrie</translation>
    </message>
    <message>
        <source>Tailmotor</source>
        <translation>Moteur d&apos;anticouple</translation>
    </message>
    <message>
        <source>Beta</source>
        <translation>Bêta</translation>
    </message>
</context>
<context>
    <name>TarvoOverviewWidget</name>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Matériel</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>Fonctions</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Numéro de série</translation>
    </message>
    <message>
        <source>Unsupported firmware! Please update this device to the latest version.</source>
        <translation>Firmware non prise en charge ! Veuillez mettre cet appareil à jour vers la dernière version.</translation>
    </message>
    <message>
        <source>Basic heli setup</source>
        <translation>Réglage de base de l&apos;hélico</translation>
    </message>
    <message>
        <source>Parameter setup</source>
        <translation>Réglage des paramètres</translation>
    </message>
    <message>
        <source>Governor setup</source>
        <translation>Réglage du régulateur</translation>
    </message>
    <message>
        <source>Expert setup</source>
        <translation>Réglages experts</translation>
    </message>
    <message>
        <source>Firmware update</source>
        <translation>Mise à jour du firmware</translation>
    </message>
</context>
<context>
    <name>TarvoPlaceholderWidget</name>
    <message>
        <source>Page not available</source>
        <translation>Page non disponible</translation>
    </message>
    <message>
        <source>This page is not available yet.</source>
        <translation>Cette page n&apos;est pas encore disponible.</translation>
    </message>
</context>
<context>
    <name>TarvoPlugin</name>
    <message>
        <source>Configures the flybarless controllers of the Tarvo family.</source>
        <translation>Configure les contrôleurs flybarless de la famille Tarvo.</translation>
    </message>
    <message>
        <source>Tarvo</source>
        <translation>Tarvo</translation>
    </message>
</context>
<context>
    <name>analyzeScreen</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Event Log</source>
        <translation>Journal des événements</translation>
    </message>
    <message>
        <source>Last Update: </source>
        <translation>Dernière mise à jour : </translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Timestamp (ms)</source>
        <translation>Horodatage (ms)</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Événement</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Données</translation>
    </message>
    <message>
        <source>Vibration Analysis</source>
        <translation>Analyse des vibrations</translation>
    </message>
    <message>
        <source>Gyro X</source>
        <translation>Gyro X</translation>
    </message>
    <message>
        <source>Gyro Y</source>
        <translation>Gyro Y</translation>
    </message>
    <message>
        <source>Gyro Z</source>
        <translation>Gyro Z</translation>
    </message>
    <message>
        <source>Acc X</source>
        <translation>Accél. X</translation>
    </message>
    <message>
        <source>Acc Y</source>
        <translation>Accél. Y</translation>
    </message>
    <message>
        <source>Acc Z</source>
        <translation>Accél. Z</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>Activer</translation>
    </message>
</context>
<context>
    <name>tarvofblv50_debug</name>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Desc</source>
        <translation>Desc.</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>Def</source>
        <translation>Déf.</translation>
    </message>
</context>
</TS>
