<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>ZR5400App</name>
    <message>
        <source>Basic heli setup</source>
        <translation>Grundeinstellung Heli</translation>
    </message>
    <message>
        <source>Parameter setup</source>
        <translation>Parameter einstellen</translation>
    </message>
    <message>
        <source>Backup and Presets</source>
        <translation>Sicherung und Vorlagen</translation>
    </message>
    <message>
        <source>Firmware update</source>
        <translation>Firmware-Update</translation>
    </message>
</context>
<context>
    <name>ZR5400Overview</name>
    <message>
        <source>Loading data...%1%</source>
        <translation>Daten werden geladen...%1%</translation>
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
        <translation>Name</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Hardware</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Seriennummer</translation>
    </message>
    <message>
        <source>Unsupported firmware! Please update this device to the latest version.</source>
        <translation>Nicht unterstützte Firmware! Bitte aktualisieren Sie dieses Gerät auf die neueste Version.</translation>
    </message>
    <message>
        <source>Basic heli setup</source>
        <translation>Heli-Setup</translation>
    </message>
    <message>
        <source>Parameter setup</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Backup and Presets</source>
        <translation>Sicherung</translation>
    </message>
    <message>
        <source>Firmware update</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <source>Please wait, data transfer in progress.</source>
        <translation>Bitte warten, Daten werden übertragen.</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Wird geladen...</translation>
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
        <translation>Steuerverhalten</translation>
    </message>
    <message>
        <source>&lt;p&gt;Choose how the ZR5400TQ receiver turns the helicopter for your stick inputs. Each preset combines rotation rates and stick expo to suit a flying style, from calm beginner flying to extreme 3D.&lt;/p&gt;&lt;p&gt;With a custom setup you adjust the rate and expo of every axis yourself.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Wählen Sie, wie der ZR5400TQ-Empfänger den Helikopter auf Ihre Knüppeleingaben drehen lässt. Jede Vorgabe verbindet Drehraten und Knüppel-Expo passend zu einem Flugstil, vom ruhigen Anfängerflug bis zum extremen 3D.&lt;/p&gt;&lt;p&gt;Mit einer eigenen Einstellung legen Sie Rate und Expo jeder Achse selbst fest.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Edit custom setup</source>
        <translation>Eigene Einstellung bearbeiten</translation>
    </message>
    <message>
        <source>Aileron</source>
        <translation>Roll</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Rate</translation>
    </message>
    <message>
        <source>Expo</source>
        <translation>Expo</translation>
    </message>
    <message>
        <source>Elevator</source>
        <translation>Nick</translation>
    </message>
    <message>
        <source>Rudder</source>
        <translation>Heck</translation>
    </message>
    <message>
        <source>Collective</source>
        <translation>Pitch</translation>
    </message>
    <message>
        <source>Beginner</source>
        <translation>Anfänger</translation>
    </message>
    <message>
        <source>Sport</source>
        <translation>Sport</translation>
    </message>
    <message>
        <source>Pro</source>
        <translation>Profi</translation>
    </message>
    <message>
        <source>Extrem</source>
        <translation>Extrem</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>Linear</translation>
    </message>
    <message>
        <source>Custom setup</source>
        <translation>Eigene Einstellung</translation>
    </message>
    <message>
        <source>Speed flight stability</source>
        <translation>Stabilität im Schnellflug</translation>
    </message>
    <message>
        <source>&lt;p&gt;Test this setting in fast forward flight with jerky collective inputs. If the helicopter pitches up or down, raise the stability only as far as needed.&lt;/p&gt;&lt;p&gt;Keep the cyclic gain of the ZR5400TQ receiver as high as possible.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Testen Sie diese Einstellung im schnellen Vorwärtsflug mit ruckartigen Pitcheingaben. Nickt der Helikopter auf oder ab, erhöhen Sie die Stabilität nur so weit wie nötig.&lt;/p&gt;&lt;p&gt;Halten Sie die zyklische Verstärkung des ZR5400TQ-Empfängers so hoch wie möglich.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Stability value</source>
        <translation>Stabilitätswert</translation>
    </message>
    <message>
        <source>Very low </source>
        <translation>Sehr gering </translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Very high</source>
        <translation>Sehr hoch</translation>
    </message>
    <message>
        <source>Rudder rate consistency</source>
        <translation>Gleichmäßige Heckdrehrate</translation>
    </message>
    <message>
        <source>&lt;p&gt;How hard the ZR5400TQ receiver holds a rotation rate on the tail in heading-lock mode.&lt;/p&gt;&lt;p&gt;Too low a value gives inconsistent pirouettes; too high a value makes the rudder delayed and imprecise.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Wie fest der ZR5400TQ-Empfänger im Heading-Lock-Modus eine Drehrate am Heck hält.&lt;/p&gt;&lt;p&gt;Ein zu kleiner Wert ergibt ungleichmäßige Pirouetten, ein zu großer ein verzögertes, ungenaues Heck.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Consistency value</source>
        <translation>Gleichmäßigkeitswert</translation>
    </message>
    <message>
        <source>Very low</source>
        <translation>Sehr gering</translation>
    </message>
    <message>
        <source>Stick deadzone</source>
        <translation>Knüppel-Totzone</translation>
    </message>
    <message>
        <source>&lt;p&gt;The range around stick centre in which the ZR5400TQ receiver ignores stick input.&lt;/p&gt;&lt;p&gt;If your transmitter sticks do not return exactly to centre and the helicopter drifts, raise the deadzone step by step only until the drift stops.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Der Bereich um die Knüppelmitte, in dem der ZR5400TQ-Empfänger Knüppeleingaben nicht beachtet.&lt;/p&gt;&lt;p&gt;Kehren die Knüppel Ihres Senders nicht genau zur Mitte zurück und driftet der Helikopter, erhöhen Sie die Totzone schrittweise nur, bis das Driften aufhört.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Deadzone value</source>
        <translation>Totzonenwert</translation>
    </message>
    <message>
        <source>Very small </source>
        <translation>Sehr klein </translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Klein</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Groß</translation>
    </message>
    <message>
        <source>Very large</source>
        <translation>Sehr groß</translation>
    </message>
    <message>
        <source>DoriVud</source>
        <translation>DoriVud</translation>
    </message>
    <message>
        <source>&lt;p&gt;DoriVud precompensates the torque on the tail when collective and cyclic change.&lt;/p&gt;&lt;p&gt;First check that the direction matches the sense of rotation of your main rotor, then pick low or high, or a custom setup of the ZR5400TQ receiver.&lt;/p&gt;</source>
        <translation>&lt;p&gt;DoriVud kompensiert das Drehmoment am Heck vorab, wenn sich Pitch und zyklische Steuerung ändern.&lt;/p&gt;&lt;p&gt;Prüfen Sie zuerst, ob die Richtung zur Drehrichtung Ihres Hauptrotors passt, und wählen Sie dann gering oder hoch oder eine eigene Einstellung des ZR5400TQ-Empfängers.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Cyclic</source>
        <translation>Zyklisch</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Richtung</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>reversed</source>
        <translation>umgekehrt</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Low - normal</source>
        <translation>Niedrig - normal</translation>
    </message>
    <message>
        <source>High - normal</source>
        <translation>Hoch - normal</translation>
    </message>
    <message>
        <source>Low - reversed</source>
        <translation>Niedrig - umgekehrt</translation>
    </message>
    <message>
        <source>High - reversed</source>
        <translation>Hoch - umgekehrt</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Eigene</translation>
    </message>
    <message>
        <source>Cyclic response</source>
        <translation>Zyklisches Ansprechverhalten</translation>
    </message>
    <message>
        <source>&lt;p&gt;A more aggressive response of the ZR5400TQ receiver to roll and pitch commands, for a feel like a flybarred helicopter.&lt;/p&gt;&lt;p&gt;Start with &quot;slightly increased&quot;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Eine aggressivere Reaktion des ZR5400TQ-Empfängers auf Roll- und Nickbefehle, für ein Gefühl wie bei einem Helikopter mit Paddelstange.&lt;/p&gt;&lt;p&gt;Beginnen Sie mit „leicht erhöht“.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Response value</source>
        <translation>Reaktionswert</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Slightly increased</source>
        <translation>Leicht erhöht</translation>
    </message>
    <message>
        <source>Increased</source>
        <translation>Erhöht</translation>
    </message>
    <message>
        <source>Pitch boost</source>
        <translation>Pitch-Boost</translation>
    </message>
    <message>
        <source>&lt;p&gt;Extra collective pitch that the ZR5400TQ receiver adds for fast movements of the thrust stick.&lt;/p&gt;&lt;p&gt;Start with &quot;low&quot;: too high a boost feels spongy and overshoots.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Zusätzlicher Pitch, den der ZR5400TQ-Empfänger bei schnellen Bewegungen des Pitchknüppels gibt.&lt;/p&gt;&lt;p&gt;Beginnen Sie mit „gering“: ein zu hoher Boost fühlt sich schwammig an und schießt über.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Boost value</source>
        <translation>Boost-Wert</translation>
    </message>
    <message>
        <source>Nitro Governor</source>
        <translation>Nitro-Drehzahlregler</translation>
    </message>
    <message>
        <source>Some parts of this setting can only be made on the device.</source>
        <translation>Einige Teile dieser Einstellung sind nur am Gerät möglich.</translation>
    </message>
    <message>
        <source>&lt;p&gt;The governor keeps a constant rotor head speed. It needs a motor speed sensor on the AUX3 port.&lt;/p&gt;&lt;p&gt;Switch the function on here and set the parameters from which the rotor speed is computed.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Der Drehzahlregler hält eine konstante Rotorkopfdrehzahl. Er braucht einen Motordrehzahlsensor am Anschluss AUX3.&lt;/p&gt;&lt;p&gt;Schalten Sie die Funktion hier ein und legen Sie die Werte fest, aus denen die Rotordrehzahl berechnet wird.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Governor function</source>
        <translation>Reglerfunktion</translation>
    </message>
    <message>
        <source>off</source>
        <translation>aus</translation>
    </message>
    <message>
        <source>on</source>
        <translation>ein</translation>
    </message>
    <message>
        <source>Sensor prescaler</source>
        <translation>Sensor-Vorteiler</translation>
    </message>
    <message>
        <source>Gear ratio (x.xx : 1)</source>
        <translation>Untersetzung (x.xx : 1)</translation>
    </message>
    <message>
        <source>Throttle response in unloaded conditions</source>
        <translation>Gasreaktion ohne Last</translation>
    </message>
    <message>
        <source>&lt;p&gt;This setting keeps the governor from overspeeding the head or giving too much throttle when the helicopter goes from a loaded to an unloaded condition.&lt;/p&gt;&lt;ul&gt;&lt;li&gt;Engines of larger 700-size helicopters: the low setting.&lt;/li&gt;&lt;li&gt;Smaller .30-size engines: the aggressive setting.&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;p&gt;Diese Einstellung verhindert, dass der Regler den Kopf überdreht oder zu viel Gas gibt, wenn der Helikopter von Last in einen lastfreien Zustand wechselt.&lt;/p&gt;&lt;ul&gt;&lt;li&gt;Motoren größerer Helikopter der 700er-Klasse: die geringe Einstellung.&lt;/li&gt;&lt;li&gt;Kleinere Motoren der .30er-Klasse: die aggressive Einstellung.&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>Custom throttle response</source>
        <translation>Eigene Gasreaktion</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Moderate</source>
        <translation>Mäßig</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Schnell</translation>
    </message>
    <message>
        <source>Aggressive</source>
        <translation>Aggressiv</translation>
    </message>
    <message>
        <source>Initial rotor spool-up rate</source>
        <translation>Anfängliche Hochlaufrate des Rotors</translation>
    </message>
    <message>
        <source>&lt;p&gt;The rate at which the motor speed rises from the point where the governor engages to the set rotor speed.&lt;/p&gt;&lt;p&gt;It applies only when the throttle is raised slowly; else the bailout function may act.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Die Rate, mit der die Motordrehzahl vom Einsetzen des Reglers bis zur eingestellten Rotordrehzahl steigt.&lt;/p&gt;&lt;p&gt;Sie gilt nur, wenn das Gas langsam erhöht wird; sonst kann die Bailout-Funktion greifen.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Custom spool-up rate</source>
        <translation>Eigene Hochlaufrate</translation>
    </message>
    <message>
        <source>50 rpm/s</source>
        <translation>50 U/min/s</translation>
    </message>
    <message>
        <source>100 rpm/s</source>
        <translation>100 U/min/s</translation>
    </message>
    <message>
        <source>200 rpm/s</source>
        <translation>200 U/min/s</translation>
    </message>
    <message>
        <source>300 rpm/s</source>
        <translation>300 U/min/s</translation>
    </message>
    <message>
        <source>400 rpm/s</source>
        <translation>400 U/min/s</translation>
    </message>
    <message>
        <source>Bailout function</source>
        <translation>Bailout-Funktion</translation>
    </message>
    <message>
        <source>&lt;p&gt;When the throttle channel moves from below 25% to above 60% very quickly, the governor uses a faster spool-up to recover from an autorotation. This setting chooses how aggressively the throttle rises then.&lt;/p&gt;&lt;p&gt;&quot;Bailout OFF&quot; turns this off and leaves the normal spool-up.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Bewegt sich der Gaskanal sehr schnell von unter 25 % auf über 60 %, nutzt der Regler einen schnelleren Hochlauf, um eine Autorotation abzufangen. Diese Einstellung wählt, wie aggressiv das Gas dann steigt.&lt;/p&gt;&lt;p&gt;„Bailout AUS“ schaltet dies ab und lässt den normalen Hochlauf.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Bailout OFF</source>
        <translation>Bailout AUS</translation>
    </message>
    <message>
        <source>Smooth</source>
        <translation>Sanft</translation>
    </message>
