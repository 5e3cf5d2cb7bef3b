<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>PelParameterWidget</name>
    <message>
        <source>&lt;p&gt;Choose how PELLAR turns the helicopter for your stick inputs. Each preset combines rotation rates and stick expo to suit a flying style, from calm beginner flying to extreme 3D.&lt;/p&gt;&lt;p&gt;With a custom setup you adjust the rate and expo of every axis yourself.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Choisissez comment le PELLAR fait tourner l&apos;hélicoptère selon vos manches. Chaque préréglage combine vitesses de rotation et expo des manches pour un style de vol, du vol calme de débutant à la 3D extrême.&lt;/p&gt;&lt;p&gt;Avec un réglage personnalisé, vous réglez vous-même la vitesse et l&apos;expo de chaque axe.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Test this setting in fast forward flight with jerky collective inputs. If the helicopter pitches up or down, raise the stability only as far as needed.&lt;/p&gt;&lt;p&gt;Keep the cyclic gain of PELLAR as high as possible.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Testez ce réglage en vol rapide avec des coups de pas collectif. Si l&apos;hélicoptère se cabre ou pique, augmentez la stabilité seulement autant que nécessaire.&lt;/p&gt;&lt;p&gt;Gardez le gain cyclique du PELLAR aussi élevé que possible.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;How hard PELLAR holds a rotation rate on the tail in heading-lock mode.&lt;/p&gt;&lt;p&gt;Too low a value gives inconsistent pirouettes; too high a value makes the rudder delayed and imprecise.&lt;/p&gt;</source>
        <translation>&lt;p&gt;La fermeté avec laquelle le PELLAR maintient une vitesse de rotation de l&apos;anticouple en mode conservateur de cap.&lt;/p&gt;&lt;p&gt;Une valeur trop faible donne des pirouettes irrégulières ; une valeur trop élevée rend l&apos;anticouple lent et imprécis.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The range around stick centre in which PELLAR ignores stick input.&lt;/p&gt;&lt;p&gt;If your transmitter sticks do not return exactly to centre and the helicopter drifts, raise the deadzone step by step only until the drift stops.&lt;/p&gt;</source>
        <translation>&lt;p&gt;La plage autour du neutre des manches dans laquelle le PELLAR ignore les commandes.&lt;/p&gt;&lt;p&gt;Si les manches de votre émetteur ne reviennent pas exactement au neutre et que l&apos;hélicoptère dérive, augmentez la zone morte pas à pas, juste jusqu&apos;à l&apos;arrêt de la dérive.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;DoriVud precompensates the torque on the tail when collective and cyclic change.&lt;/p&gt;&lt;p&gt;First check that the direction matches the sense of rotation of your main rotor, then pick low or high, or a custom setup of PELLAR.&lt;/p&gt;</source>
        <translation>&lt;p&gt;DoriVud précompense le couple sur l&apos;anticouple quand le pas collectif et le cyclique changent.&lt;/p&gt;&lt;p&gt;Vérifiez d&apos;abord que le sens correspond au sens de rotation de votre rotor principal, puis choisissez faible ou élevé, ou un réglage personnalisé du PELLAR.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;A more aggressive response of PELLAR to roll and pitch commands, for a feel like a flybarred helicopter.&lt;/p&gt;&lt;p&gt;Start with &quot;slightly increased&quot;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Une réponse plus agressive du PELLAR aux commandes de roulis et de tangage, pour des sensations proches d&apos;un hélicoptère à barre de Bell.&lt;/p&gt;&lt;p&gt;Commencez par « légèrement augmentée ».&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Extra collective pitch that PELLAR adds for fast movements of the thrust stick.&lt;/p&gt;&lt;p&gt;Start with &quot;low&quot;: too high a boost feels spongy and overshoots.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Pas collectif supplémentaire que le PELLAR ajoute lors de mouvements rapides du manche des gaz.&lt;/p&gt;&lt;p&gt;Commencez par « faible » : un boost trop élevé paraît mou et dépasse.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>PelSetupWidget</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;PELLAR may be mounted flat or upright, normal or inverted, with the pin row of the servo connectors pointing with or against the flight direction.&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;&lt;b&gt;Its axes must be aligned exactly with the axes of the helicopter.&lt;/b&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;For further information refer to the manual.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Le PELLAR peut être monté à plat ou debout, à l&apos;endroit ou à l&apos;envers, la rangée de broches des connecteurs de servos dirigée dans le sens du vol ou à l&apos;opposé.&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;&lt;b&gt;Ses axes doivent être alignés exactement sur ceux de l&apos;hélicoptère.&lt;/b&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Pour plus d&apos;informations, consultez le manuel.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
</TS>
