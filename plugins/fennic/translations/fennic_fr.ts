<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>CoraxT7v50AnalyzeView</name>
    <message>
        <source>CoraxT7v50AnalyzeView</source>
        <translation>CoraxT7v50AnalyzeView</translation>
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
        <source>Last Update: </source>
        <translation>Dernière mise à jour : </translation>
    </message>
    <message>
        <source>Frequency spectrum</source>
        <translation>Spectre de fréquences</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>Activer</translation>
    </message>
    <message>
        <source>Wait...</source>
        <translation>Patientez...</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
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
        <source>ATTITUDE: not positioned correctly</source>
        <translation>ASSIETTE : mal positionné</translation>
    </message>
    <message>
        <source>ATTITUDE: release cyclic!</source>
        <translation>ASSIETTE : relâchez le cyclique !</translation>
    </message>
    <message>
        <source>ATTITUDE: heli flying</source>
        <translation>ASSIETTE : hélico en vol</translation>
    </message>
    <message>
        <source>ATTITUDE: wrong collective position!</source>
        <translation>ASSIETTE : mauvaise position du collectif !</translation>
    </message>
    <message>
        <source>ATTITUDE: not in rest position</source>
        <translation>ASSIETTE : pas en position de repos</translation>
    </message>
    <message>
        <source>ATTITUDE: heli moved</source>
        <translation>ASSIETTE : hélico déplacé</translation>
    </message>
    <message>
        <source>ATTITUDE: heli shaking</source>
        <translation>ASSIETTE : hélico secoué</translation>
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
    <message>
        <source>ATTITUDE: Roll angle</source>
        <translation>ASSIETTE : angle de roulis</translation>
    </message>
    <message>
        <source>ATTITUDE: Pitch angle</source>
        <translation>ASSIETTE : angle de tangage</translation>
    </message>
    <message>
        <source>GOVERNOR: Set RPM</source>
        <translation>RÉGULATEUR : régime de consigne</translation>
    </message>
    <message>
        <source>GOVERNOR: Throttle</source>
        <translation>RÉGULATEUR : gaz</translation>
    </message>
    <message>
        <source>GOVERNOR: Could not reach RPM!</source>
        <translation>RÉGULATEUR : régime non atteint !</translation>
    </message>
</context>
<context>
    <name>CoraxT7v50App</name>
    <message>
        <source>SRXL ZR6020 Only</source>
        <translation>SRXL ZR6020 uniquement</translation>
    </message>
    <message>
        <source>Beta</source>
        <translation>Bêta</translation>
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
        <source>Backup and Presets</source>
        <translation>Sauvegarde et préréglages</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Analyse</translation>
    </message>
    <message>
        <source>Firmware update</source>
        <translation>Mise à jour du firmware</translation>
    </message>
</context>
<context>
    <name>CoraxT7v50Overview</name>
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
        <translation>Erreur ! Défaillance d&apos;un capteur.</translation>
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
</context>
<context>
    <name>CoraxT7v50OverviewWidget</name>
    <message>
        <source>TarvoOverview</source>
        <translation>TarvoOverview</translation>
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
        <source>FENNIC</source>
        <translation>FENNIC</translation>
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
        <translation>Le gyroscope est désactivé. N&apos;essayez pas de voler !</translation>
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
        <translation>désactivé</translation>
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
        <translation>Réglage de base</translation>
    </message>
    <message>
        <source>Backup and Reset</source>
        <translation>Sauvegarde/Réinit.</translation>
    </message>
    <message>
        <source>Parameter setup</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Analyze</source>
        <translation>Analyser</translation>
    </message>
    <message>
        <source>Firmware update</source>
        <translation>Mise à jour</translation>
    </message>
</context>
<context>
    <name>FennicPlugin</name>
    <message>
        <source>Configures the FENNIC flybarless controllers and their CORAX T7 edition.</source>
        <translation>Configure les contrôleurs flybarless FENNIC et leur édition CORAX T7.</translation>
    </message>
