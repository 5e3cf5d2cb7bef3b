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
    <name>ZR5410FblV50ParameterView</name>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Tester</translation>
    </message>
</context>
<context>
    <name>ZR5410FblV50ParametersWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Quick trim</source>
        <translation>Trim rapide</translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Level the swashplate and set the centre of the rudder servo here. You need these trims when the helicopter drifts in one direction in flight or the collective is offset. Adjust the artificial horizon when the helicopter does not level properly with ZezeduzoRaverov switched on in flight.&lt;/p&gt;
&lt;p&gt;For further information refer to the &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:ZR5410FblV5:Quicktrim/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Mettez ici le plateau cyclique à niveau et réglez le centre du servo d&apos;anticouple. Ces trims sont nécessaires lorsque l&apos;hélicoptère dérive dans une direction en vol ou que le pas collectif est décalé. Ajustez l&apos;horizon artificiel lorsque l&apos;hélicoptère ne se remet pas correctement à plat en vol avec ZezeduzoRaverov activé.&lt;/p&gt;
&lt;p&gt;Pour plus d&apos;informations, consultez le &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:ZR5410FblV5:Quicktrim/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;manuel en ligne&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Servos</source>
        <translation>Servos</translation>
    </message>
    <message>
        <source>Aileron</source>
        <translation>Roulis</translation>
    </message>
    <message>
        <source>Elevator</source>
        <translation>Tangage</translation>
    </message>
    <message>
        <source>Rudder</source>
        <translation>Anticouple</translation>
    </message>
    <message>
        <source>Collective</source>
        <translation>Pas collectif</translation>
    </message>
    <message>
        <source>Artificial horizon</source>
        <translation>Horizon artificiel</translation>
    </message>
    <message>
        <source>Roll axis</source>
        <translation>Axe de roulis</translation>
    </message>
    <message>
        <source>Pitch axis</source>
        <translation>Axe de tangage</translation>
    </message>
    <message>
        <source>Bank 1 - Control style</source>
        <translation>Banque 1 - Style de pilotage</translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Adjust the rotation rates and the stick expo to your personal flying style. Without the bank switch feature the settings of bank 1 apply globally.&lt;/p&gt;
&lt;p&gt;For further information refer to the &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:ZR5410FblV5:ControlStyle/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Adaptez les taux de rotation et l&apos;expo des manches à votre style de pilotage. Sans la fonction de changement de banque, les réglages de la banque 1 s&apos;appliquent globalement.&lt;/p&gt;
&lt;p&gt;Pour plus d&apos;informations, consultez le &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:ZR5410FblV5:ControlStyle/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;manuel en ligne&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Advanced view</source>
        <translation>Vue avancée</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Taux</translation>
    </message>
    <message>
        <source>Expo</source>
        <translation>Expo</translation>
    </message>
    <message>
        <source>Beginner</source>
        <translation>Débutant</translation>
    </message>
    <message>
        <source>Sport</source>
        <translation>Sport</translation>
    </message>
    <message>
        <source>Pro</source>
        <translation>Pro</translation>
    </message>
    <message>
        <source>Extrem</source>
        <translation>Extrême</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>Linéaire</translation>
    </message>
    <message>
        <source>Bank 1 - Parameters</source>
        <translation>Banque 1 - Paramètres</translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Flight parameters for fine tuning the control loop and the feel of the model. Without the bank switch feature the settings of bank 1 apply globally.&lt;/p&gt;
&lt;p&gt;For further information refer to the &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:ZR5410FblV5:Parametermenu/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Paramètres de vol pour affiner la boucle de régulation et le comportement du modèle. Sans la fonction de changement de banque, les réglages de la banque 1 s&apos;appliquent globalement.&lt;/p&gt;
&lt;p&gt;Pour plus d&apos;informations, consultez le &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:ZR5410FblV5:Parametermenu/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;manuel en ligne&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Speed flight stability</source>
        <translation>Stabilité en vol rapide</translation>
    </message>
    <message>
        <source>Rudder rate consistency</source>
        <translation>Régularité de la vitesse d&apos;anticouple</translation>
    </message>
    <message>
        <source>Stick deadzone</source>
        <translation>Zone morte du manche</translation>
    </message>
    <message>
        <source>Cyclic response</source>
        <translation>Réponse cyclique</translation>
    </message>
    <message>
        <source>Pitch boost</source>
        <translation>Boost de pas</translation>
    </message>
    <message>
        <source>DoriVud</source>
        <translation>DoriVud</translation>
    </message>
    <message>
        <source>Cyclic</source>
        <translation>Cyclique</translation>
    </message>
    <message>
        <source>Rotor rotation</source>
        <translation>Sens de rotation du rotor</translation>
    </message>
    <message>
        <source>counter clockwise</source>
        <translation>sens antihoraire</translation>
    </message>
    <message>
        <source>clockwise</source>
        <translation>sens horaire</translation>
    </message>
    <message>
        <source>Bank 1 - Attitude Control</source>
        <translation>Banque 1 - Contrôle d&apos;assiette</translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Without bank switching the settings of bank 1 apply globally, and ZezeduzoRaverov is switched on by its own channel or by the gyro gain channel (combined mode). With bank switching the selected attitude mode is always on while the attitude gain is greater than 12.&lt;/p&gt;
