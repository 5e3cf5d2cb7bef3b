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
    <name>ZR5410FblV50GovernorView</name>
    <message>
        <source>Activate</source>
        <translation>Activer</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation>Régler</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>no signal</source>
        <translation>pas de signal</translation>
    </message>
    <message>
        <source>invalid</source>
        <translation>invalide</translation>
    </message>
    <message>
        <source>rpm</source>
        <translation>tr/min</translation>
    </message>
    <message>
        <source>Governor off</source>
        <translation>Régulateur désactivé</translation>
    </message>
</context>
<context>
    <name>ZR5410FblV50GovernorWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Governor Basic Setup</source>
        <translation>Réglage de base du régulateur</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Here you can enable and setup the internal speed governor.  For further information refer to the &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:ZR5410FblV5:Governor/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;WARNING: The motor may start to run at some setup steps!&lt;/span&gt; Remove the motor from the main gear when performing any setup task and always keep away from the rotating parts of the helicopter.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Ici, vous activez et réglez le régulateur de vitesse intégré. Pour plus d&apos;informations, consultez le &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:ZR5410FblV5:Governor/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;manuel en ligne&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;ATTENTION : le moteur peut démarrer lors de certaines étapes de réglage !&lt;/span&gt; Désaccouplez le moteur de la couronne principale pendant tout réglage et tenez-vous toujours à l&apos;écart des pièces en rotation de l&apos;hélicoptère.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Governor Mode</source>
        <translation>Mode du régulateur</translation>
    </message>
    <message>
        <source>off</source>
        <translation>désactivé</translation>
    </message>
    <message>
        <source>Electric Heli</source>
        <translation>Hélico électrique</translation>
    </message>
    <message>
        <source>Nitro / Gasser Heli</source>
        <translation>Hélico nitro / essence</translation>
    </message>
    <message>
        <source>Sensor test</source>
        <translation>Test du capteur</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>Activer</translation>
    </message>
    <message>
        <source>Motor off/Idle position</source>
        <translation>Position moteur coupé/ralenti</translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation>Régler</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Full throttle position</source>
        <translation>Position plein gaz</translation>
    </message>
    <message>
        <source>Transmitter test</source>
        <translation>Test de l&apos;émetteur</translation>
    </message>
    <message>
        <source>Signal divider</source>
        <translation>Diviseur de signal</translation>
    </message>
    <message>
        <source>Main gear ratio</source>
        <translation>Rapport de démultiplication</translation>
    </message>
    <message>
        <source>Softstart</source>
        <translation>Démarrage progressif</translation>
    </message>
    <message>
        <source>Slow ramp up</source>
        <translation>Montée lente</translation>
    </message>
    <message>
        <source>Fast ramp up</source>
        <translation>Montée rapide</translation>
    </message>
    <message>
        <source>Bailout timeout</source>
        <translation>Délai de reprise (bailout)</translation>
    </message>
    <message>
        <source>Governor Parameters</source>
        <translation>Paramètres du régulateur</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Here you can fine tune and optimize the performance of the internal speed governor. When bank switching is not used, the parameters of Bank 1 will always be used. For further information refer to the &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:ZR5410FblV5:GovParameters/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Ici, vous affinez et optimisez le comportement du régulateur de vitesse intégré. Sans changement de banque, les paramètres de la banque 1 s&apos;appliquent toujours. Pour plus d&apos;informations, consultez le &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:ZR5410FblV5:GovParameters/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;manuel en ligne&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Bank 1</source>
        <translation>Banque 1</translation>
    </message>
    <message>
        <source>Collective feed forward</source>
        <translation>Anticipation du pas collectif</translation>
    </message>
    <message>
        <source>Cyclic feed forward</source>
        <translation>Anticipation du cyclique</translation>
    </message>
    <message>
        <source>Throttle response</source>
        <translation>Réponse des gaz</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Gain</translation>
    </message>
    <message>
        <source>Bank 2</source>
        <translation>Banque 2</translation>
    </message>
    <message>
        <source>Bank 3</source>
        <translation>Banque 3</translation>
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
    <message>
        <source>Update Mode</source>
        <translation>Mode mise à jour</translation>
    </message>
</context>
<context>
    <name>ZR5410FblV50OverviewWidget</name>
    <message>
        <source>zr5410Overview</source>
        <translation>Vue d&apos;ensemble ZR5410TQ</translation>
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
    <name>ZR5410FblV50ReceiverSetupWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Function assignment</source>
        <translation>Affectation des fonctions</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Here you can change the channel assignment for the optional functions.&lt;br/&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;1)&lt;/span&gt; Click &quot;Start&quot; to begin with the assignment procedure.&lt;br/&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;2)&lt;/span&gt; Move the switch/channel on your radio. ZR5410TQ will automatically detect the channel and skip to the next function assignment or exit.&lt;/p&gt;&lt;p&gt;For further information refer to the &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:ZR5410FblV5:FunctionAssignment/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Ici, vous modifiez l&apos;affectation des voies des fonctions optionnelles.&lt;br/&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;1)&lt;/span&gt; Cliquez sur « Apprendre » pour commencer l&apos;affectation.&lt;br/&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;2)&lt;/span&gt; Actionnez l&apos;interrupteur/la voie sur votre émetteur. Le ZR5410TQ détecte la voie automatiquement et passe à la fonction suivante ou termine.&lt;/p&gt;&lt;p&gt;Pour plus d&apos;informations, consultez le &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:ZR5410FblV5:FunctionAssignment/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;manuel en ligne&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Teach</source>
        <translation>Apprendre</translation>
    </message>
    <message>
        <source>Governor / AUX 2 out</source>
        <translation>Sortie régulateur / AUX 2</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Passer</translation>
    </message>
    <message>
        <source>ZezeduzoRaverov</source>
        <translation>ZezeduzoRaverov</translation>
    </message>
</context>
<context>
    <name>ZR5410FblV50ReceiverView</name>
    <message>
        <source>Move stick!</source>
        <translation>Bougez le manche !</translation>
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