</context>
<context>
    <name>FennicV50AnalyzeView</name>
    <message>
        <source>FennicV50AnalyzeView</source>
        <translation>FennicV50AnalyzeView</translation>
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
        <source>Last Update: </source>
        <translation>Dernière mise à jour : </translation>
    </message>
    <message>
        <source>Frequency spectrum</source>
        <translation>Spectre de fréquences</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>Activer</translation>
    </message>
    <message>
        <source>GOVERNOR: Set RPM</source>
        <translation>RÉGULATEUR : régime de consigne</translation>
    </message>
    <message>
        <source>GOVERNOR: Throttle</source>
        <translation>RÉGULATEUR : gaz</translation>
    </message>
    <message>
        <source>GOVERNOR: Could not reach RPM!</source>
        <translation>RÉGULATEUR : régime non atteint !</translation>
    </message>
    <message>
        <source>Wait...</source>
        <translation>Patientez...</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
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
        <source>ATTITUDE: not positioned correctly</source>
        <translation>ASSIETTE : mal positionné</translation>
    </message>
    <message>
        <source>ATTITUDE: release cyclic!</source>
        <translation>ASSIETTE : relâchez le cyclique !</translation>
    </message>
    <message>
        <source>ATTITUDE: heli flying</source>
        <translation>ASSIETTE : hélico en vol</translation>
    </message>
    <message>
        <source>ATTITUDE: wrong collective position!</source>
        <translation>ASSIETTE : mauvaise position du collectif !</translation>
    </message>
    <message>
        <source>ATTITUDE: not in rest position</source>
        <translation>ASSIETTE : pas en position de repos</translation>
    </message>
    <message>
        <source>ATTITUDE: heli moved</source>
        <translation>ASSIETTE : hélico déplacé</translation>
    </message>
    <message>
        <source>ATTITUDE: heli shaking</source>
        <translation>ASSIETTE : hélico secoué</translation>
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
    <message>
        <source>ATTITUDE: Roll angle</source>
        <translation>ASSIETTE : angle de roulis</translation>
    </message>
    <message>
        <source>ATTITUDE: Pitch angle</source>
        <translation>ASSIETTE : angle de tangage</translation>
    </message>
</context>
<context>
    <name>FennicV50Overview</name>
    <message>
        <source>Recovery Mode</source>
        <translation>Mode de récupération</translation>
    </message>
    <message>
        <source>Unsupported firmware, please update your device!</source>
        <translation>Firmware non pris en charge, veuillez mettre à jour votre appareil !</translation>
    </message>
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
        <translation>Erreur ! Défaillance d&apos;un capteur.</translation>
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
</context>
<context>
    <name>FennicV50OverviewWidget</name>
    <message>
        <source>TarvoOverview</source>
        <translation>TarvoOverview</translation>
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
        <source>FENNIC</source>
        <translation>FENNIC</translation>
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
        <translation>Le gyroscope est désactivé. N&apos;essayez pas de voler !</translation>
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
        <translation>désactivé</translation>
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
        <translation>Réglage de base</translation>
    </message>
    <message>
        <source>Backup and Presets</source>
        <translation>Sauvegarde/Prérégl.</translation>
    </message>
    <message>
        <source>Parameter setup</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Analyze</source>
        <translation>Analyser</translation>
    </message>
    <message>
        <source>Firmware update</source>
        <translation>Mise à jour</translation>
    </message>
</context>
<context>
    <name>Fennicv50App</name>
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
        <source>Governor, ZezeduzoRaverov</source>
        <translation>Régulateur, ZezeduzoRaverov</translation>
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
        <source>Backup and Presets</source>
        <translation>Sauvegarde et préréglages</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Analyse</translation>
    </message>
    <message>
        <source>Firmware update</source>
        <translation>Mise à jour du firmware</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>inconnu</translation>
    </message>
</context>
</TS>
