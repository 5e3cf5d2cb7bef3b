<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>BrenicPlugin</name>
    <message>
        <source>Configures the flybarless controllers of the PELLAR VANTRO generation.</source>
        <translation>Configure les contrôleurs flybarless de la génération PELLAR VANTRO.</translation>
    </message>
    <message>
        <source>PELLAR VANTRO</source>
        <translation>PELLAR VANTRO</translation>
    </message>
</context>
<context>
    <name>Brenicv50App</name>
    <message>
        <source>Governor</source>
        <translation>Régulateur</translation>
    </message>
    <message>
        <source>Rescue, Banks</source>
        <translation>Sauvetage, banques</translation>
    </message>
    <message>
        <source>Telemetry</source>
        <translation>Télémétrie</translation>
    </message>
    <message>
        <source>Beta</source>
        <translation>Bêta</translation>
    </message>
</context>
<context>
    <name>Brenicv54App</name>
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
</context>
<context>
    <name>Brenicv54ReceiverSetupWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Receiver type setup</source>
        <translation>Réglage du type de récepteur</translation>
    </message>
    <message>
        <source>Signal input type</source>
        <translation>Type d&apos;entrée du signal</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Détecter</translation>
    </message>
    <message>
        <source>Telemetry</source>
        <translation>Télémétrie</translation>
    </message>
    <message>
        <source>FailSafe</source>
        <translation>FailSafe</translation>
    </message>
    <message>
        <source>Function/receiver channels</source>
        <translation>Fonction/voie du récepteur</translation>
    </message>
    <message>
        <source>Collective</source>
        <translation>Pas collectif</translation>
    </message>
    <message>
        <source>Aileron</source>
        <translation>Ailerons</translation>
    </message>
    <message>
        <source>Elevator</source>
        <translation>Profondeur</translation>
    </message>
    <message>
        <source>Rudder</source>
        <translation>Anticouple</translation>
    </message>
    <message>
        <source>Gyro</source>
        <translation>Gyro</translation>
    </message>
    <message>
        <source>Throttle</source>
        <translation>Gaz</translation>
    </message>
    <message>
        <source>Aux</source>
        <translation>Aux</translation>
    </message>
    <message>
        <source>Governor</source>
        <translation>Régulateur</translation>
    </message>
    <message>
        <source>Rescue</source>
        <translation>Sauvetage</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;span style=&quot; font-size:13pt;&quot;&gt;PELLAR VANTRO works with almost any radio system on the market: with several digital signal protocols as well as with conventional PPM signals.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:13pt;&quot;&gt;&lt;b&gt;1.&lt;/b&gt; When the receiver is connected and working, click &lt;b&gt;Scan&lt;/b&gt; to start the detection.&lt;br/&gt;&lt;b&gt;2.&lt;/b&gt; Then keep the default function order or assign the channels to the control functions.&lt;br/&gt;&lt;b&gt;3.&lt;/b&gt; Set up the telemetry system (if available).&lt;br/&gt;&lt;b&gt;4.&lt;/b&gt; Set the failsafe position.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:13pt;&quot;&gt;More in the &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:BrenicFblV52:ReceiverType/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/span&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;span style=&quot; font-size:13pt;&quot;&gt;PELLAR VANTRO fonctionne avec presque toutes les radios du marché : avec plusieurs protocoles de signal numériques comme avec les signaux PPM classiques.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:13pt;&quot;&gt;&lt;b&gt;1.&lt;/b&gt; Quand le récepteur est branché et fonctionne, cliquez sur &lt;b&gt;Détecter&lt;/b&gt; pour lancer la détection.&lt;br/&gt;&lt;b&gt;2.&lt;/b&gt; Gardez ensuite l&apos;ordre des fonctions par défaut ou affectez les canaux aux fonctions de commande.&lt;br/&gt;&lt;b&gt;3.&lt;/b&gt; Configurez le système de télémesure (si disponible).&lt;br/&gt;&lt;b&gt;4.&lt;/b&gt; Réglez la position failsafe.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:13pt;&quot;&gt;Plus d&apos;informations dans le &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:BrenicFblV52:ReceiverType/fr?setlang=fr&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;manuel en ligne&lt;/span&gt;&lt;/a&gt;.&lt;/span&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Scan successful!&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Do you want to teach the control functions now or load the default function assignment as shown below?&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Détection réussie !&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Voulez-vous apprendre maintenant les fonctions de commande ou charger l&apos;affectation par défaut ci-dessous ?&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Teach</source>
        <translation>Apprendre</translation>
    </message>
    <message>
        <source>Use default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Function assignment&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Move the matching stick for each control function. PELLAR VANTRO detects the movement and goes on to the next item. Some functions can be skipped.&lt;/p&gt;&lt;p&gt;NOTE: Move the stick on the radio one channel at a time, otherwise the channel detection fails.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Affectation des fonctions&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Bougez le manche correspondant à chaque fonction de commande. PELLAR VANTRO détecte le mouvement et passe à l&apos;élément suivant. Certaines fonctions peuvent être sautées.&lt;/p&gt;&lt;p&gt;REMARQUE : bougez sur la radio un seul canal à la fois, sinon la détection des canaux échoue.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Current function assignment</source>
        <translation>Affectation actuelle des fonctions</translation>
    </message>
    <message>
        <source>Aux (CH6)</source>
        <translation>Aux (V6)</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Passer</translation>
    </message>
    <message>
        <source>ZezeduzoRaverov</source>
        <translation>ZezeduzoRaverov</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Telemetry input&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Please set up the telemetry system and push &lt;b&gt;Done&lt;/b&gt; when finished.&lt;/p&gt;&lt;p&gt;&lt;b&gt;NOTE:&lt;/b&gt; The telemetry input line must be connected to port AIL/CH5, the ESC control line at ELE/DI1!&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Entrée de télémesure&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Veuillez configurer le système de télémesure et appuyer sur &lt;b&gt;Terminé&lt;/b&gt; une fois fini.&lt;/p&gt;&lt;p&gt;&lt;b&gt;REMARQUE :&lt;/b&gt; la ligne d&apos;entrée de télémesure doit être branchée au port AIL/CH5, la ligne de commande du contrôleur à ELE/DI1 !&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>ESC type</source>
        <translation>Type de contrôleur</translation>
    </message>
    <message>
        <source>no telemetry or rpm signal</source>
        <translation>ni télémétrie ni signal de régime</translation>
    </message>
    <message>
        <source>Capacity correction</source>
        <translation>Correction de capacité</translation>
    </message>
    <message>
        <source>Teach throttle failsafe position now?</source>
        <translation>Apprendre maintenant la position de sécurité des gaz ?</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;WARNING!&lt;/b&gt; The throttle output becomes active while the failsafe position is taught. On electric helicopters remove the motor from the main gear and keep out of reach of the motor, as it may start to run.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;ATTENTION !&lt;/b&gt; La sortie des gaz devient active pendant l&apos;apprentissage de la position failsafe. Sur les hélicoptères électriques, retirez le moteur de la couronne principale et restez hors de portée du moteur, car il peut démarrer.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Proceed</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Set Throttle Failsafe position&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Move the throttle to the full stop position. This setting cuts the throttle for safety, for example when the receiver signal is interrupted in flight. The throttle is also set to this position at power up. When the throttle is set higher on the radio, it is locked for safety.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Régler la position failsafe des gaz&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Mettez les gaz en position d&apos;arrêt complet. Ce réglage coupe les gaz par sécurité, par exemple quand le signal du récepteur est interrompu en vol. Les gaz sont aussi mis à cette position à la mise sous tension. Si les gaz sont plus hauts sur la radio, ils sont bloqués par sécurité.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Throttle failsafe</source>
        <translation>Sécurité des gaz</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Définir</translation>
    </message>
