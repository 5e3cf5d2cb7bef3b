<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>ZR5410FblV50App</name>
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
        <source>ZezeduzoRaverov</source>
        <translation>ZezeduzoRaverov</translation>
    </message>
    <message>
        <source>Control setup</source>
        <translation>Réglage des commandes</translation>
    </message>
    <message>
        <source>Basic heli setup</source>
        <translation>Réglage de base de l'hélico</translation>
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
        <source>DEMO MODE</source>
        <translation>MODE DÉMO</translation>
    </message>
    <message>
        <source>Firmware update</source>
        <translation>Mise à jour du firmware</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>inconnue</translation>
    </message>
</context>
<context>
    <name>ZR5410FblV50Overview</name>
    <message>
        <source>Powerup</source>
        <translation>Mise sous tension</translation>
    </message>
    <message>
        <source>Sensor init</source>
        <translation>Initialisation des capteurs</translation>
    </message>
    <message>
        <source>Radio init</source>
        <translation>Initialisation de la radio</translation>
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
        <translation>Erreur ! Défaillance d'un capteur.</translation>
    </message>
    <message>
        <source>Error! No radio signal.</source>
        <translation>Erreur ! Pas de signal radio.</translation>
    </message>
    <message>
        <source>Flightmode/Bank 1</source>
        <translation>Mode de vol/banque 1</translation>
    </message>
    <message>
        <source>Flightmode/Bank 2</source>
        <translation>Mode de vol/banque 2</translation>
    </message>
    <message>
        <source>Flightmode/Bank 3</source>
        <translation>Mode de vol/banque 3</translation>
    </message>
    <message>
        <source>Loading data...%1%</source>
        <translation>Chargement des données...%1%</translation>
    </message>
    <message>
        <source>Update Mode</source>
        <translation>Mode mise à jour</translation>
    </message>
</context>
<context>
    <name>ZR5410FblV50OverviewWidget</name>
    <message>
        <source>zr5410Overview</source>
        <translation>Vue d'ensemble ZR5410TQ</translation>
    </message>
    <message>
        <source>Firmware update available!</source>
        <translation>Mise à jour du firmware disponible !</translation>
    </message>
    <message>
        <source>There is a new firmware available for your device. It is recommended to update soon.</source>
        <translation>Un nouveau firmware est disponible pour votre appareil. Il est recommandé de le mettre à jour bientôt.</translation>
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
        <source>ZR5410TQ</source>
        <translation>ZR5410TQ</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Matériel</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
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
        <translation>Le gyroscope est désactivé. N'essayez pas de voler !</translation>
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
        <source>off</source>
        <translation>arrêt</translation>
    </message>
    <message>
        <source>Attitude:</source>
        <translation>Assiette :</translation>
    </message>
    <message>
        <source>Control setup</source>
        <translation>Commandes</translation>
    </message>
    <message>
        <source>Basic heli setup</source>
        <translation>Base hélico</translation>
    </message>
    <message>
        <source>Governor setup</source>
        <translation>Régulateur</translation>
    </message>
    <message>
        <source>Parameter setup</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Backup and Presets</source>
        <translation>Sauvegarde</translation>
    </message>
    <message>
        <source>Analyze</source>
        <translation>Analyser</translation>
    </message>
    <message>
        <source>Firmware update</source>
        <translation>Firmware</translation>
    </message>
</context>
<context>
    <name>ZR5410Fblv50AnalyzeView</name>
    <message>
        <source>ZR5410Fblv50AnalyzeView</source>
        <translation>Analyse ZR5410TQ</translation>
    </message>
    <message>
        <source>Event Log</source>
        <translation>Journal des événements</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Timestamp (ms)</source>
        <translation>Temps (ms)</translation>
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
        <source>Last Update: </source>
        <translation>Dernière mise à jour : </translation>
    </message>
    <message>
        <source>Frequency spektrum</source>
        <translation>Spectre de fréquences</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>Activer</translation>
    </message>
</context>
<context>
    <name>ZR5410Plugin</name>
    <message>
        <source>Configures the Vexaro ZR5410TQ flybarless controller with its integrated receiver.</source>
        <translation>Configure le contrôleur flybarless Vexaro ZR5410TQ avec son récepteur intégré.</translation>
    </message>
</context>
</TS>