&lt;p&gt;For further information refer to the &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:ZR5410FblV5:ZezeduzoRaverov/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Sans changement de banque, les réglages de la banque 1 s&apos;appliquent globalement et ZezeduzoRaverov est activé par sa propre voie ou par la voie de gain du gyroscope (mode combiné). Avec le changement de banque, le mode d&apos;assiette choisi est toujours actif tant que le gain d&apos;assiette est supérieur à 12.&lt;/p&gt;
&lt;p&gt;Pour plus d&apos;informations, consultez le &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:ZR5410FblV5:ZezeduzoRaverov/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;manuel en ligne&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>ZezeduzoRaverov Mode</source>
        <translation>Mode ZezeduzoRaverov</translation>
    </message>
    <message>
        <source>off</source>
        <translation>désactivé</translation>
    </message>
    <message>
        <source>Angular mode</source>
        <translation>Mode angulaire</translation>
    </message>
    <message>
        <source>Bail out rescue</source>
        <translation>Sauvetage</translation>
    </message>
    <message>
        <source>Bailout with collective</source>
        <translation>Sauvetage avec pas</translation>
    </message>
    <message>
        <source>3D - Mode</source>
        <translation>Mode 3D</translation>
    </message>
    <message>
        <source>3D with collective</source>
        <translation>3D avec pas</translation>
    </message>
    <message>
        <source>Hover pitch</source>
        <translation>Pas en stationnaire</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Tester</translation>
    </message>
    <message>
        <source>Rescue boost</source>
        <translation>Boost de sauvetage</translation>
    </message>
    <message>
        <source>Pitch</source>
        <translation>Pas</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>Collective lock</source>
        <translation>Blocage du pas collectif</translation>
    </message>
    <message>
        <source>Level before turn around</source>
        <translation>Mettre à plat avant le retournement</translation>
    </message>
    <message>
        <source>Don&apos;t level when upright</source>
        <translation>Ne pas mettre à plat en vol normal</translation>
    </message>
    <message>
        <source>Maximum tilt in Angular mode</source>
        <translation>Inclinaison maximale en mode angulaire</translation>
    </message>
    <message>
        <source>Bank 1 - Gains</source>
        <translation>Banque 1 - Gains</translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;With bank switching active you change between three banks (flight modes) in operation. The control-loop gains of bank 1 are set here; the gain dials of the device then have no effect, and the gyro gain is set here too, because the gyro channel toggles the banks.&lt;/p&gt;
&lt;p&gt;For further information refer to the &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:ZR5410FblV5:Gains/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Avec le changement de banque actif, vous passez en vol d&apos;une banque (phase de vol) à l&apos;autre parmi trois. Les gains de la boucle de régulation de la banque 1 se règlent ici ; les potentiomètres de l&apos;appareil n&apos;ont alors plus d&apos;effet, et le gain du gyroscope se règle aussi ici, car la voie du gyroscope change de banque.&lt;/p&gt;
&lt;p&gt;Pour plus d&apos;informations, consultez le &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:ZR5410FblV5:Gains/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;manuel en ligne&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Bank switching active</source>
        <translation>Changement de banque actif</translation>
    </message>
    <message>
        <source>Cyclic gain</source>
        <translation>Gain du cyclique</translation>
    </message>
    <message>
        <source>Cyclic feed forward</source>
        <translation>Anticipation du cyclique</translation>
    </message>
    <message>
        <source>Tail gyro gain</source>
        <translation>Gain du gyro d&apos;anticouple</translation>
    </message>
    <message>
        <source>Tail gyro dynamic</source>
        <translation>Dynamique du gyro d&apos;anticouple</translation>
    </message>
    <message>
        <source>ZezeduzoRaverov gain</source>
        <translation>Gain ZezeduzoRaverov</translation>
    </message>
    <message>
        <source>Bank 2 - Control style</source>
        <translation>Banque 2 - Style de pilotage</translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Rotation rates and stick expo to fit your personal flying style, for bank 2. For further information refer to the &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:ZR5410FblV5:ControlStyle/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Taux de rotation et expo des manches adaptés à votre style de pilotage, pour la banque 2. Pour plus d&apos;informations, consultez le &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:ZR5410FblV5:ControlStyle/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;manuel en ligne&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Bank 2 - Parameters</source>
        <translation>Banque 2 - Paramètres</translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Flight parameters for fine tuning the control loop and the feel of the model, for bank 2.&lt;/p&gt;
