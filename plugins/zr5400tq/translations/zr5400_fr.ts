<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>ZR5400App</name>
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
        <source>Firmware update</source>
        <translation>Mise à jour du firmware</translation>
    </message>
</context>
<context>
    <name>ZR5400Overview</name>
    <message>
        <source>Loading data...%1%</source>
        <translation>Chargement des données...%1%</translation>
    </message>
</context>
<context>
    <name>ZR5400OverviewWidget</name>
    <message>
        <source>ZR5400Overview</source>
        <translation>ZR5400Overview</translation>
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
        <source>Serial Number</source>
        <translation>Numéro de série</translation>
    </message>
    <message>
        <source>Unsupported firmware! Please update this device to the latest version.</source>
        <translation>Firmware non prise en charge ! Veuillez mettre cet appareil à jour vers la dernière version.</translation>
    </message>
    <message>
        <source>Basic heli setup</source>
        <translation>Réglage hélico</translation>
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
        <source>Firmware update</source>
        <translation>Mise à jour</translation>
    </message>
    <message>
        <source>Please wait, data transfer in progress.</source>
        <translation>Veuillez patienter, transfert des données en cours.</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Chargement...</translation>
    </message>
</context>
<context>
    <name>ZR5400ParameterWidget</name>
    <message>
        <source>ZR5400Parameter menu</source>
        <translation>ZR5400Parameter menu</translation>
    </message>
    <message>
        <source>Control style</source>
        <translation>Style de pilotage</translation>
    </message>
    <message>
        <source>&lt;p&gt;Choose how the ZR5400TQ receiver turns the helicopter for your stick inputs. Each preset combines rotation rates and stick expo to suit a flying style, from calm beginner flying to extreme 3D.&lt;/p&gt;&lt;p&gt;With a custom setup you adjust the rate and expo of every axis yourself.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Choisissez comment le récepteur ZR5400TQ fait tourner l&apos;hélicoptère selon vos manches. Chaque préréglage combine vitesses de rotation et expo des manches pour un style de vol, du vol calme de débutant à la 3D extrême.&lt;/p&gt;&lt;p&gt;Avec un réglage personnalisé, vous réglez vous-même la vitesse et l&apos;expo de chaque axe.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Edit custom setup</source>
        <translation>Modifier le réglage personnalisé</translation>
    </message>
    <message>
        <source>Aileron</source>
        <translation>Aileron</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>Expo</source>
        <translation>Expo</translation>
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
        <source>Collective</source>
        <translation>Pas collectif</translation>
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
        <source>Custom setup</source>
        <translation>Réglage personnalisé</translation>
    </message>
    <message>
        <source>Speed flight stability</source>
        <translation>Stabilité en vol rapide</translation>
    </message>
    <message>
        <source>&lt;p&gt;Test this setting in fast forward flight with jerky collective inputs. If the helicopter pitches up or down, raise the stability only as far as needed.&lt;/p&gt;&lt;p&gt;Keep the cyclic gain of the ZR5400TQ receiver as high as possible.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Testez ce réglage en vol rapide avec des coups de pas collectif. Si l&apos;hélicoptère se cabre ou pique, augmentez la stabilité seulement autant que nécessaire.&lt;/p&gt;&lt;p&gt;Gardez le gain cyclique du récepteur ZR5400TQ aussi élevé que possible.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Stability value</source>
        <translation>Valeur de stabilité</translation>
    </message>
    <message>
        <source>Very low </source>
        <translation>Très faible </translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Faible</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Moyen</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Élevé</translation>
    </message>
    <message>
        <source>Very high</source>
        <translation>Très élevé</translation>
    </message>
    <message>
        <source>Rudder rate consistency</source>
        <translation>Régularité de la vitesse d&apos;anticouple</translation>
    </message>
    <message>
        <source>&lt;p&gt;How hard the ZR5400TQ receiver holds a rotation rate on the tail in heading-lock mode.&lt;/p&gt;&lt;p&gt;Too low a value gives inconsistent pirouettes; too high a value makes the rudder delayed and imprecise.&lt;/p&gt;</source>
        <translation>&lt;p&gt;La fermeté avec laquelle le récepteur ZR5400TQ maintient une vitesse de rotation de l&apos;anticouple en mode conservateur de cap.&lt;/p&gt;&lt;p&gt;Une valeur trop faible donne des pirouettes irrégulières ; une valeur trop élevée rend l&apos;anticouple lent et imprécis.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Consistency value</source>
        <translation>Valeur de régularité</translation>
    </message>
    <message>
        <source>Very low</source>
        <translation>Très faible</translation>
    </message>
    <message>
        <source>Stick deadzone</source>
        <translation>Zone morte du manche</translation>
    </message>
    <message>
        <source>&lt;p&gt;The range around stick centre in which the ZR5400TQ receiver ignores stick input.&lt;/p&gt;&lt;p&gt;If your transmitter sticks do not return exactly to centre and the helicopter drifts, raise the deadzone step by step only until the drift stops.&lt;/p&gt;</source>
        <translation>&lt;p&gt;La plage autour du neutre des manches dans laquelle le récepteur ZR5400TQ ignore les commandes.&lt;/p&gt;&lt;p&gt;Si les manches de votre émetteur ne reviennent pas exactement au neutre et que l&apos;hélicoptère dérive, augmentez la zone morte pas à pas, juste jusqu&apos;à l&apos;arrêt de la dérive.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Deadzone value</source>
        <translation>Valeur de zone morte</translation>
    </message>
    <message>
        <source>Very small </source>
        <translation>Très petite </translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Petite</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Grande</translation>
    </message>
    <message>
        <source>Very large</source>
        <translation>Très grande</translation>
    </message>
    <message>
        <source>DoriVud</source>
        <translation>DoriVud</translation>
    </message>
    <message>
        <source>&lt;p&gt;DoriVud precompensates the torque on the tail when collective and cyclic change.&lt;/p&gt;&lt;p&gt;First check that the direction matches the sense of rotation of your main rotor, then pick low or high, or a custom setup of the ZR5400TQ receiver.&lt;/p&gt;</source>
        <translation>&lt;p&gt;DoriVud précompense le couple sur l&apos;anticouple quand le pas collectif et le cyclique changent.&lt;/p&gt;&lt;p&gt;Vérifiez d&apos;abord que le sens correspond au sens de rotation de votre rotor principal, puis choisissez faible ou élevé, ou un réglage personnalisé du récepteur ZR5400TQ.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Cyclic</source>
        <translation>Cyclique</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Sens</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>reversed</source>
        <translation>inversé</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>Low - normal</source>
        <translation>Faible - normal</translation>
    </message>
    <message>
        <source>High - normal</source>
        <translation>Élevé - normal</translation>
    </message>
    <message>
        <source>Low - reversed</source>
        <translation>Faible - inversé</translation>
    </message>
    <message>
        <source>High - reversed</source>
        <translation>Élevé - inversé</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>Cyclic response</source>
        <translation>Réponse cyclique</translation>
    </message>
    <message>
        <source>&lt;p&gt;A more aggressive response of the ZR5400TQ receiver to roll and pitch commands, for a feel like a flybarred helicopter.&lt;/p&gt;&lt;p&gt;Start with &quot;slightly increased&quot;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Une réponse plus agressive du récepteur ZR5400TQ aux commandes de roulis et de tangage, pour des sensations proches d&apos;un hélicoptère à barre de Bell.&lt;/p&gt;&lt;p&gt;Commencez par « légèrement augmentée ».&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Response value</source>
        <translation>Valeur de réponse</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Slightly increased</source>
        <translation>Légèrement augmentée</translation>
    </message>
    <message>
        <source>Increased</source>
        <translation>Augmentée</translation>
    </message>
    <message>
        <source>Pitch boost</source>
        <translation>Boost de pas</translation>
    </message>
    <message>
        <source>&lt;p&gt;Extra collective pitch that the ZR5400TQ receiver adds for fast movements of the thrust stick.&lt;/p&gt;&lt;p&gt;Start with &quot;low&quot;: too high a boost feels spongy and overshoots.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Pas collectif supplémentaire que le récepteur ZR5400TQ ajoute lors de mouvements rapides du manche des gaz.&lt;/p&gt;&lt;p&gt;Commencez par « faible » : un boost trop élevé paraît mou et dépasse.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Boost value</source>
        <translation>Valeur de boost</translation>
    </message>
    <message>
        <source>Nitro Governor</source>
        <translation>Régulateur nitro</translation>
    </message>
    <message>
        <source>Some parts of this setting can only be made on the device.</source>
        <translation>Certaines parties de ce réglage ne peuvent se faire que sur l&apos;appareil.</translation>
    </message>
    <message>
        <source>&lt;p&gt;The governor keeps a constant rotor head speed. It needs a motor speed sensor on the AUX3 port.&lt;/p&gt;&lt;p&gt;Switch the function on here and set the parameters from which the rotor speed is computed.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Le régulateur maintient une vitesse constante de la tête rotor. Il nécessite un capteur de régime moteur sur le port AUX3.&lt;/p&gt;&lt;p&gt;Activez ici la fonction et réglez les paramètres à partir desquels la vitesse du rotor est calculée.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Governor function</source>
        <translation>Fonction du régulateur</translation>
    </message>
    <message>
        <source>off</source>
        <translation>désactivé</translation>
    </message>
    <message>
        <source>on</source>
        <translation>activé</translation>
    </message>
    <message>
        <source>Sensor prescaler</source>
        <translation>Prédiviseur du capteur</translation>
    </message>
    <message>
        <source>Gear ratio (x.xx : 1)</source>
        <translation>Rapport de réduction (x.xx : 1)</translation>
    </message>
    <message>
        <source>Throttle response in unloaded conditions</source>
        <translation>Réponse des gaz sans charge</translation>
    </message>
    <message>
        <source>&lt;p&gt;This setting keeps the governor from overspeeding the head or giving too much throttle when the helicopter goes from a loaded to an unloaded condition.&lt;/p&gt;&lt;ul&gt;&lt;li&gt;Engines of larger 700-size helicopters: the low setting.&lt;/li&gt;&lt;li&gt;Smaller .30-size engines: the aggressive setting.&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;p&gt;Ce réglage empêche le régulateur de faire survirer la tête ou de donner trop de gaz quand l&apos;hélicoptère passe d&apos;un état chargé à un état non chargé.&lt;/p&gt;&lt;ul&gt;&lt;li&gt;Moteurs des grands hélicoptères de classe 700 : le réglage faible.&lt;/li&gt;&lt;li&gt;Petits moteurs de classe .30 : le réglage agressif.&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>Custom throttle response</source>
        <translation>Réponse des gaz personnalisée</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>Moderate</source>
        <translation>Modérée</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rapide</translation>
    </message>
    <message>
        <source>Aggressive</source>
        <translation>Agressive</translation>
    </message>
    <message>
        <source>Initial rotor spool-up rate</source>
        <translation>Vitesse initiale de montée du rotor</translation>
    </message>
    <message>
        <source>&lt;p&gt;The rate at which the motor speed rises from the point where the governor engages to the set rotor speed.&lt;/p&gt;&lt;p&gt;It applies only when the throttle is raised slowly; else the bailout function may act.&lt;/p&gt;</source>
        <translation>&lt;p&gt;La vitesse à laquelle le régime moteur monte du point où le régulateur s&apos;enclenche jusqu&apos;à la vitesse rotor réglée.&lt;/p&gt;&lt;p&gt;Elle ne s&apos;applique que si les gaz sont montés lentement ; sinon la fonction bailout peut agir.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Custom spool-up rate</source>
        <translation>Vitesse de montée personnalisée</translation>
    </message>
    <message>
        <source>50 rpm/s</source>
        <translation>50 tr/min/s</translation>
    </message>
    <message>
        <source>100 rpm/s</source>
        <translation>100 tr/min/s</translation>
    </message>
    <message>
        <source>200 rpm/s</source>
        <translation>200 tr/min/s</translation>
    </message>
    <message>
        <source>300 rpm/s</source>
        <translation>300 tr/min/s</translation>
    </message>
    <message>
        <source>400 rpm/s</source>
        <translation>400 tr/min/s</translation>
    </message>
    <message>
        <source>Bailout function</source>
        <translation>Fonction bailout</translation>
    </message>
    <message>
        <source>&lt;p&gt;When the throttle channel moves from below 25% to above 60% very quickly, the governor uses a faster spool-up to recover from an autorotation. This setting chooses how aggressively the throttle rises then.&lt;/p&gt;&lt;p&gt;&quot;Bailout OFF&quot; turns this off and leaves the normal spool-up.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Quand la voie des gaz passe très vite de moins de 25 % à plus de 60 %, le régulateur utilise une montée plus rapide pour sortir d&apos;une autorotation. Ce réglage choisit avec quelle agressivité les gaz montent alors.&lt;/p&gt;&lt;p&gt;« Bailout DÉSACTIVÉ » désactive cela et garde la montée normale.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Bailout OFF</source>
        <translation>Bailout DÉSACTIVÉ</translation>
    </message>
    <message>
        <source>Smooth</source>
        <translation>Douce</translation>
    </message>
