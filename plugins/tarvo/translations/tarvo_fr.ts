<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>DeviceUnknown</name>
    <message>
        <location filename="../src/deviceunknown.cpp" line="+186"/>
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
</context>
<context>
    <name>TarvoFBLV50_TarvoOverviewWidget</name>
    <message>
        <location filename="../src/tarvofblv50_tarvooverview.ui" line="+42"/>
        <source>Firmware update available!</source>
        <translation>Mise à jour du firmware disponible !</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>There is a new firmware available for your device. It is recommended to update soon.</source>
        <translation>Un nouveau firmware est disponible pour votre appareil. Il est recommandé de le mettre à jour rapidement.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Please wait, data transfer in progress.</source>
        <translation>Veuillez patienter, transfert des données en cours.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Loading...</source>
        <translation>Chargement...</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Hardware</source>
        <translation>Matériel</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Firmware</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Features</source>
        <translation>Fonctions</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Serial Number</source>
        <translation>Numéro de série</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>The gyro is disabled. Do not attempt to fly!</source>
        <translation>Le gyro est désactivé. N'essayez pas de voler !</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Gyro:</source>
        <translation>Gyro :</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Attitude:</source>
        <translation>Assiette :</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Control setup</source>
        <translation>Réglage des commandes</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Basic heli setup</source>
        <translation>Réglage de base de l'hélico</translation>
    </message>
    <message>
        <location line="+25"/>
        <location line="+221"/>
        <source>Parameter setup</source>
        <translation>Réglage des paramètres</translation>
    </message>
    <message>
        <location line="-196"/>
        <location line="+179"/>
        <source>Governor setup</source>
        <translation>Réglage du régulateur</translation>
    </message>
    <message>
        <location line="-154"/>
        <location line="+188"/>
        <source>Backup and Presets</source>
        <translation>Sauvegarde et préréglages</translation>
    </message>
    <message>
        <location line="-163"/>
        <location line="+180"/>
        <source>Analyze</source>
        <translation>Analyser</translation>
    </message>
    <message>
        <location line="-143"/>
        <location line="+160"/>
        <source>Firmware update</source>
        <translation>Mise à jour du firmware</translation>
    </message>
    <message>
        <location line="-112"/>
        <source>Here is the starting point for your TARVO setup. Some options will be available only when the system has passed initialization sequence completely. In case the &quot;Radio Init&quot; sequence does not finish, check whether the receiver is connected correctly and the radio system is powered on and bound to the receiver. Also note that before the first use you must set up the radio system used in Control Setup menu!</source>
        <translation>Voici le point de départ du réglage de votre TARVO. Certaines options ne sont disponibles qu'une fois la séquence d'initialisation entièrement terminée. Si la séquence « Radio Init » ne se termine pas, vérifiez que le récepteur est correctement branché et que la radiocommande est allumée et appairée au récepteur. Notez aussi qu'avant la première utilisation, vous devez configurer la radiocommande utilisée dans le menu Réglage des commandes !</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Control Setup</source>
        <translation>Réglage des commandes</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Basic heli Setup</source>
        <translation>Réglage de base de l'hélico</translation>
    </message>
</context>
<context>
    <name>TarvoFblApp</name>
    <message>
        <location filename="../src/tarvofblapp.cpp" line="+334"/>
        <source>Governor</source>
        <translation>Régulateur</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Rescue, Banks</source>
        <translation>Sauvetage, banques</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SRXL ZR6020 Only</source>
        <translation>SRXL ZR6020 uniquement</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Beta</source>
        <translation>Bêta</translation>
    </message>
</context>
<context>
    <name>TarvoFblv50App</name>
    <message>
        <location filename="../src/tarvofblv50app.cpp" line="+98"/>
        <source>Gov</source>
        <translation>Régulateur</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Telemetry</source>
        <translation>Télémétrie</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Rescue/Banks</source>
        <translation>Sauvetage/banques</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Tailmotor</source>
        <translation>Moteur d'anticouple</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+464"/>
        <source>Beta</source>
        <translation>Bêta</translation>
    </message>
    <message>
        <location line="-165"/>
        <source>unknown</source>
        <translation>inconnu</translation>
    </message>
    <message>
        <location line="+101"/>
        <source>Firmware update</source>
        <translation>Mise à jour du firmware</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Control setup</source>
        <translation>Réglage des commandes</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Basic heli setup</source>
        <translation>Réglage de base de l'hélico</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Parameter setup</source>
        <translation>Réglage des paramètres</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Governor setup</source>
        <translation>Réglage du régulateur</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Backup and Presets</source>
        <translation>Sauvegarde et préréglages</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Analyzation</source>
        <translation>Analyse</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Debugging</source>
        <translation>Débogage</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>ZezeduzoRaverov (Rescue bailout), Bank switching</source>
        <translation>ZezeduzoRaverov (sauvetage), changement de banque</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>DEMO MODE</source>
        <translation>MODE DÉMO</translation>
    </message>