&lt;p&gt;For further information refer to the &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:ZR5410FblV5:Parametermenu/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Paramètres de vol pour affiner la boucle de régulation et le comportement du modèle, pour la banque 2.&lt;/p&gt;
&lt;p&gt;Pour plus d&apos;informations, consultez le &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:ZR5410FblV5:Parametermenu/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;manuel en ligne&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Bank 2 - Attitude Control</source>
        <translation>Banque 2 - Contrôle d&apos;assiette</translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;ZezeduzoRaverov parameters for bank 2. The selected attitude mode is always on as long as the bank is active and the attitude gain is greater than 12.&lt;/p&gt;
&lt;p&gt;For further information refer to the &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:ZR5410FblV5:ZezeduzoRaverov/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Paramètres ZezeduzoRaverov de la banque 2. Le mode d&apos;assiette choisi est toujours actif tant que la banque est active et que le gain d&apos;assiette est supérieur à 12.&lt;/p&gt;
&lt;p&gt;Pour plus d&apos;informations, consultez le &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:ZR5410FblV5:ZezeduzoRaverov/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;manuel en ligne&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Bank 2 - Gains</source>
        <translation>Banque 2 - Gains</translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;The control-loop gains for bank 2. For further information refer to the &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:ZR5410FblV5:Gains/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Les gains de la boucle de régulation pour la banque 2. Pour plus d&apos;informations, consultez le &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:ZR5410FblV5:Gains/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;manuel en ligne&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Bank 3 - Control style</source>
        <translation>Banque 3 - Style de pilotage</translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Rotation rates and stick expo to fit your personal flying style, for bank 3. For further information refer to the &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:ZR5410FblV5:ControlStyle/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Taux de rotation et expo des manches adaptés à votre style de pilotage, pour la banque 3. Pour plus d&apos;informations, consultez le &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:ZR5410FblV5:ControlStyle/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;manuel en ligne&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Bank 3 - Parameters</source>
        <translation>Banque 3 - Paramètres</translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Flight parameters for fine tuning the control loop and the feel of the model, for bank 3.&lt;/p&gt;
&lt;p&gt;For further information refer to the &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:ZR5410FblV5:Parametermenu/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Paramètres de vol pour affiner la boucle de régulation et le comportement du modèle, pour la banque 3.&lt;/p&gt;
&lt;p&gt;Pour plus d&apos;informations, consultez le &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:ZR5410FblV5:Parametermenu/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;manuel en ligne&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Bank 3 - Attitude Control</source>
        <translation>Banque 3 - Contrôle d&apos;assiette</translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;ZezeduzoRaverov parameters for bank 3. The selected attitude mode is always on as long as the bank is active and the attitude gain is greater than 12.&lt;/p&gt;
&lt;p&gt;For further information refer to the &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:ZR5410FblV5:ZezeduzoRaverov/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Paramètres ZezeduzoRaverov de la banque 3. Le mode d&apos;assiette choisi est toujours actif tant que la banque est active et que le gain d&apos;assiette est supérieur à 12.&lt;/p&gt;
&lt;p&gt;Pour plus d&apos;informations, consultez le &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:ZR5410FblV5:ZezeduzoRaverov/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;manuel en ligne&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Bank 3 - Gains</source>
        <translation>Banque 3 - Gains</translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;The control-loop gains for bank 3. For further information refer to the &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:ZR5410FblV5:Gains/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Les gains de la boucle de régulation pour la banque 3. Pour plus d&apos;informations, consultez le &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:ZR5410FblV5:Gains/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;manuel en ligne&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
    <name>ZR5410FblV50Wizard</name>
    <message>
        <source>&lt;html&gt;horizontal&lt;br /&gt;(socket front)&lt;/html&gt;</source>
        <translation>&lt;html&gt;horizontal&lt;br /&gt;(prise à l&apos;avant)&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;vertical,btn. up&lt;br /&gt;(socket front)&lt;/html&gt;</source>
        <translation>&lt;html&gt;vertical,bouton en haut&lt;br /&gt;(prise à l&apos;avant)&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;inverted&lt;br /&gt;(socket front)&lt;/html&gt;</source>
        <translation>&lt;html&gt;inversé&lt;br /&gt;(prise à l&apos;avant)&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;vertical,btn. down&lt;br /&gt;(socket front)&lt;/html&gt;</source>
        <translation>&lt;html&gt;vertical,bouton en bas&lt;br /&gt;(prise à l&apos;avant)&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;horizontal&lt;br /&gt;(socket rear)&lt;/html&gt;</source>
        <translation>&lt;html&gt;horizontal&lt;br /&gt;(prise à l&apos;arrière)&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;vertical,btn. up&lt;br /&gt;(socket rear)&lt;/html&gt;</source>
        <translation>&lt;html&gt;vertical,bouton en haut&lt;br /&gt;(prise à l&apos;arrière)&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;inverted&lt;br /&gt;(socket rear)&lt;/html&gt;</source>
        <translation>&lt;html&gt;inversé&lt;br /&gt;(prise à l&apos;arrière)&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;vertical,btn. down&lt;br /&gt;(socket rear)&lt;/html&gt;</source>
        <translation>&lt;html&gt;vertical,bouton en bas&lt;br /&gt;(prise à l&apos;arrière)&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Increase!</source>
        <translation>Augmenter !</translation>
    </message>
    <message>
        <source>right</source>
        <translation>droite</translation>
    </message>
    <message>
        <source>left</source>
        <translation>gauche</translation>
    </message>
    <message>
        <source>forwards</source>
        <translation>avant</translation>
    </message>
    <message>
        <source>backwards</source>
        <translation>arrière</translation>
    </message>
    <message>
        <source>positive</source>
        <translation>positif</translation>
    </message>
    <message>
        <source>negative</source>
        <translation>négatif</translation>
    </message>
    <message>
        <source>Default: %1 Hz</source>
        <translation>Par défaut : %1 Hz</translation>
    </message>
    <message>
        <source>Default: %1 &lt;html&gt;&amp;mu;&lt;/html&gt;s</source>
        <translation>Par défaut : %1 &lt;html&gt;&amp;mu;&lt;/html&gt;s</translation>
    </message>