</context>
<context>
    <name>Brenicv54ReceiverView</name>
    <message>
        <source>Move stick!</source>
        <translation>Bougez le manche !</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>n.A.</source>
        <translation>n.d.</translation>
    </message>
    <message>
        <source>No RX</source>
        <translation>Pas de récepteur</translation>
    </message>
</context>
<context>
    <name>Brenicv56App</name>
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
</context>
<context>
    <name>Brenicv56ReceiverSetupWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Receiver type setup</source>
        <translation>Réglage du type de récepteur</translation>
    </message>
    <message>
        <source>Signal input</source>
        <translation>Entrée du signal</translation>
    </message>
    <message>
        <source>Receiver</source>
        <translation>Récepteur</translation>
    </message>
    <message>
        <source>Telemetry</source>
        <translation>Télémétrie</translation>
    </message>
    <message>
        <source>Signal output</source>
        <translation>Sortie du signal</translation>
    </message>
    <message>
        <source>Function/receiver channels</source>
        <translation>Fonction/voie du récepteur</translation>
    </message>
    <message>
        <source>Collective</source>
        <translation>Pas collectif</translation>
    </message>
    <message>
        <source>Aileron</source>
        <translation>Ailerons</translation>
    </message>
    <message>
        <source>Elevator</source>
        <translation>Profondeur</translation>
    </message>
    <message>
        <source>Rudder</source>
        <translation>Anticouple</translation>
    </message>
    <message>
        <source>Gyro</source>
        <translation>Gyro</translation>
    </message>
    <message>
        <source>Throttle</source>
        <translation>Gaz</translation>
    </message>
    <message>
        <source>Aux</source>
        <translation>Aux</translation>
    </message>
    <message>
        <source>Governor</source>
        <translation>Régulateur</translation>
    </message>
    <message>
        <source>Rescue</source>
        <translation>Sauvetage</translation>
    </message>
    <message>
        <source>FailSafe</source>
        <translation>FailSafe</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;span style=&quot; font-size:13pt;&quot;&gt;PELLAR VANTRO works with almost any radio system on the market: with several digital signal protocols as well as with conventional PPM signals.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:13pt;&quot;&gt;&lt;b&gt;1.&lt;/b&gt; When the receiver is connected and working, click &lt;b&gt;Scan&lt;/b&gt; to start the detection.&lt;br/&gt;&lt;b&gt;2.&lt;/b&gt; Then keep the default function order or assign the channels to the control functions.&lt;br/&gt;&lt;b&gt;3.&lt;/b&gt; Set up the telemetry system (if available).&lt;br/&gt;&lt;b&gt;4.&lt;/b&gt; Set the failsafe position.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:13pt;&quot;&gt;More in the &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:BrenicFblV52:ReceiverType/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/span&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;span style=&quot; font-size:13pt;&quot;&gt;PELLAR VANTRO fonctionne avec presque toutes les radios du marché : avec plusieurs protocoles de signal numériques comme avec les signaux PPM classiques.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:13pt;&quot;&gt;&lt;b&gt;1.&lt;/b&gt; Quand le récepteur est branché et fonctionne, cliquez sur &lt;b&gt;Détecter&lt;/b&gt; pour lancer la détection.&lt;br/&gt;&lt;b&gt;2.&lt;/b&gt; Gardez ensuite l&apos;ordre des fonctions par défaut ou affectez les canaux aux fonctions de commande.&lt;br/&gt;&lt;b&gt;3.&lt;/b&gt; Configurez le système de télémesure (si disponible).&lt;br/&gt;&lt;b&gt;4.&lt;/b&gt; Réglez la position failsafe.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:13pt;&quot;&gt;Plus d&apos;informations dans le &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:BrenicFblV52:ReceiverType/fr?setlang=fr&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;manuel en ligne&lt;/span&gt;&lt;/a&gt;.&lt;/span&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Scan successful!&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Do you want to teach the control functions now or load the default function assignment as shown below?&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Détection réussie !&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Voulez-vous apprendre maintenant les fonctions de commande ou charger l&apos;affectation par défaut ci-dessous ?&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Teach</source>
        <translation>Apprendre</translation>
    </message>
    <message>
        <source>Use default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Function assignment&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Move the matching stick for each control function. PELLAR VANTRO detects the movement and goes on to the next item. Some functions can be skipped.&lt;/p&gt;&lt;p&gt;NOTE: Move the stick on the radio one channel at a time, otherwise the channel detection fails.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Affectation des fonctions&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Bougez le manche correspondant à chaque fonction de commande. PELLAR VANTRO détecte le mouvement et passe à l&apos;élément suivant. Certaines fonctions peuvent être sautées.&lt;/p&gt;&lt;p&gt;REMARQUE : bougez sur la radio un seul canal à la fois, sinon la détection des canaux échoue.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Current function assignment</source>
        <translation>Affectation actuelle des fonctions</translation>
    </message>
    <message>
        <source>Aux (CH6)</source>
        <translation>Aux (V6)</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Passer</translation>
    </message>
    <message>
        <source>ZezeduzoRaverov</source>
        <translation>ZezeduzoRaverov</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Telemetry output&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Telemetry output can be enabled on the SYS line when the receiver has an additional telemetry input signal. Push &lt;b&gt;Done&lt;/b&gt; when finished.&lt;/p&gt;&lt;p&gt;NOTE: Telemetry output works only in normal operation mode. Communication with the configuration program is possible during power-up, or while the menu is opened on the device by its button.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Sortie de télémesure&lt;/b&gt;&lt;/p&gt;&lt;p&gt;La sortie de télémesure peut être activée sur la ligne SYS si le récepteur a une entrée de télémesure supplémentaire. Appuyez sur &lt;b&gt;Terminé&lt;/b&gt; une fois fini.&lt;/p&gt;&lt;p&gt;REMARQUE : la sortie de télémesure ne fonctionne qu&apos;en mode de fonctionnement normal. La communication avec le programme de configuration est possible au démarrage, ou tant que le menu est ouvert sur l&apos;appareil par son bouton.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Telemetry output (SYS)</source>
        <translation>Sortie de télémesure (SYS)</translation>
    </message>
    <message>
        <source>no telemetry</source>
        <translation>pas de télémesure</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Telemetry input&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Please set up the telemetry system and push &lt;b&gt;Done&lt;/b&gt; when finished.&lt;/p&gt;&lt;p&gt;&lt;b&gt;NOTE:&lt;/b&gt; The telemetry input line goes to port AIL/CH5, the ESC control line to ELE/DI1!&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Entrée de télémesure&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Veuillez configurer le système de télémesure et appuyer sur &lt;b&gt;Terminé&lt;/b&gt; une fois fini.&lt;/p&gt;&lt;p&gt;&lt;b&gt;REMARQUE :&lt;/b&gt; la ligne d&apos;entrée de télémesure va au port AIL/CH5, la ligne de commande du contrôleur à ELE/DI1 !&lt;/p&gt;</translation>
    </message>
    <message>
        <source>ESC type</source>
        <translation>Type de contrôleur</translation>
    </message>
    <message>
        <source>no telemetry or rpm signal</source>
        <translation>ni télémétrie ni signal de régime</translation>
    </message>
    <message>
        <source>Capacity correction</source>
        <translation>Correction de capacité</translation>
    </message>
    <message>
        <source>Throttle failsafe</source>
        <translation>Sécurité des gaz</translation>
    </message>
    <message>
        <source>Teach throttle failsafe position now?</source>
        <translation>Apprendre maintenant la position de sécurité des gaz ?</translation>
    </message>
    <message>
        <source>Proceed</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;WARNING!&lt;/b&gt; The throttle output becomes active while the failsafe position is taught. On electric helicopters remove the motor from the main gear and keep out of reach of the motor, as it may start to run.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;ATTENTION !&lt;/b&gt; La sortie des gaz devient active pendant l&apos;apprentissage de la position failsafe. Sur les hélicoptères électriques, retirez le moteur de la couronne principale et restez hors de portée du moteur, car il peut démarrer.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Set Throttle Failsafe position&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Move the throttle to the full stop position. This setting cuts the throttle for safety, for example when the receiver signal is interrupted in flight. The throttle is also set to this position at power up. When the throttle is set higher on the radio, it is locked for safety.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Régler la position failsafe des gaz&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Mettez les gaz en position d&apos;arrêt complet. Ce réglage coupe les gaz par sécurité, par exemple quand le signal du récepteur est interrompu en vol. Les gaz sont aussi mis à cette position à la mise sous tension. Si les gaz sont plus hauts sur la radio, ils sont bloqués par sécurité.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Définir</translation>
    </message>
