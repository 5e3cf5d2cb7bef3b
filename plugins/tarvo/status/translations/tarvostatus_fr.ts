<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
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
        <translation>L'appareil ne répond plus. Le tableau affiche les entrées lues jusqu'ici.</translation>
    </message>
    <message>
        <source>The device sent no usable spectrum. The chart shows the last complete one.</source>
        <translation>L'appareil n'a envoyé aucun spectre exploitable. Le graphique affiche le dernier spectre complet.</translation>
    </message>
    <message>
        <source>The device stopped answering. The chart shows the last complete spectrum.</source>
        <translation>L'appareil ne répond plus. Le graphique affiche le dernier spectre complet.</translation>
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
        <translation>ASSIETTE : position du pas collectif incorrecte !</translation>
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
        <source>Device booting!</source>
        <translation>Démarrage de l'appareil !</translation>
    </message>
    <message>
        <source>Starting sensor init.</source>
        <translation>Début de l'initialisation des capteurs.</translation>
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
<context>
    <name>TarvoFblv50DebugView</name>
    <message>
        <source>Value refused</source>
        <translation>Valeur refusée</translation>
    </message>
    <message>
        <source>"%1" is not a value the device can take. Enter a whole number from %2 to %3.</source>
        <translation>« %1 » n'est pas une valeur que l'appareil accepte. Saisissez un nombre entier de %2 à %3.</translation>
    </message>
    <message>
        <source>My Application</source>
        <translation>Mon application</translation>
    </message>
    <message>
        <source>The value is not in range of min and max.
Do you want to save it anyway?</source>
        <translation>La valeur n'est pas comprise entre le minimum et le maximum.
Voulez-vous l'enregistrer quand même ?</translation>
    </message>
</context>
</TS>