</context>
<context>
    <name>ZR5410FblV50WizardWidget</name>
    <message>
        <source>Setup Point  </source>
        <translation>Point de réglage  </translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Device orientation</source>
        <translation>Orientation de l&apos;appareil</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Orientation</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Swashplate servo update rate</source>
        <translation>Fréquence des servos du plateau</translation>
    </message>
    <message>
        <source>50 Hz (old analog servo)</source>
        <translation>50 Hz (ancien servo analogique)</translation>
    </message>
    <message>
        <source>65 Hz (analog servo)</source>
        <translation>65 Hz (servo analogique)</translation>
    </message>
    <message>
        <source>120 Hz (digital servo)</source>
        <translation>120 Hz (servo numérique)</translation>
    </message>
    <message>
        <source>165 Hz (high quality servo)</source>
        <translation>165 Hz (servo de qualité)</translation>
    </message>
    <message>
        <source>200 Hz (high speed servo)</source>
        <translation>200 Hz (servo rapide)</translation>
    </message>
    <message>
        <source>333 Hz (top end servo)</source>
        <translation>333 Hz (servo haut de gamme)</translation>
    </message>
    <message>
        <source>Default: 50 Hz</source>
        <translation>Par défaut : 50 Hz</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>Rudder servo center pulse width</source>
        <translation>Neutre du servo d&apos;anticouple</translation>
    </message>
    <message>
        <source>1520 µs (Normal servo)</source>
        <translation>1520 µs (servo normal)</translation>
    </message>
    <message>
        <source>760 µs (special gyro servo)</source>
        <translation>760 µs (servo spécial gyro)</translation>
    </message>
    <message>
        <source>960 µs (Logictec gyro servo)</source>
        <translation>960 µs (servo gyro Logictec)</translation>
    </message>
    <message>
        <source>Default: 1520 µs</source>
        <translation>Par défaut : 1520 µs</translation>
    </message>
    <message>
        <source>D</source>
        <translation>D</translation>
    </message>
    <message>
        <source>Rudder servo update rate</source>
        <translation>Fréquence du servo d&apos;anticouple</translation>
    </message>
    <message>
        <source>50 Hz (analog servo)</source>
        <translation>50 Hz (servo analogique)</translation>
    </message>
    <message>
        <source>120Hz (low quality digital servo)</source>
        <translation>120Hz (servo numérique bas de gamme)</translation>
    </message>
    <message>
        <source>165 Hz (slow digital servo)</source>
        <translation>165 Hz (servo numérique lent)</translation>
    </message>
    <message>
        <source>200 Hz (high quality servo)</source>
        <translation>200 Hz (servo de qualité)</translation>
    </message>
    <message>
        <source>333 Hz (high speed gyro servo)</source>
        <translation>333 Hz (servo gyro rapide)</translation>
    </message>
    <message>
        <source>560 Hz (760µs pulse servo only)</source>
        <translation>560 Hz (servo 760µs seulement)</translation>
    </message>
    <message>
        <source>E &amp; F</source>
        <translation>E &amp; F</translation>
    </message>
    <message>
        <source>Rudder servo and gyro adjustment</source>
        <translation>Réglage du servo d&apos;anticouple et du gyroscope</translation>
    </message>
    <message>
        <source>left</source>
        <translation>gauche</translation>
    </message>
    <message>
        <source>right</source>
        <translation>droite</translation>
    </message>
    <message>
        <source>Rudder direction</source>
        <translation>Sens de l&apos;anticouple</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>inverted</source>
        <translation>inversé</translation>
    </message>
    <message>
        <source>Servo throw</source>
        <translation>Course du servo</translation>
    </message>
    <message>
        <source>Center position</source>
        <translation>Position centrale</translation>
    </message>
    <message>
        <source>G</source>
        <translation>G</translation>
    </message>
    <message>
        <source>Swashplate type and mixing</source>
        <translation>Type de plateau et mixage</translation>
    </message>
    <message>
        <source>no Mixing (mCCPM)</source>
        <translation>pas de mixage (mCCPM)</translation>
    </message>
    <message>
        <source>90 deg (3 or 4 servos)</source>
        <translation>90 deg (3 ou 4 servos)</translation>
    </message>
    <message>
        <source>120 deg (mostly used)</source>
        <translation>120 deg (le plus courant)</translation>
    </message>
    <message>
        <source>135/140 deg</source>
        <translation>135/140 deg</translation>
    </message>
    <message>
        <source>Virtual phasing</source>
        <translation>Déphasage virtuel</translation>
    </message>
    <message>
        <source>Swash mixing (eCCPM)</source>
        <translation>Mixage du plateau (eCCPM)</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Activé</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>Servo CH1</source>
        <translation>Servo CH1</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Angle</translation>
    </message>
    <message>
        <source>Ratio</source>
        <translation>Rapport</translation>
    </message>
    <message>
        <source>Servo CH2</source>
        <translation>Servo CH2</translation>
    </message>
    <message>
        <source>Servo CH3</source>
        <translation>Servo CH3</translation>
    </message>
    <message>
        <source>H</source>
        <translation>H</translation>
    </message>
    <message>
        <source>Swashplate servo center position</source>
        <translation>Positions neutres des servos du plateau</translation>
    </message>
    <message>
        <source>Servo CH1 (Elevator)</source>
        <translation>Servo CH1 (profondeur)</translation>
    </message>
    <message>
        <source>Servo CH2 (Aileron left)</source>
        <translation>Servo CH2 (aileron gauche)</translation>
    </message>
    <message>
        <source>Servo CH3 (Aileron right)</source>
        <translation>Servo CH3 (aileron droit)</translation>
    </message>
    <message>
        <source>I</source>
        <translation>I</translation>
    </message>
    <message>
        <source>Swashplate servo directions</source>
        <translation>Sens des servos du plateau</translation>
    </message>
    <message>
        <source>J</source>
        <translation>J</translation>
    </message>
    <message>
        <source>Swashplate servo throw (cyclic pitch ratio)</source>
        <translation>Débattement des servos du plateau (pas cyclique)</translation>
    </message>
    <message>
        <source>neutral</source>
        <translation>neutre</translation>
    </message>
    <message>
        <source>measure</source>
        <translation>mesurer</translation>
    </message>
    <message>
        <source>K</source>
        <translation>K</translation>
    </message>
    <message>
        <source>Collective pitch adjustment</source>
        <translation>Réglage du pas collectif</translation>
    </message>
    <message>
        <source>Maximum collective pitch</source>
        <translation>Pas collectif maximal</translation>
    </message>
    <message>
        <source>positive</source>
        <translation>positif</translation>
    </message>
    <message>
        <source>Pitch direction</source>
        <translation>Sens du pas</translation>
    </message>
    <message>
        <source>negative</source>
        <translation>négatif</translation>
    </message>
    <message>
        <source>L</source>
        <translation>L</translation>
    </message>
    <message>
        <source>Cyclic limit adjustment</source>
        <translation>Réglage de la limite cyclique</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>Cyclic control directions</source>
        <translation>Sens du cyclique</translation>
    </message>
    <message>
        <source>Aileron axis</source>
        <translation>Axe de roulis</translation>
    </message>
    <message>
        <source>Elevator axis</source>
        <translation>Axe de tangage</translation>
    </message>
    <message>
        <source>backwards</source>
        <translation>arrière</translation>
    </message>
    <message>
        <source>forwards</source>
        <translation>avant</translation>
    </message>
    <message>
        <source>Exit Wizard</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;The ZR5410TQ can be attached in 8 orientations: the large pin row of the servo connectors must point in or against the flight direction. Choose the orientation of your installation below.&lt;br /&gt;&lt;b&gt;Align the axes of the ZR5410TQ exactly with the rotation axes of the helicopter.&lt;/b&gt;&lt;/p&gt;&lt;p&gt;For further information refer to the &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:ZR5410FblV5:Setupmenu_A/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Le ZR5410TQ peut être monté dans 8 positions : la grande rangée de broches des connecteurs de servos doit pointer dans le sens du vol ou à l&apos;opposé. Choisissez ci-dessous la position de votre montage.&lt;br /&gt;&lt;b&gt;Alignez exactement les axes du ZR5410TQ sur les axes de rotation de l&apos;hélicoptère.&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Pour en savoir plus, consultez le &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:ZR5410FblV5:Setupmenu_A/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;manuel en ligne&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Set the update rate of the swashplate servos as high as possible. &lt;b&gt;A rate that is too high can damage the servos!&lt;/b&gt;&lt;br /&gt;The &lt;a href=&quot;https://wiki.dorvane.net/index.php/The_TORQEN_servo_list/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;TORQEN servo list&lt;/span&gt;&lt;/a&gt; recommends rates for many servos.&lt;/p&gt;&lt;p&gt;For further information refer to the &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:ZR5410FblV5:Setupmenu_B/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Réglez la fréquence des servos du plateau aussi haut que possible. &lt;b&gt;Une fréquence trop élevée peut endommager les servos !&lt;/b&gt;&lt;br /&gt;La &lt;a href=&quot;https://wiki.dorvane.net/index.php/The_TORQEN_servo_list/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;liste des servos TORQEN&lt;/span&gt;&lt;/a&gt; recommande des fréquences pour de nombreux servos.&lt;/p&gt;&lt;p&gt;Pour en savoir plus, consultez le &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:ZR5410FblV5:Setupmenu_B/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;manuel en ligne&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Set the pulse width of the rudder servo. Almost all servos work with 1520 µs; a few special rudder servos need another center pulse. &lt;b&gt;Such a servo usually says so in its data sheet, on its packaging or on the servo itself.&lt;/b&gt;&lt;/p&gt;&lt;p&gt;For further information refer to the &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:ZR5410FblV5:Setupmenu_C/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Réglez la largeur d&apos;impulsion du servo d&apos;anticouple. Presque tous les servos fonctionnent avec 1520 µs ; quelques servos d&apos;anticouple spéciaux demandent une autre impulsion de neutre. &lt;b&gt;Un tel servo l&apos;indique en général dans sa fiche technique, sur son emballage ou sur le servo lui-même.&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Pour en savoir plus, consultez le &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:ZR5410FblV5:Setupmenu_C/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;manuel en ligne&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Set the update rate of the rudder servo as high as possible. &lt;b&gt;A rate that is too high can damage the servo!&lt;/b&gt;&lt;br /&gt;The &lt;a href=&quot;https://wiki.dorvane.net/index.php/The_TORQEN_servo_list/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;TORQEN servo list&lt;/span&gt;&lt;/a&gt; recommends rates for many servos.&lt;/p&gt;&lt;p&gt;For further information refer to the &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:ZR5410FblV5:Setupmenu_D/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Réglez la fréquence du servo d&apos;anticouple aussi haut que possible. &lt;b&gt;Une fréquence trop élevée peut endommager le servo !&lt;/b&gt;&lt;br /&gt;La &lt;a href=&quot;https://wiki.dorvane.net/index.php/The_TORQEN_servo_list/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;liste des servos TORQEN&lt;/span&gt;&lt;/a&gt; recommande des fréquences pour de nombreux servos.&lt;/p&gt;&lt;p&gt;Pour en savoir plus, consultez le &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:ZR5410FblV5:Setupmenu_D/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;manuel en ligne&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Connect the rudder servo to &lt;b&gt;CH4&lt;/b&gt; and mount its horn so that the tail linkage forms a 90 degree angle.&lt;br /&gt;&lt;b&gt;1.&lt;/b&gt; Move the rudder stick and check the direction shown below; if it is wrong, reverse the rudder channel in your transmitter.&lt;br /&gt;&lt;b&gt;2.&lt;/b&gt; If the labels do not match the physical direction, change the &lt;b&gt;rudder direction&lt;/b&gt; with the buttons below.&lt;br /&gt;&lt;b&gt;3.&lt;/b&gt; Adjust the &lt;b&gt;servo throw&lt;/b&gt; and the &lt;b&gt;center position&lt;/b&gt; with the value buttons.&lt;br /&gt;&lt;b&gt;4.&lt;/b&gt; Raise the rudder throw of your transmitter until &quot;left&quot; and &quot;right&quot; light up at full stick.&lt;/p&gt;&lt;p&gt;For further information refer to the &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:ZR5410FblV5:Setupmenu_E/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Branchez le servo d&apos;anticouple sur &lt;b&gt;CH4&lt;/b&gt; et montez son palonnier de sorte que la tringlerie d&apos;anticouple forme un angle de 90 degrés.&lt;br /&gt;&lt;b&gt;1.&lt;/b&gt; Bougez le manche d&apos;anticouple et vérifiez le sens affiché ci-dessous ; s&apos;il est faux, inversez la voie d&apos;anticouple dans votre émetteur.&lt;br /&gt;&lt;b&gt;2.&lt;/b&gt; Si les indications ne correspondent pas au sens réel, changez le &lt;b&gt;sens de l&apos;anticouple&lt;/b&gt; avec les boutons ci-dessous.&lt;br /&gt;&lt;b&gt;3.&lt;/b&gt; Réglez la &lt;b&gt;course du servo&lt;/b&gt; et la &lt;b&gt;position neutre&lt;/b&gt; avec les boutons de valeur.&lt;br /&gt;&lt;b&gt;4.&lt;/b&gt; Augmentez la course d&apos;anticouple de votre émetteur jusqu&apos;à ce que « gauche » et « droite » s&apos;allument manche en butée.&lt;/p&gt;&lt;p&gt;Pour en savoir plus, consultez le &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:ZR5410FblV5:Setupmenu_E/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;manuel en ligne&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Choose the swashplate type and connect the servos in this order: &lt;b&gt;CH1&lt;/b&gt; elevator, &lt;b&gt;CH2&lt;/b&gt; roll (left), &lt;b&gt;CH3&lt;/b&gt; roll (right), &lt;b&gt;AUX3&lt;/b&gt; elevator (2). With mCCPM the order is &lt;b&gt;CH1&lt;/b&gt; elevator, &lt;b&gt;CH2&lt;/b&gt; roll, &lt;b&gt;CH3&lt;/b&gt; pitch.&lt;br /&gt;The &lt;b&gt;virtual phasing&lt;/b&gt; below serves multi-blade heads.&lt;/p&gt;&lt;p&gt;For further information refer to the &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:ZR5410FblV5:Setupmenu_G/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Choisissez le type de plateau et branchez les servos dans cet ordre : &lt;b&gt;CH1&lt;/b&gt; profondeur, &lt;b&gt;CH2&lt;/b&gt; roulis (gauche), &lt;b&gt;CH3&lt;/b&gt; roulis (droite), &lt;b&gt;AUX3&lt;/b&gt; profondeur (2). En mCCPM, l&apos;ordre est &lt;b&gt;CH1&lt;/b&gt; profondeur, &lt;b&gt;CH2&lt;/b&gt; roulis, &lt;b&gt;CH3&lt;/b&gt; pas.&lt;br /&gt;Le &lt;b&gt;déphasage virtuel&lt;/b&gt; ci-dessous sert aux têtes multipales.&lt;/p&gt;&lt;p&gt;Pour en savoir plus, consultez le &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:ZR5410FblV5:Setupmenu_G/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;manuel en ligne&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Advanced view</source>
        <translation>Vue avancée</translation>
    </message>
    <message>
        <source>Servo AUX3</source>
        <translation>Servo AUX3</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Adjust the servo centers so that the servo arms are aligned as the manual of your helicopter says (usually perpendicular to the linkages). &lt;b&gt;Then the swashplate must be level and centered, and the pitch must be 0 degrees on both blade grips.&lt;/b&gt;&lt;/p&gt;&lt;p&gt;For further information refer to the &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:ZR5410FblV5:Setupmenu_H/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Réglez les neutres des servos de sorte que les palonniers soient alignés comme l&apos;indique la notice de votre hélicoptère (en général perpendiculaires aux tringles). &lt;b&gt;Le plateau doit alors être horizontal et centré, et le pas doit être de 0 degré sur les deux pieds de pale.&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Pour en savoir plus, consultez le &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:ZR5410FblV5:Setupmenu_H/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;manuel en ligne&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Servo AUX3 (Elevator 2)</source>
        <translation>Servo AUX3 (profondeur 2)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Set the servo directions so that all servos move the swashplate up and down together on collective pitch. &lt;b&gt;Check the pitch direction.&lt;/b&gt;&lt;/p&gt;&lt;p&gt;For further information refer to the &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:ZR5410FblV5:Setupmenu_I/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Réglez le sens des servos de sorte que tous les servos montent et descendent le plateau ensemble au pas collectif. &lt;b&gt;Vérifiez le sens du pas.&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Pour en savoir plus, consultez le &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:ZR5410FblV5:Setupmenu_I/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;manuel en ligne&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;b&gt;1.&lt;/b&gt; Align one blade parallel to the tail boom and measure the aileron pitch with a digital pitch gauge.&lt;br /&gt;&lt;b&gt;2.&lt;/b&gt; Zero the gauge and choose &lt;b&gt;&quot;measure&quot;&lt;/b&gt;.&lt;br /&gt;&lt;b&gt;3.&lt;/b&gt; Adjust the value until the pitch is exactly &lt;b&gt;6.0°&lt;/b&gt;.&lt;/p&gt;&lt;p&gt;For further information refer to the &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:ZR5410FblV5:Setupmenu_J/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;b&gt;1.&lt;/b&gt; Alignez une pale parallèlement à la poutre de queue et mesurez le pas de roulis avec un calibre de pas numérique.&lt;br /&gt;&lt;b&gt;2.&lt;/b&gt; Mettez le calibre à zéro et choisissez &lt;b&gt;« mesurer »&lt;/b&gt;.&lt;br /&gt;&lt;b&gt;3.&lt;/b&gt; Ajustez la valeur jusqu&apos;à ce que le pas soit exactement de &lt;b&gt;6,0°&lt;/b&gt;.&lt;/p&gt;&lt;p&gt;Pour en savoir plus, consultez le &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:ZR5410FblV5:Setupmenu_J/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;manuel en ligne&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;b&gt;1.&lt;/b&gt; Check the pitch direction with the thrust stick; if it is wrong, reverse it in your transmitter.&lt;br /&gt;&lt;b&gt;2.&lt;/b&gt; If the labels do not match the stick, invert the &lt;b&gt;pitch direction&lt;/b&gt; of the ZR5410TQ with the buttons below.&lt;br /&gt;&lt;b&gt;3.&lt;/b&gt; Raise the thrust throw of your transmitter until &quot;positive&quot; and &quot;negative&quot; light up at full stick.&lt;br /&gt;&lt;b&gt;4.&lt;/b&gt; Adjust the &lt;b&gt;maximum pitch&lt;/b&gt; of each direction with the value buttons.&lt;/p&gt;&lt;p&gt;For further information refer to the &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:ZR5410FblV5:Setupmenu_K/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;b&gt;1.&lt;/b&gt; Vérifiez le sens du pas avec le manche des gaz ; s&apos;il est faux, inversez-le dans votre émetteur.&lt;br /&gt;&lt;b&gt;2.&lt;/b&gt; Si les indications ne correspondent pas au manche, inversez le &lt;b&gt;sens du pas&lt;/b&gt; du ZR5410TQ avec les boutons ci-dessous.&lt;br /&gt;&lt;b&gt;3.&lt;/b&gt; Augmentez la course des gaz de votre émetteur jusqu&apos;à ce que « positif » et « négatif » s&apos;allument manche en butée.&lt;br /&gt;&lt;b&gt;4.&lt;/b&gt; Réglez le &lt;b&gt;pas maximal&lt;/b&gt; de chaque sens avec les boutons de valeur.&lt;/p&gt;&lt;p&gt;Pour en savoir plus, consultez le &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:ZR5410FblV5:Setupmenu_K/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;manuel en ligne&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;At full positive or negative thrust, add aileron and elevator up to the end point and raise or lower the limit to the largest swashplate tilt at which no servo binds.&lt;br /&gt;&lt;b&gt;Note:&lt;/b&gt; the limit acts on a circular path and on all servo positions at once.&lt;/p&gt;&lt;p&gt;For further information refer to the &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:ZR5410FblV5:Setupmenu_L/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Pas positif ou négatif à fond, donnez roulis et profondeur jusqu&apos;en butée, puis augmentez ou réduisez la limite jusqu&apos;à la plus grande inclinaison du plateau où aucun servo ne force.&lt;br /&gt;&lt;b&gt;Remarque :&lt;/b&gt; la limite agit sur une trajectoire circulaire et sur toutes les positions de servo à la fois.&lt;/p&gt;&lt;p&gt;Pour en savoir plus, consultez le &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:ZR5410FblV5:Setupmenu_L/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;manuel en ligne&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;b&gt;1.&lt;/b&gt; Check the cyclic directions; if one is wrong, reverse aileron or elevator in your transmitter.&lt;br /&gt;&lt;b&gt;2.&lt;/b&gt; Check the display below; if a direction is shown wrongly, invert it with the buttons.&lt;br /&gt;&lt;b&gt;3.&lt;/b&gt; Raise the throws of your transmitter until &quot;left&quot;, &quot;right&quot;, &quot;backwards&quot; and &quot;forwards&quot; light up at full stick.&lt;/p&gt;&lt;p&gt;For further information refer to the &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:ZR5410FblV5:Setupmenu_M/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;b&gt;1.&lt;/b&gt; Vérifiez les sens cycliques ; si l&apos;un est faux, inversez le roulis ou la profondeur dans votre émetteur.&lt;br /&gt;&lt;b&gt;2.&lt;/b&gt; Vérifiez l&apos;affichage ci-dessous ; si un sens est mal indiqué, inversez-le avec les boutons.&lt;br /&gt;&lt;b&gt;3.&lt;/b&gt; Augmentez les courses de votre émetteur jusqu&apos;à ce que « gauche », « droite », « arrière » et « avant » s&apos;allument manche en butée.&lt;/p&gt;&lt;p&gt;Pour en savoir plus, consultez le &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:ZR5410FblV5:Setupmenu_M/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;manuel en ligne&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