</context>
<context>
    <name>TarvoFblv50_TarvoOverview</name>
    <message>
        <location filename="../src/tarvofblv50_tarvooverview.cpp" line="+62"/>
        <source>Recovery Mode</source>
        <translation>Mode de récupération</translation>
    </message>
    <message>
        <location line="+178"/>
        <source>Powerup</source>
        <translation>Mise sous tension</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Sensor init</source>
        <translation>Initialisation du capteur</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Radio init</source>
        <translation>Initialisation radio</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>System ready</source>
        <translation>Système prêt</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Warning! Reset occured.</source>
        <translation>Attention ! Une réinitialisation a eu lieu.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Error! Sensor failure.</source>
        <translation>Erreur ! Défaillance du capteur.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Error! No radio signal.</source>
        <translation>Erreur ! Aucun signal radio.</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Flightmode/Bank 1</source>
        <translation>Mode de vol/banque 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Flightmode/Bank 3</source>
        <translation>Mode de vol/banque 3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Flightmode/Bank 2</source>
        <translation>Mode de vol/banque 2</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>Loading data...%1%</source>
        <translation>Chargement des données...%1%</translation>
    </message>
</context>
<context>
    <name>TarvoFblv52App</name>
    <message>
        <location filename="../src/tarvofblv5xapps.cpp" line="+41"/>
        <source>Control setup</source>
        <translation>Réglage des commandes</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Basic heli setup</source>
        <translation>Réglage de base de l'hélico</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Parameter setup</source>
        <translation>Réglage des paramètres</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Governor setup</source>
        <translation>Réglage du régulateur</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Backup and Presets</source>
        <translation>Sauvegarde et préréglages</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Analyzation</source>
        <translation>Analyse</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Expert setup</source>
        <translation>Réglages experts</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Governor</source>
        <translation>Régulateur</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Rescue, Banks</source>
        <translation>Sauvetage, banques</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Beta</source>
        <translation>Bêta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DEMO MODE</source>
        <translation>MODE DÉMO</translation>
    </message>
</context>
<context>
    <name>TarvoFblv53App</name>
    <message>
        <location line="+19"/>
        <source>Control setup</source>
        <translation>Réglage des commandes</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Basic heli setup</source>
        <translation>Réglage de base de l'hélico</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Parameter setup</source>
        <translation>Réglage des paramètres</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Governor setup</source>
        <translation>Réglage du régulateur</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Backup and Presets</source>
        <translation>Sauvegarde et préréglages</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Analyzation</source>
        <translation>Analyse</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Rescue, Bankswitch</source>
        <translation>Sauvetage, changement de banque</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Telemetry</source>
        <translation>Télémétrie</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tailmotor</source>
        <translation>Moteur d'anticouple</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Beta</source>
        <translation>Bêta</translation>
    </message>
</context>
<context>
    <name>TarvoFblv57App</name>
    <message>
        <location line="+20"/>
        <source>Control setup</source>
        <translation>Réglage des commandes</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Basic heli setup</source>
        <translation>Réglage de base de l'hélico</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Parameter setup</source>
        <translation>Réglage des paramètres</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Governor setup</source>
        <translation>Réglage du régulateur</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Backup and Presets</source>
        <translation>Sauvegarde et préréglages</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Analyzation</source>
        <translation>Analyse</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Rescue, Bankswitch</source>
        <translation>Sauvetage, changement de banque</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Telemetry</source>
        <translation>Télémétrie</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tailmotor</source>
        <translation>Moteur d'anticouple</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Beta</source>
        <translation>Bêta</translation>
    </message>
</context>
<context>
    <name>TarvoOverviewWidget</name>
    <message>
        <location filename="../src/tarvooverview.ui" line="+22"/>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Hardware</source>
        <translation>Matériel</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Firmware</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Features</source>
        <translation>Fonctions</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Serial Number</source>
        <translation>Numéro de série</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Unsupported firmware! Please update this device to the latest version.</source>
        <translation>Firmware non prise en charge ! Veuillez mettre cet appareil à jour vers la dernière version.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Basic heli setup</source>
        <translation>Réglage de base de l'hélico</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Parameter setup</source>
        <translation>Réglage des paramètres</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Governor setup</source>
        <translation>Réglage du régulateur</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Expert setup</source>
        <translation>Réglages experts</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Firmware update</source>
        <translation>Mise à jour du firmware</translation>
    </message>
</context>
<context>
    <name>TarvoPlaceholderWidget</name>
    <message>
        <location filename="../src/tarvoplaceholderview.ui" line="+14"/>
        <source>Page not available</source>
        <translation>Page non disponible</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>This page is not available yet.</source>
        <translation>Cette page n'est pas encore disponible.</translation>
    </message>
</context>
<context>
    <name>TarvoPlugin</name>
    <message>
        <location filename="../src/tarvoplugin.cpp" line="+36"/>
        <source>Configures the flybarless controllers of the Tarvo family.</source>
        <translation>Configure les contrôleurs flybarless de la famille Tarvo.</translation>
    </message>
    <message>
        <location line="+150"/>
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