</context>
<context>
    <name>ZR5400Plugin</name>
    <message>
        <source>Configures receivers with an integrated flybarless controller.</source>
        <translation>Konfiguriert Empfänger mit integriertem Flybarless-Regler.</translation>
    </message>
</context>
<context>
    <name>ZR5400Setup</name>
    <message>
        <source>&lt;html&gt;horizontal&lt;/html&gt;</source>
        <translation>&lt;html&gt;waagerecht&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;vertical&lt;/html&gt;</source>
        <translation>&lt;html&gt;senkrecht&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>ZR5400SetupWidget</name>
    <message>
        <source>Setup menu</source>
        <translation>Setup-Menü</translation>
    </message>
    <message>
        <source>Device orientation</source>
        <translation>Einbaulage</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;The ZR5400TQ receiver may be mounted flat or upright, normal or inverted, with the pin row of the servo connectors pointing with or against the flight direction.&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;&lt;b&gt;Its axes must be aligned exactly with the axes of the helicopter.&lt;/b&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;For further information refer to the manual.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Der ZR5400TQ-Empfänger kann flach oder hochkant, normal oder kopfüber eingebaut werden, mit der Stiftleiste der Servoanschlüsse in oder gegen die Flugrichtung.&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;&lt;b&gt;Seine Achsen müssen genau zu den Achsen des Helikopters ausgerichtet sein.&lt;/b&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Weitere Informationen finden Sie im Handbuch.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Swashplate servo update rate</source>
        <translation>Taumelscheibe: Servo-Bildrate</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Set the update rate of the swashplate servos as high as your servos allow.&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;&lt;b&gt;Too high an update rate can damage the servos.&lt;/b&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;The &lt;a href=&quot;https://wiki.dorvane.net/index.php/The_TORQEN_servo_list/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;TORQEN servo list&lt;/span&gt;&lt;/a&gt; gives recommendations.&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;For further information refer to the manual.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Stellen Sie die Bildrate der Taumelscheibenservos so hoch ein, wie Ihre Servos es zulassen.&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;&lt;b&gt;Eine zu hohe Bildrate kann die Servos beschädigen.&lt;/b&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Die &lt;a href=&quot;https://wiki.dorvane.net/index.php/The_TORQEN_servo_list/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;TORQEN-Servoliste&lt;/span&gt;&lt;/a&gt; gibt Empfehlungen.&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Weitere Informationen finden Sie im Handbuch.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>50 Hz (old analog servo)</source>
        <translation>50 Hz (altes Analogservo)</translation>
    </message>
    <message>
        <source>65 Hz (analog servo)</source>
        <translation>65 Hz (Analogservo)</translation>
    </message>
    <message>
        <source>120 Hz (digital servo)</source>
        <translation>120 Hz (Digitalservo)</translation>
    </message>
    <message>
        <source>165 Hz (high quality servo)</source>
        <translation>165 Hz (hochwertiges Servo)</translation>
    </message>
    <message>
        <source>200 Hz (high speed servo)</source>
        <translation>200 Hz (schnelles Servo)</translation>
    </message>
    <message>
        <source>Custom value</source>
        <translation>Eigener Wert</translation>
    </message>
    <message>
        <source>Rudder servo center pulse width</source>
        <translation>Mittenimpuls des Heckservos</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Almost all servos use a center pulse width of 1520 µs. Special servos state their own center pulse; choose it here.&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;For further information refer to the manual.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Fast alle Servos verwenden eine Mittenimpulsbreite von 1520 µs. Spezielle Servos nennen ihren eigenen Mittenimpuls; wählen Sie ihn hier.&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Weitere Informationen finden Sie im Handbuch.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>1520 µs (Normal servo)</source>
        <translation>1520 µs (normales Servo)</translation>
    </message>
    <message>
        <source>760 µs (special gyro servo)</source>
        <translation>760 µs (spezielles Kreiselservo)</translation>
    </message>
    <message>
        <source>960 µs (Logictec gyro servo)</source>
        <translation>960 µs (Logictec-Kreiselservo)</translation>
    </message>
    <message>
        <source>Rudder servo update rate</source>
        <translation>Bildrate des Heckservos</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Set the update rate of the rudder servo as high as your servo allows.&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;&lt;b&gt;Too high an update rate can damage the servo.&lt;/b&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;The &lt;a href=&quot;https://wiki.dorvane.net/index.php/The_TORQEN_servo_list/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;TORQEN servo list&lt;/span&gt;&lt;/a&gt; gives recommendations.&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;For further information refer to the manual.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Stellen Sie die Bildrate des Heckservos so hoch ein, wie Ihr Servo es zulässt.&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;&lt;b&gt;Eine zu hohe Bildrate kann das Servo beschädigen.&lt;/b&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Die &lt;a href=&quot;https://wiki.dorvane.net/index.php/The_TORQEN_servo_list/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;TORQEN-Servoliste&lt;/span&gt;&lt;/a&gt; gibt Empfehlungen.&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Weitere Informationen finden Sie im Handbuch.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>50 Hz (analog servo)</source>
        <translation>50 Hz (Analogservo)</translation>
    </message>
    <message>
        <source>165 Hz (slow digital servo)</source>
        <translation>165 Hz (langsames Digitalservo)</translation>
    </message>
    <message>
        <source>200 Hz (high quality servo)</source>
        <translation>200 Hz (hochwertiges Servo)</translation>
    </message>
    <message>
        <source>333 Hz (high speed gyro servo)</source>
        <translation>333 Hz (schnelles Kreiselservo)</translation>
    </message>
    <message>
        <source>560 Hz (760µs pulse servo only)</source>
        <translation>560 Hz (nur 760µs-Servos)</translation>
    </message>
    <message>
        <source>Rudder servo adjustment</source>
        <translation>Heckservo einstellen</translation>
    </message>
    <message>
        <source>Some parts of this setting can only be made on the device.</source>
        <translation>Einige Teile dieser Einstellung sind nur am Gerät möglich.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Connect the rudder servo to CH4 and fit the servo horn at 90 degrees.&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Move the servo to each end point with the rudder stick and wait until the device has stored it. Reverse the rudder channel in the transmitter when needed. You can readjust the throw here later.&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;For further information refer to the manual.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Schließen Sie das Heckservo an CH4 an und setzen Sie den Servohebel im rechten Winkel auf.&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Fahren Sie das Servo mit dem Heckknüppel an jeden Endpunkt und warten Sie, bis das Gerät ihn gespeichert hat. Kehren Sie den Heckkanal im Sender um, wenn nötig. Den Weg können Sie später hier nachstellen.&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Weitere Informationen finden Sie im Handbuch.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Servo throw</source>
        <translation>Servoweg</translation>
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
        <translation>Kreisel einstellen</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Set 50 % heading-lock gain in the transmitter: the status LED lights blue and LED G is lit.&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Turn the helicopter about its rotor axis and check that the rudder servo steers against the turn; invert the gyro direction if it does not.&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;For further information refer to the manual.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Stellen Sie im Sender 50 % Heading-Lock-Empfindlichkeit ein: Die Status-LED leuchtet blau und LED G ist an.&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Drehen Sie den Helikopter um seine Rotorachse und prüfen Sie, ob das Heckservo gegen die Drehung steuert; kehren Sie die Kreiselrichtung um, wenn nicht.&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Weitere Informationen finden Sie im Handbuch.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Gyro direction</source>
        <translation>Kreiselrichtung</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>inverted</source>
        <translation>umgekehrt</translation>
    </message>
    <message>
        <source>Swashplate servo center position</source>
        <translation>Mittelstellung der Taumelscheibenservos</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Adjust the servo centers in menu point G of the device with the sticks: the elevator stick trims, the rudder stick switches to the next servo.&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;You can readjust the centers here later.&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;For further information refer to the manual.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Stellen Sie die Servomitten im Menüpunkt G des Geräts mit den Knüppeln ein: Der Nickknüppel trimmt, der Heckknüppel wechselt zum nächsten Servo.&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Die Mitten können Sie später hier nachstellen.&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Weitere Informationen finden Sie im Handbuch.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Servo CH1 (Elevator)</source>
        <translation>Servo CH1 (Nick)</translation>
    </message>
    <message>
        <source>Servo CH2 (Aileron left)</source>
        <translation>Servo CH2 (Roll links)</translation>
    </message>
    <message>
        <source>Servo CH3 (Aileron right)</source>
        <translation>Servo CH3 (Roll rechts)</translation>
    </message>
    <message>
        <source>Swashplate type and mixing</source>
        <translation>Taumelscheibe und Mischung</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Choose the swashplate type. Connect the servos in the order CH1 elevator, CH2 roll left, CH3 roll right; with mCCPM CH1 elevator, CH2 roll, CH3 pitch.&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Use the custom setting for multi-blade heads and special swashplates.&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;For further information refer to the manual.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Wählen Sie den Taumelscheibentyp. Schließen Sie die Servos in der Reihenfolge CH1 Nick, CH2 Roll links, CH3 Roll rechts an; bei mCCPM CH1 Nick, CH2 Roll, CH3 Pitch.&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Verwenden Sie die eigene Einstellung für Mehrblattköpfe und besondere Taumelscheiben.&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Weitere Informationen finden Sie im Handbuch.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Edit custom values</source>
        <translation>Eigene Werte bearbeiten</translation>
    </message>
    <message>
        <source>no Mixing (mCCPM)</source>
        <translation>keine Mischung (mCCPM)</translation>
    </message>
    <message>
        <source>90 deg</source>
        <translation>90 Grad</translation>
    </message>
    <message>
        <source>120 deg (mostly used)</source>
        <translation>120 Grad (meist verwendet)</translation>
    </message>
    <message>
        <source>135/140 deg</source>
        <translation>135/140 Grad</translation>
    </message>
    <message>
        <source>Custom values</source>
        <translation>Eigene Werte</translation>
    </message>
    <message>
        <source>Virtual phasing</source>
        <translation>Virtuelle Phasenverschiebung</translation>
    </message>
    <message>
        <source>Swash mixing (eCCPM)</source>
        <translation>Taumelscheibenmischer (eCCPM)</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ein</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Servo CH1</source>
        <translation>Servo CH1</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Winkel</translation>
    </message>
    <message>
        <source>Ratio</source>
        <translation>Verhältnis</translation>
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
        <translation>Taumelscheibe: Servorichtung</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Set the servo directions so that collective pitch moves the swashplate up and down evenly.&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Then reverse aileron and elevator in the transmitter where they move the wrong way.&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;For further information refer to the manual.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Stellen Sie die Servorichtungen so ein, dass Pitch die Taumelscheibe gleichmäßig hebt und senkt.&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Kehren Sie danach Roll und Nick im Sender um, wo sie falsch herum laufen.&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Weitere Informationen finden Sie im Handbuch.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Swashplate-Servo Throw</source>
        <translation>Weg der Taumelscheibenservos</translation>
    </message>
    <message>
        <source>This setting can only be made on the device.</source>
        <translation>Diese Einstellung ist nur am Gerät möglich.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Enter setup point J of the device and set exactly 6 degrees of cyclic pitch on the roll axis with the aileron stick.&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Store the setting with the button of the device.&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;For further information refer to the manual.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Gehen Sie in den Setup-Punkt J des Geräts und stellen Sie mit dem Rollknüppel genau 6 Grad zyklischen Pitch auf der Rollachse ein.&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Speichern Sie die Einstellung mit der Taste des Geräts.&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Weitere Informationen finden Sie im Handbuch.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Collective pitch</source>
        <translation>Kollektiver Pitch</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Enter setup point K of the device and set the pitch at full and at minimum thrust stick with the rudder stick.&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;You can readjust the pitch here later.&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;For further information refer to the manual.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Gehen Sie in den Setup-Punkt K des Geräts und stellen Sie mit dem Heckknüppel den Pitch bei vollem und minimalem Pitchknüppel ein.&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Den Pitch können Sie später hier nachstellen.&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Weitere Informationen finden Sie im Handbuch.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Maximum and minimum pitch</source>
        <translation>Maximaler und minimaler Pitch</translation>
    </message>
    <message>
        <source>Cyclic limit adjustment</source>
        <translation>Zyklische Begrenzung</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;With full positive and full negative thrust stick, add aileron and elevator up to the end point and raise the limit as far as no servo jams.&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;The limit acts on a circle and on all servos at once.&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;For further information refer to the manual.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Geben Sie bei vollem positivem und vollem negativem Pitch Roll und Nick bis zum Anschlag und erhöhen Sie die Begrenzung, solange kein Servo blockiert.&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Die Begrenzung wirkt auf einem Kreis und auf alle Servos zugleich.&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Weitere Informationen finden Sie im Handbuch.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Swashplate gyro directions</source>
        <translation>Kreiselrichtungen der Taumelscheibe</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Tilt the helicopter by hand: the swashplate must steer against the tilt.&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;&lt;b&gt;A wrong direction crashes the helicopter.&lt;/b&gt; Menu point M of the device shows larger movements.&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;For further information refer to the manual.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Kippen Sie den Helikopter von Hand: Die Taumelscheibe muss gegen die Neigung steuern.&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;&lt;b&gt;Eine falsche Richtung lässt den Helikopter abstürzen.&lt;/b&gt; Der Menüpunkt M des Geräts zeigt größere Ausschläge.&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Weitere Informationen finden Sie im Handbuch.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Roll axis</source>
        <translation>Rollachse</translation>
    </message>
    <message>
        <source>Pitch axis</source>
        <translation>Nickachse</translation>
    </message>
    <message>
        <source>Pirouette optimization direction</source>
        <translation>Richtung der Pirouettenoptimierung</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;In setup point N of the device, turn the helicopter 90 degrees about the rotor axis: the swashplate must hold its direction.&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;For further information refer to the manual.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Drehen Sie den Helikopter im Setup-Punkt N des Geräts um 90 Grad um die Rotorachse: Die Taumelscheibe muss ihre Richtung halten.&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Weitere Informationen finden Sie im Handbuch.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Exit Wizard</source>
        <translation>Beenden</translation>
    </message>
</context>
</TS>