</context>
<context>
    <name>Brenicv56ReceiverView</name>
    <message>
        <source>Move stick!</source>
        <translation>Bougez le manche !</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
</context>
<context>
    <name>Brenicv57App</name>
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
</context>
<context>
    <name>Brenicv57ReceiverSetupWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Receiver type setup</source>
        <translation>Réglage du type de récepteur</translation>
    </message>
    <message>
        <source>Receiver</source>
        <translation>Récepteur</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Détecter</translation>
    </message>
    <message>
        <source>IO2 port</source>
        <translation>Port IO2</translation>
    </message>
    <message>
        <source>Telemetry devices</source>
        <translation>Appareils de télémesure</translation>
    </message>
    <message>
        <source>SYS port</source>
        <translation>Port SYS</translation>
    </message>
    <message>
        <source>Function/receiver channels</source>
        <translation>Fonction/voie du récepteur</translation>
    </message>
    <message>
        <source>Collective</source>
        <translation>Pas collectif</translation>
    </message>
    <message>
        <source>Aileron</source>
        <translation>Ailerons</translation>
    </message>
    <message>
        <source>Elevator</source>
        <translation>Profondeur</translation>
    </message>
    <message>
        <source>Rudder</source>
        <translation>Anticouple</translation>
    </message>
    <message>
        <source>Gyro</source>
        <translation>Gyro</translation>
    </message>
    <message>
        <source>Throttle</source>
        <translation>Gaz</translation>
    </message>
    <message>
        <source>Aux</source>
        <translation>Aux</translation>
    </message>
    <message>
        <source>Governor</source>
        <translation>Régulateur</translation>
    </message>
    <message>
        <source>Rescue</source>
        <translation>Sauvetage</translation>
    </message>
    <message>
        <source>FailSafe</source>
        <translation>FailSafe</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;span style=&quot; font-size:13pt;&quot;&gt;PELLAR VANTRO works with almost any radio system on the market: with several digital signal protocols as well as with conventional PPM signals.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:13pt;&quot;&gt;&lt;b&gt;1.&lt;/b&gt; When the receiver is connected and working, click &lt;b&gt;Scan&lt;/b&gt; to start the detection.&lt;br/&gt;&lt;b&gt;2.&lt;/b&gt; Then keep the default function order or assign the channels to the control functions.&lt;br/&gt;&lt;b&gt;3.&lt;/b&gt; Set up the telemetry system (if available).&lt;br/&gt;&lt;b&gt;4.&lt;/b&gt; Set the failsafe position.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:13pt;&quot;&gt;More in the &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:BrenicFblV52:ReceiverType/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/span&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;span style=&quot; font-size:13pt;&quot;&gt;PELLAR VANTRO fonctionne avec presque toutes les radios du marché : avec plusieurs protocoles de signal numériques comme avec les signaux PPM classiques.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:13pt;&quot;&gt;&lt;b&gt;1.&lt;/b&gt; Quand le récepteur est branché et fonctionne, cliquez sur &lt;b&gt;Détecter&lt;/b&gt; pour lancer la détection.&lt;br/&gt;&lt;b&gt;2.&lt;/b&gt; Gardez ensuite l&apos;ordre des fonctions par défaut ou affectez les canaux aux fonctions de commande.&lt;br/&gt;&lt;b&gt;3.&lt;/b&gt; Configurez le système de télémesure (si disponible).&lt;br/&gt;&lt;b&gt;4.&lt;/b&gt; Réglez la position failsafe.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:13pt;&quot;&gt;Plus d&apos;informations dans le &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:BrenicFblV52:ReceiverType/fr?setlang=fr&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;manuel en ligne&lt;/span&gt;&lt;/a&gt;.&lt;/span&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Scan successful!&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Do you want to teach the control functions now or load the default function assignment as shown below?&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Détection réussie !&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Voulez-vous apprendre maintenant les fonctions de commande ou charger l&apos;affectation par défaut ci-dessous ?&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Teach</source>
        <translation>Apprendre</translation>
    </message>
    <message>
        <source>Use default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Function assignment&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Move the matching stick for each control function. PELLAR VANTRO detects the movement and goes on to the next item. Some functions can be skipped.&lt;/p&gt;&lt;p&gt;NOTE: Move the stick on the radio one channel at a time, otherwise the channel detection fails.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Affectation des fonctions&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Bougez le manche correspondant à chaque fonction de commande. PELLAR VANTRO détecte le mouvement et passe à l&apos;élément suivant. Certaines fonctions peuvent être sautées.&lt;/p&gt;&lt;p&gt;REMARQUE : bougez sur la radio un seul canal à la fois, sinon la détection des canaux échoue.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Current function assignment</source>
        <translation>Affectation actuelle des fonctions</translation>
    </message>
    <message>
        <source>Aux (CH6)</source>
        <translation>Aux (V6)</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Passer</translation>
    </message>
    <message>
        <source>ZezeduzoRaverov</source>
        <translation>ZezeduzoRaverov</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;SYS Port&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Telemetry data can be enabled on the SYS port for devices with bidirectional telemetry. Push &lt;b&gt;Done&lt;/b&gt; when finished.&lt;/p&gt;&lt;p&gt;NOTE: The SYS port serves USB or Bluetooth communication only when PELLAR VANTRO powers up without the telemetry device connected!&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Port SYS&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Les données de télémesure peuvent être activées sur le port SYS pour les appareils à télémesure bidirectionnelle. Appuyez sur &lt;b&gt;Terminé&lt;/b&gt; une fois fini.&lt;/p&gt;&lt;p&gt;REMARQUE : le port SYS ne sert à la communication USB ou Bluetooth que si PELLAR VANTRO démarre sans l&apos;appareil de télémesure branché !&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Appareil</translation>
    </message>
    <message>
        <source>Standard SYS Com</source>
        <translation>Communication SYS standard</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Telemetry input (IO2 Port)&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Please set up the telemetry system and push &lt;b&gt;Done&lt;/b&gt; when finished. If the shown capacity does not match the current draw, adjust the value below.&lt;/p&gt;&lt;p&gt;&lt;b&gt;NOTE:&lt;/b&gt; The telemetry input line goes to port AIL/IO2, the ESC control line to ELE/IO1!&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Entrée de télémesure (port IO2)&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Veuillez configurer le système de télémesure et appuyer sur &lt;b&gt;Terminé&lt;/b&gt; une fois fini. Si la capacité affichée ne correspond pas à la consommation, ajustez la valeur ci-dessous.&lt;/p&gt;&lt;p&gt;&lt;b&gt;REMARQUE :&lt;/b&gt; la ligne d&apos;entrée de télémesure va au port AIL/IO2, la ligne de commande du contrôleur à ELE/IO1 !&lt;/p&gt;</translation>
    </message>
    <message>
        <source>ESC type</source>
        <translation>Type de contrôleur</translation>
    </message>
    <message>
        <source>no input</source>
        <translation>aucune entrée</translation>
    </message>
    <message>
        <source>Capacity correction</source>
        <translation>Correction de capacité</translation>
    </message>
    <message>
        <source>Throttle failsafe</source>
        <translation>Sécurité des gaz</translation>
    </message>
    <message>
        <source>Teach throttle failsafe position now?</source>
        <translation>Apprendre maintenant la position de sécurité des gaz ?</translation>
    </message>
    <message>
        <source>Proceed</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;WARNING!&lt;/b&gt; The throttle output becomes active while the failsafe position is taught. On electric helicopters remove the motor from the main gear and keep out of reach of the motor, as it may start to run.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;ATTENTION !&lt;/b&gt; La sortie des gaz devient active pendant l&apos;apprentissage de la position failsafe. Sur les hélicoptères électriques, retirez le moteur de la couronne principale et restez hors de portée du moteur, car il peut démarrer.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Set Throttle Failsafe position&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Move the throttle to the full stop position. This setting cuts the throttle for safety, for example when the receiver signal is interrupted in flight. The throttle is also set to this position at power up. When the throttle is set higher on the radio, it is locked for safety.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Régler la position failsafe des gaz&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Mettez les gaz en position d&apos;arrêt complet. Ce réglage coupe les gaz par sécurité, par exemple quand le signal du récepteur est interrompu en vol. Les gaz sont aussi mis à cette position à la mise sous tension. Si les gaz sont plus hauts sur la radio, ils sont bloqués par sécurité.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Définir</translation>
    </message>
</context>
<context>
    <name>Brenicv57ReceiverView</name>
    <message>
        <source>Move stick!</source>
        <translation>Bougez le manche !</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
</context>
</TS>