</context>
<context>
    <name>ZR5400Plugin</name>
    <message>
        <source>Configures receivers with an integrated flybarless controller.</source>
        <translation>Configure les récepteurs avec contrôleur flybarless intégré.</translation>
    </message>
</context>
<context>
    <name>ZR5400Setup</name>
    <message>
        <source>&lt;html&gt;horizontal&lt;/html&gt;</source>
        <translation>&lt;html&gt;horizontal&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;vertical&lt;/html&gt;</source>
        <translation>&lt;html&gt;vertical&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>ZR5400SetupWidget</name>
    <message>
        <source>Setup menu</source>
        <translation>Menu de réglage</translation>
    </message>
    <message>
        <source>Device orientation</source>
        <translation>Orientation de l&apos;appareil</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;The ZR5400TQ receiver may be mounted flat or upright, normal or inverted, with the pin row of the servo connectors pointing with or against the flight direction.&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;&lt;b&gt;Its axes must be aligned exactly with the axes of the helicopter.&lt;/b&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;For further information refer to the manual.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Le récepteur ZR5400TQ peut être monté à plat ou debout, à l&apos;endroit ou à l&apos;envers, la rangée de broches des connecteurs de servos dirigée dans le sens du vol ou à l&apos;opposé.&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;&lt;b&gt;Ses axes doivent être alignés exactement sur ceux de l&apos;hélicoptère.&lt;/b&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Pour plus d&apos;informations, consultez le manuel.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Swashplate servo update rate</source>
        <translation>Fréquence des servos du plateau</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Set the update rate of the swashplate servos as high as your servos allow.&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;&lt;b&gt;Too high an update rate can damage the servos.&lt;/b&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;The &lt;a href=&quot;https://wiki.dorvane.net/index.php/The_TORQEN_servo_list/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;TORQEN servo list&lt;/span&gt;&lt;/a&gt; gives recommendations.&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;For further information refer to the manual.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Réglez la fréquence de rafraîchissement des servos de plateau aussi haut que vos servos le permettent.&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;&lt;b&gt;Une fréquence trop élevée peut endommager les servos.&lt;/b&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;La &lt;a href=&quot;https://wiki.dorvane.net/index.php/The_TORQEN_servo_list/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;liste des servos TORQEN&lt;/span&gt;&lt;/a&gt; donne des recommandations.&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Pour plus d&apos;informations, consultez le manuel.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <source>Custom value</source>
        <translation>Valeur personnalisée</translation>
    </message>
    <message>
        <source>Rudder servo center pulse width</source>
        <translation>Neutre du servo d&apos;anticouple</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Almost all servos use a center pulse width of 1520 µs. Special servos state their own center pulse; choose it here.&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;For further information refer to the manual.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Presque tous les servos utilisent une largeur d&apos;impulsion de neutre de 1520 µs. Les servos spéciaux indiquent leur propre impulsion de neutre ; choisissez-la ici.&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Pour plus d&apos;informations, consultez le manuel.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <source>Rudder servo update rate</source>
        <translation>Fréquence du servo d&apos;anticouple</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Set the update rate of the rudder servo as high as your servo allows.&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;&lt;b&gt;Too high an update rate can damage the servo.&lt;/b&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;The &lt;a href=&quot;https://wiki.dorvane.net/index.php/The_TORQEN_servo_list/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;TORQEN servo list&lt;/span&gt;&lt;/a&gt; gives recommendations.&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;For further information refer to the manual.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Réglez la fréquence de rafraîchissement du servo d&apos;anticouple aussi haut que votre servo le permet.&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;&lt;b&gt;Une fréquence trop élevée peut endommager le servo.&lt;/b&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;La &lt;a href=&quot;https://wiki.dorvane.net/index.php/The_TORQEN_servo_list/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;liste des servos TORQEN&lt;/span&gt;&lt;/a&gt; donne des recommandations.&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Pour plus d&apos;informations, consultez le manuel.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>50 Hz (analog servo)</source>
        <translation>50 Hz (servo analogique)</translation>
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
        <source>Rudder servo adjustment</source>
        <translation>Réglage du servo d&apos;anticouple</translation>
    </message>
    <message>
        <source>Some parts of this setting can only be made on the device.</source>
        <translation>Certaines parties de ce réglage ne peuvent se faire que sur l&apos;appareil.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Connect the rudder servo to CH4 and fit the servo horn at 90 degrees.&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Move the servo to each end point with the rudder stick and wait until the device has stored it. Reverse the rudder channel in the transmitter when needed. You can readjust the throw here later.&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;For further information refer to the manual.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Branchez le servo d&apos;anticouple sur CH4 et montez le palonnier à 90 degrés.&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Amenez le servo à chaque butée avec le manche d&apos;anticouple et attendez que l&apos;appareil l&apos;ait enregistrée. Inversez la voie d&apos;anticouple dans l&apos;émetteur si nécessaire. Vous pourrez réajuster la course ici plus tard.&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Pour plus d&apos;informations, consultez le manuel.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Servo throw</source>
        <translation>Course du servo</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Gyro adjustment</source>
        <translation>Réglage du gyroscope</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Set 50 % heading-lock gain in the transmitter: the status LED lights blue and LED G is lit.&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Turn the helicopter about its rotor axis and check that the rudder servo steers against the turn; invert the gyro direction if it does not.&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;For further information refer to the manual.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Réglez un gain de 50 % en mode conservateur de cap dans l&apos;émetteur : la LED d&apos;état s&apos;allume en bleu et la LED G est allumée.&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Tournez l&apos;hélicoptère autour de l&apos;axe du rotor et vérifiez que le servo d&apos;anticouple contre la rotation ; sinon, inversez le sens du gyroscope.&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Pour plus d&apos;informations, consultez le manuel.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Gyro direction</source>
        <translation>Sens du gyroscope</translation>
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
        <source>Swashplate servo center position</source>
        <translation>Positions neutres des servos du plateau</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Adjust the servo centers in menu point G of the device with the sticks: the elevator stick trims, the rudder stick switches to the next servo.&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;You can readjust the centers here later.&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;For further information refer to the manual.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Réglez les neutres des servos au point de menu G de l&apos;appareil avec les manches : le manche de profondeur règle, le manche d&apos;anticouple passe au servo suivant.&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Vous pourrez réajuster les neutres ici plus tard.&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Pour plus d&apos;informations, consultez le manuel.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <source>Swashplate type and mixing</source>
        <translation>Type de plateau et mixage</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Choose the swashplate type. Connect the servos in the order CH1 elevator, CH2 roll left, CH3 roll right; with mCCPM CH1 elevator, CH2 roll, CH3 pitch.&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Use the custom setting for multi-blade heads and special swashplates.&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;For further information refer to the manual.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Choisissez le type de plateau cyclique. Branchez les servos dans l&apos;ordre CH1 profondeur, CH2 roulis gauche, CH3 roulis droit ; en mCCPM CH1 profondeur, CH2 roulis, CH3 pas.&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Utilisez le réglage personnalisé pour les têtes multipales et les plateaux particuliers.&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Pour plus d&apos;informations, consultez le manuel.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Edit custom values</source>
        <translation>Modifier les valeurs personnalisées</translation>
    </message>
    <message>
        <source>no Mixing (mCCPM)</source>
        <translation>pas de mixage (mCCPM)</translation>
    </message>
    <message>
        <source>90 deg</source>
        <translation>90 degrés</translation>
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
        <source>Custom values</source>
        <translation>Valeurs personnalisées</translation>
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
        <source>Swashplate servo directions</source>
        <translation>Sens des servos du plateau</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Set the servo directions so that collective pitch moves the swashplate up and down evenly.&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Then reverse aileron and elevator in the transmitter where they move the wrong way.&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;For further information refer to the manual.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Réglez le sens des servos pour que le pas collectif monte et descende le plateau de façon régulière.&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Inversez ensuite le roulis et la profondeur dans l&apos;émetteur là où ils vont dans le mauvais sens.&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Pour plus d&apos;informations, consultez le manuel.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Swashplate-Servo Throw</source>
        <translation>Course des servos de plateau</translation>
    </message>
    <message>
        <source>This setting can only be made on the device.</source>
        <translation>Ce réglage ne peut se faire que sur l&apos;appareil.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Enter setup point J of the device and set exactly 6 degrees of cyclic pitch on the roll axis with the aileron stick.&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Store the setting with the button of the device.&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;For further information refer to the manual.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Entrez au point de réglage J de l&apos;appareil et réglez exactement 6 degrés de pas cyclique sur l&apos;axe de roulis avec le manche d&apos;ailerons.&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Enregistrez le réglage avec le bouton de l&apos;appareil.&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Pour plus d&apos;informations, consultez le manuel.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Collective pitch</source>
        <translation>Pas collectif</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Enter setup point K of the device and set the pitch at full and at minimum thrust stick with the rudder stick.&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;You can readjust the pitch here later.&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;For further information refer to the manual.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Entrez au point de réglage K de l&apos;appareil et réglez le pas manche des gaz en haut et en bas avec le manche d&apos;anticouple.&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Vous pourrez réajuster le pas ici plus tard.&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Pour plus d&apos;informations, consultez le manuel.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Maximum and minimum pitch</source>
        <translation>Pas maximum et minimum</translation>
    </message>
    <message>
        <source>Cyclic limit adjustment</source>
        <translation>Réglage de la limite cyclique</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;With full positive and full negative thrust stick, add aileron and elevator up to the end point and raise the limit as far as no servo jams.&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;The limit acts on a circle and on all servos at once.&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;For further information refer to the manual.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Avec le pas maximum positif puis négatif, donnez du roulis et de la profondeur jusqu&apos;en butée et augmentez la limite tant qu&apos;aucun servo ne force.&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;La limite agit sur un cercle et sur tous les servos à la fois.&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Pour plus d&apos;informations, consultez le manuel.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Swashplate gyro directions</source>
        <translation>Sens des gyroscopes du plateau</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Tilt the helicopter by hand: the swashplate must steer against the tilt.&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;&lt;b&gt;A wrong direction crashes the helicopter.&lt;/b&gt; Menu point M of the device shows larger movements.&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;For further information refer to the manual.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Inclinez l&apos;hélicoptère à la main : le plateau doit contrer l&apos;inclinaison.&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;&lt;b&gt;Un mauvais sens fait s&apos;écraser l&apos;hélicoptère.&lt;/b&gt; Le point de menu M de l&apos;appareil montre des mouvements plus grands.&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Pour plus d&apos;informations, consultez le manuel.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <source>Pirouette optimization direction</source>
        <translation>Sens de l&apos;optimisation des pirouettes</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;In setup point N of the device, turn the helicopter 90 degrees about the rotor axis: the swashplate must hold its direction.&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;For further information refer to the manual.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Au point de réglage N de l&apos;appareil, tournez l&apos;hélicoptère de 90 degrés autour de l&apos;axe du rotor : le plateau doit garder sa direction.&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Pour plus d&apos;informations, consultez le manuel.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Exit Wizard</source>
        <translation>Quitter</translation>
    </message>
</context>
</TS>
