<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>ZR5410FblV50App</name>
    <message>
        <source>Governor</source>
        <translation>Governor</translation>
    </message>
    <message>
        <source>Rescue, Banks</source>
        <translation>Rettung, Bänke</translation>
    </message>
    <message>
        <source>Beta</source>
        <translation>Beta</translation>
    </message>
    <message>
        <source>ZezeduzoRaverov</source>
        <translation>ZezeduzoRaverov</translation>
    </message>
    <message>
        <source>Control setup</source>
        <translation>Steuerung einrichten</translation>
    </message>
    <message>
        <source>Basic heli setup</source>
        <translation>Grundeinstellung Heli</translation>
    </message>
    <message>
        <source>Parameter setup</source>
        <translation>Parameter einstellen</translation>
    </message>
    <message>
        <source>Governor setup</source>
        <translation>Governor einstellen</translation>
    </message>
    <message>
        <source>Backup and Presets</source>
        <translation>Sicherung und Vorlagen</translation>
    </message>
    <message>
        <source>Analyzation</source>
        <translation>Analyse</translation>
    </message>
    <message>
        <source>DEMO MODE</source>
        <translation>DEMO-MODUS</translation>
    </message>
    <message>
        <source>Firmware update</source>
        <translation>Firmware-Update</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>unbekannt</translation>
    </message>
</context>
<context>
    <name>ZR5410FblV50GovernorView</name>
    <message>
        <source>Activate</source>
        <translation>Aktivieren</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation>Einstellen</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>no signal</source>
        <translation>kein Signal</translation>
    </message>
    <message>
        <source>invalid</source>
        <translation>ungültig</translation>
    </message>
    <message>
        <source>rpm</source>
        <translation>U/min</translation>
    </message>
    <message>
        <source>Governor off</source>
        <translation>Governor aus</translation>
    </message>
</context>
<context>
    <name>ZR5410FblV50GovernorWidget</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Governor Basic Setup</source>
        <translation>Governor-Grundeinstellung</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Here you can enable and setup the internal speed governor.  For further information refer to the &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:ZR5410FblV5:Governor/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;WARNING: The motor may start to run at some setup steps!&lt;/span&gt; Remove the motor from the main gear when performing any setup task and always keep away from the rotating parts of the helicopter.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Hier schalten Sie den eingebauten Drehzahlregler ein und stellen ihn ein. Mehr dazu im &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:ZR5410FblV5:Governor/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online-Handbuch&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;WARNUNG: Bei einigen Einstellschritten kann der Motor anlaufen!&lt;/span&gt; Nehmen Sie den Motor bei allen Einstellungen vom Hauptzahnrad und halten Sie stets Abstand zu den drehenden Teilen des Hubschraubers.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Governor Mode</source>
        <translation>Governor-Modus</translation>
    </message>
    <message>
        <source>off</source>
        <translation>aus</translation>
    </message>
    <message>
        <source>Electric Heli</source>
        <translation>Elektro-Heli</translation>
    </message>
    <message>
        <source>Nitro / Gasser Heli</source>
        <translation>Nitro-/Benzin-Heli</translation>
    </message>
    <message>
        <source>Sensor test</source>
        <translation>Sensortest</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>Aktivieren</translation>
    </message>
    <message>
        <source>Motor off/Idle position</source>
        <translation>Position Motor aus/Leerlauf</translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation>Einstellen</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Full throttle position</source>
        <translation>Vollgasposition</translation>
    </message>
    <message>
        <source>Transmitter test</source>
        <translation>Sendertest</translation>
    </message>
    <message>
        <source>Signal divider</source>
        <translation>Signalteiler</translation>
    </message>
    <message>
        <source>Main gear ratio</source>
        <translation>Hauptgetriebe-Untersetzung</translation>
    </message>
    <message>
        <source>Softstart</source>
        <translation>Sanftanlauf</translation>
    </message>
    <message>
        <source>Slow ramp up</source>
        <translation>Langsamer Hochlauf</translation>
    </message>
    <message>
        <source>Fast ramp up</source>
        <translation>Schneller Hochlauf</translation>
    </message>
    <message>
        <source>Bailout timeout</source>
        <translation>Bailout-Zeitfenster</translation>
    </message>
    <message>
        <source>Governor Parameters</source>
        <translation>Governor-Parameter</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Here you can fine tune and optimize the performance of the internal speed governor. When bank switching is not used, the parameters of Bank 1 will always be used. For further information refer to the &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:ZR5410FblV5:GovParameters/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Hier optimieren Sie das Verhalten des eingebauten Drehzahlreglers. Ohne Bankumschaltung gelten stets die Parameter von Bank 1. Mehr dazu im &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:ZR5410FblV5:GovParameters/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online-Handbuch&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Bank 1</source>
        <translation>Bank 1</translation>
    </message>
    <message>
        <source>Collective feed forward</source>
        <translation>Pitch-Vorsteuerung</translation>
    </message>
    <message>
        <source>Cyclic feed forward</source>
        <translation>Zyklische Vorsteuerung</translation>
    </message>
    <message>
        <source>Throttle response</source>
        <translation>Gasannahme</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Verstärkung</translation>
    </message>
    <message>
        <source>Bank 2</source>
        <translation>Bank 2</translation>
    </message>
    <message>
        <source>Bank 3</source>
        <translation>Bank 3</translation>
    </message>
</context>
<context>
    <name>ZR5410FblV50Overview</name>
    <message>
        <source>Powerup</source>
        <translation>Einschalten</translation>
    </message>
    <message>
        <source>Sensor init</source>
        <translation>Sensor wird initialisiert</translation>
    </message>
    <message>
        <source>Radio init</source>
        <translation>Funk wird initialisiert</translation>
    </message>
    <message>
        <source>System ready</source>
        <translation>System bereit</translation>
    </message>
    <message>
        <source>Warning! Reset occured.</source>
        <translation>Warnung! Ein Neustart ist aufgetreten.</translation>
    </message>
    <message>
        <source>Error! Sensor failure.</source>
        <translation>Fehler! Sensorausfall.</translation>
    </message>
    <message>
        <source>Error! No radio signal.</source>
        <translation>Fehler! Kein Funksignal.</translation>
    </message>
    <message>
        <source>Flightmode/Bank 1</source>
        <translation>Flugmodus/Bank 1</translation>
    </message>
    <message>
        <source>Flightmode/Bank 2</source>
        <translation>Flugmodus/Bank 2</translation>
    </message>
    <message>
        <source>Flightmode/Bank 3</source>
        <translation>Flugmodus/Bank 3</translation>
    </message>
    <message>
        <source>Loading data...%1%</source>
        <translation>Daten werden geladen...%1%</translation>
    </message>
    <message>
        <source>Update Mode</source>
        <translation>Update-Modus</translation>
    </message>
</context>
<context>
    <name>ZR5410FblV50OverviewWidget</name>
    <message>
        <source>zr5410Overview</source>
        <translation>ZR5410TQ-Übersicht</translation>
    </message>
    <message>
        <source>Firmware update available!</source>
        <translation>Firmware-Update verfügbar!</translation>
    </message>
    <message>
        <source>There is a new firmware available for your device. It is recommended to update soon.</source>
        <translation>Für Ihr Gerät ist eine neue Firmware verfügbar. Es wird empfohlen, bald zu aktualisieren.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Please wait, data transfer in progress.</source>
        <translation>Bitte warten, Daten werden übertragen.</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Wird geladen...</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>ZR5410TQ</source>
        <translation>ZR5410TQ</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Hardware</translation>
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
        <translation>Funktionen</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Seriennummer</translation>
    </message>
    <message>
        <source>The gyro is disabled. Do not attempt to fly!</source>
        <translation>Der Kreisel ist ausgeschaltet. Nicht fliegen!</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Gyro:</source>
        <translation>Kreisel:</translation>
    </message>
    <message>
        <source>off</source>
        <translation>aus</translation>
    </message>
    <message>
        <source>Attitude:</source>
        <translation>Lage:</translation>
    </message>
    <message>
        <source>Control setup</source>
        <translation>Steuerung</translation>
    </message>
    <message>
        <source>Basic heli setup</source>
        <translation>Heli-Grundlagen</translation>
    </message>
    <message>
        <source>Governor setup</source>
        <translation>Governor</translation>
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
        <source>Analyze</source>
        <translation>Analyse</translation>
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
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Testen</translation>
    </message>
</context>
<context>
    <name>ZR5410FblV50ParametersWidget</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Quick trim</source>
        <translation>Schnelltrimmung</translation>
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
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Richten Sie hier die Taumelscheibe aus und stellen Sie die Mitte des Heckservos ein. Diese Trimmungen brauchen Sie, wenn der Hubschrauber im Flug in eine Richtung driftet oder der Pitch versetzt ist. Passen Sie den künstlichen Horizont an, wenn sich der Hubschrauber mit eingeschaltetem ZezeduzoRaverov im Flug nicht richtig ausrichtet.&lt;/p&gt;
&lt;p&gt;Weitere Informationen finden Sie im &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:ZR5410FblV5:Quicktrim/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online-Handbuch&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Servos</source>
        <translation>Servos</translation>
    </message>
    <message>
        <source>Aileron</source>
        <translation>Roll</translation>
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
        <source>Artificial horizon</source>
        <translation>Künstlicher Horizont</translation>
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
        <source>Bank 1 - Control style</source>
        <translation>Bank 1 - Steuerverhalten</translation>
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
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Passen Sie Drehraten und Knüppel-Expo Ihrem persönlichen Flugstil an. Ohne die Bankumschaltung gelten die Einstellungen von Bank 1 global.&lt;/p&gt;
&lt;p&gt;Weitere Informationen finden Sie im &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:ZR5410FblV5:ControlStyle/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online-Handbuch&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Advanced view</source>
        <translation>Erweiterte Ansicht</translation>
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
        <source>Bank 1 - Parameters</source>
        <translation>Bank 1 - Parameter</translation>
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
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Flugparameter zur Feinabstimmung des Regelkreises und des Flugverhaltens des Modells. Ohne die Bankumschaltung gelten die Einstellungen von Bank 1 global.&lt;/p&gt;
&lt;p&gt;Weitere Informationen finden Sie im &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:ZR5410FblV5:Parametermenu/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online-Handbuch&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Speed flight stability</source>
        <translation>Stabilität im Schnellflug</translation>
    </message>
    <message>
        <source>Rudder rate consistency</source>
        <translation>Gleichmäßige Heckdrehrate</translation>
    </message>
    <message>
        <source>Stick deadzone</source>
        <translation>Knüppel-Totzone</translation>
    </message>
    <message>
        <source>Cyclic response</source>
        <translation>Zyklisches Ansprechverhalten</translation>
    </message>
    <message>
        <source>Pitch boost</source>
        <translation>Pitch-Boost</translation>
    </message>
    <message>
        <source>DoriVud</source>
        <translation>DoriVud</translation>
    </message>
    <message>
        <source>Cyclic</source>
        <translation>Zyklisch</translation>
    </message>
    <message>
        <source>Rotor rotation</source>
        <translation>Rotordrehrichtung</translation>
    </message>
    <message>
        <source>counter clockwise</source>
        <translation>gegen den Uhrzeigersinn</translation>
    </message>
    <message>
        <source>clockwise</source>
        <translation>im Uhrzeigersinn</translation>
    </message>
    <message>
        <source>Bank 1 - Attitude Control</source>
        <translation>Bank 1 - Lageregelung</translation>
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
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Ohne Bankumschaltung gelten die Einstellungen von Bank 1 global, und ZezeduzoRaverov wird über seinen eigenen Kanal oder über den Kreiselempfindlichkeitskanal (kombinierter Modus) eingeschaltet. Mit Bankumschaltung ist der gewählte Lagemodus immer aktiv, solange die Lageempfindlichkeit größer als 12 ist.&lt;/p&gt;
&lt;p&gt;Weitere Informationen finden Sie im &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:ZR5410FblV5:ZezeduzoRaverov/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online-Handbuch&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>ZezeduzoRaverov Mode</source>
        <translation>ZezeduzoRaverov-Modus</translation>
    </message>
    <message>
        <source>off</source>
        <translation>aus</translation>
    </message>
    <message>
        <source>Angular mode</source>
        <translation>Winkelmodus</translation>
    </message>
    <message>
        <source>Bail out rescue</source>
        <translation>Rettung</translation>
    </message>
    <message>
        <source>Bailout with collective</source>
        <translation>Rettung mit Pitch</translation>
    </message>
    <message>
        <source>3D - Mode</source>
        <translation>3D-Modus</translation>
    </message>
    <message>
        <source>3D with collective</source>
        <translation>3D mit Pitch</translation>
    </message>
    <message>
        <source>Hover pitch</source>
        <translation>Schwebepitch</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Testen</translation>
    </message>
    <message>
        <source>Rescue boost</source>
        <translation>Rettungs-Boost</translation>
    </message>
    <message>
        <source>Pitch</source>
        <translation>Pitch</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Collective lock</source>
        <translation>Pitchsperre</translation>
    </message>
    <message>
        <source>Level before turn around</source>
        <translation>Vor dem Umdrehen ausrichten</translation>
    </message>
    <message>
        <source>Don&apos;t level when upright</source>
        <translation>Aufrecht nicht ausrichten</translation>
    </message>
    <message>
        <source>Maximum tilt in Angular mode</source>
        <translation>Maximale Neigung im Winkelmodus</translation>
    </message>
    <message>
        <source>Bank 1 - Gains</source>
        <translation>Bank 1 - Verstärkungen</translation>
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
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Mit aktiver Bankumschaltung wechseln Sie im Betrieb zwischen drei Bänken (Flugphasen). Die Regelkreisempfindlichkeiten von Bank 1 werden hier eingestellt; die Drehregler des Geräts haben dann keine Wirkung, und auch die Kreiselempfindlichkeit wird hier eingestellt, da der Kreiselkanal die Bänke umschaltet.&lt;/p&gt;
&lt;p&gt;Weitere Informationen finden Sie im &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:ZR5410FblV5:Gains/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online-Handbuch&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Bank switching active</source>
        <translation>Bankumschaltung aktiv</translation>
    </message>
    <message>
        <source>Cyclic gain</source>
        <translation>Zyklische Empfindlichkeit</translation>
    </message>
    <message>
        <source>Cyclic feed forward</source>
        <translation>Zyklische Vorsteuerung</translation>
    </message>
    <message>
        <source>Tail gyro gain</source>
        <translation>Heckkreisel-Empfindlichkeit</translation>
    </message>
    <message>
        <source>Tail gyro dynamic</source>
        <translation>Heckkreisel-Dynamik</translation>
    </message>
    <message>
        <source>ZezeduzoRaverov gain</source>
        <translation>ZezeduzoRaverov-Empfindlichkeit</translation>
    </message>
    <message>
        <source>Bank 2 - Control style</source>
        <translation>Bank 2 - Steuerverhalten</translation>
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
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Drehraten und Knüppel-Expo passend zu Ihrem persönlichen Flugstil, für Bank 2. Weitere Informationen finden Sie im &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:ZR5410FblV5:ControlStyle/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online-Handbuch&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Bank 2 - Parameters</source>
        <translation>Bank 2 - Parameter</translation>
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
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Flugparameter zur Feinabstimmung des Regelkreises und des Flugverhaltens des Modells, für Bank 2.&lt;/p&gt;
&lt;p&gt;Weitere Informationen finden Sie im &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:ZR5410FblV5:Parametermenu/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online-Handbuch&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Bank 2 - Attitude Control</source>
        <translation>Bank 2 - Lageregelung</translation>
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
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;ZezeduzoRaverov-Parameter für Bank 2. Der gewählte Lagemodus ist immer aktiv, solange die Bank aktiv und die Lageempfindlichkeit größer als 12 ist.&lt;/p&gt;
&lt;p&gt;Weitere Informationen finden Sie im &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:ZR5410FblV5:ZezeduzoRaverov/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online-Handbuch&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Bank 2 - Gains</source>
        <translation>Bank 2 - Verstärkungen</translation>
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
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Die Regelkreisempfindlichkeiten für Bank 2. Weitere Informationen finden Sie im &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:ZR5410FblV5:Gains/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online-Handbuch&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Bank 3 - Control style</source>
        <translation>Bank 3 - Steuerverhalten</translation>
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
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Drehraten und Knüppel-Expo passend zu Ihrem persönlichen Flugstil, für Bank 3. Weitere Informationen finden Sie im &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:ZR5410FblV5:ControlStyle/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online-Handbuch&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Bank 3 - Parameters</source>
        <translation>Bank 3 - Parameter</translation>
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
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Flugparameter zur Feinabstimmung des Regelkreises und des Flugverhaltens des Modells, für Bank 3.&lt;/p&gt;
&lt;p&gt;Weitere Informationen finden Sie im &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:ZR5410FblV5:Parametermenu/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online-Handbuch&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Bank 3 - Attitude Control</source>
        <translation>Bank 3 - Lageregelung</translation>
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
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;ZezeduzoRaverov-Parameter für Bank 3. Der gewählte Lagemodus ist immer aktiv, solange die Bank aktiv und die Lageempfindlichkeit größer als 12 ist.&lt;/p&gt;
&lt;p&gt;Weitere Informationen finden Sie im &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:ZR5410FblV5:ZezeduzoRaverov/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online-Handbuch&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Bank 3 - Gains</source>
        <translation>Bank 3 - Verstärkungen</translation>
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
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Die Regelkreisempfindlichkeiten für Bank 3. Weitere Informationen finden Sie im &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:ZR5410FblV5:Gains/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online-Handbuch&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>ZR5410FblV50ReceiverSetupWidget</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Function assignment</source>
        <translation>Funktionszuweisung</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Here you can change the channel assignment for the optional functions.&lt;br/&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;1)&lt;/span&gt; Click &quot;Start&quot; to begin with the assignment procedure.&lt;br/&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;2)&lt;/span&gt; Move the switch/channel on your radio. ZR5410TQ will automatically detect the channel and skip to the next function assignment or exit.&lt;/p&gt;&lt;p&gt;For further information refer to the &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:ZR5410FblV5:FunctionAssignment/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Hier ändern Sie die Kanalzuweisung der optionalen Funktionen.&lt;br/&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;1)&lt;/span&gt; Klicken Sie auf „Anlernen“, um die Zuweisung zu beginnen.&lt;br/&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;2)&lt;/span&gt; Bewegen Sie den Schalter/Kanal an Ihrem Sender. Der ZR5410TQ erkennt den Kanal selbst und geht zur nächsten Funktion weiter oder beendet die Zuweisung.&lt;/p&gt;&lt;p&gt;Mehr dazu im &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:ZR5410FblV5:FunctionAssignment/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online-Handbuch&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Teach</source>
        <translation>Anlernen</translation>
    </message>
    <message>
        <source>Governor / AUX 2 out</source>
        <translation>Governor / AUX-2-Ausgang</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Überspringen</translation>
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
        <translation>Knüppel bewegen!</translation>
    </message>
</context>
<context>
    <name>ZR5410FblV50Wizard</name>
    <message>
        <source>&lt;html&gt;horizontal&lt;br /&gt;(socket front)&lt;/html&gt;</source>
        <translation>&lt;html&gt;waagerecht&lt;br /&gt;(Buchse vorn)&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;vertical,btn. up&lt;br /&gt;(socket front)&lt;/html&gt;</source>
        <translation>&lt;html&gt;senkrecht,Taste oben&lt;br /&gt;(Buchse vorn)&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;inverted&lt;br /&gt;(socket front)&lt;/html&gt;</source>
        <translation>&lt;html&gt;kopfüber&lt;br /&gt;(Buchse vorn)&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;vertical,btn. down&lt;br /&gt;(socket front)&lt;/html&gt;</source>
        <translation>&lt;html&gt;senkrecht,Taste unten&lt;br /&gt;(Buchse vorn)&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;horizontal&lt;br /&gt;(socket rear)&lt;/html&gt;</source>
        <translation>&lt;html&gt;waagerecht&lt;br /&gt;(Buchse hinten)&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;vertical,btn. up&lt;br /&gt;(socket rear)&lt;/html&gt;</source>
        <translation>&lt;html&gt;senkrecht,Taste oben&lt;br /&gt;(Buchse hinten)&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;inverted&lt;br /&gt;(socket rear)&lt;/html&gt;</source>
        <translation>&lt;html&gt;kopfüber&lt;br /&gt;(Buchse hinten)&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;vertical,btn. down&lt;br /&gt;(socket rear)&lt;/html&gt;</source>
        <translation>&lt;html&gt;senkrecht,Taste unten&lt;br /&gt;(Buchse hinten)&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Increase!</source>
        <translation>Erhöhen!</translation>
    </message>
    <message>
        <source>right</source>
        <translation>rechts</translation>
    </message>
    <message>
        <source>left</source>
        <translation>links</translation>
    </message>
    <message>
        <source>forwards</source>
        <translation>vorwärts</translation>
    </message>
    <message>
        <source>backwards</source>
        <translation>rückwärts</translation>
    </message>
    <message>
        <source>positive</source>
        <translation>positiv</translation>
    </message>
    <message>
        <source>negative</source>
        <translation>negativ</translation>
    </message>
    <message>
        <source>Default: %1 Hz</source>
        <translation>Standard: %1 Hz</translation>
    </message>
    <message>
        <source>Default: %1 &lt;html&gt;&amp;mu;&lt;/html&gt;s</source>
        <translation>Standard: %1 &lt;html&gt;&amp;mu;&lt;/html&gt;s</translation>
    </message>
</context>
<context>
    <name>ZR5410FblV50WizardWidget</name>
    <message>
        <source>Setup Point  </source>
        <translation>Setup-Punkt  </translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Device orientation</source>
        <translation>Einbaulage</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Lage</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Swashplate servo update rate</source>
        <translation>Taumelscheibe: Servo-Bildrate</translation>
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
        <source>333 Hz (top end servo)</source>
        <translation>333 Hz (Spitzenservo)</translation>
    </message>
    <message>
        <source>Default: 50 Hz</source>
        <translation>Standard: 50 Hz</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>Rudder servo center pulse width</source>
        <translation>Mittenimpuls des Heckservos</translation>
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
        <source>Default: 1520 µs</source>
        <translation>Standard: 1520 µs</translation>
    </message>
    <message>
        <source>D</source>
        <translation>D</translation>
    </message>
    <message>
        <source>Rudder servo update rate</source>
        <translation>Bildrate des Heckservos</translation>
    </message>
    <message>
        <source>50 Hz (analog servo)</source>
        <translation>50 Hz (Analogservo)</translation>
    </message>
    <message>
        <source>120Hz (low quality digital servo)</source>
        <translation>120Hz (einfaches Digitalservo)</translation>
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
        <source>E &amp; F</source>
        <translation>E &amp; F</translation>
    </message>
    <message>
        <source>Rudder servo and gyro adjustment</source>
        <translation>Heckservo- und Kreiseleinstellung</translation>
    </message>
    <message>
        <source>left</source>
        <translation>links</translation>
    </message>
    <message>
        <source>right</source>
        <translation>rechts</translation>
    </message>
    <message>
        <source>Rudder direction</source>
        <translation>Heckrichtung</translation>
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
        <source>Servo throw</source>
        <translation>Servoweg</translation>
    </message>
    <message>
        <source>Center position</source>
        <translation>Mittelstellung</translation>
    </message>
    <message>
        <source>G</source>
        <translation>G</translation>
    </message>
    <message>
        <source>Swashplate type and mixing</source>
        <translation>Taumelscheibe und Mischung</translation>
    </message>
    <message>
        <source>no Mixing (mCCPM)</source>
        <translation>keine Mischung (mCCPM)</translation>
    </message>
    <message>
        <source>90 deg (3 or 4 servos)</source>
        <translation>90 Grad (3 oder 4 Servos)</translation>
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
        <translation>Anteil</translation>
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
        <translation>Mittelstellungen der Taumelscheibenservos</translation>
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
        <source>I</source>
        <translation>I</translation>
    </message>
    <message>
        <source>Swashplate servo directions</source>
        <translation>Taumelscheibe: Servorichtung</translation>
    </message>
    <message>
        <source>J</source>
        <translation>J</translation>
    </message>
    <message>
        <source>Swashplate servo throw (cyclic pitch ratio)</source>
        <translation>Servoweg der Taumelscheibe (zyklischer Pitch)</translation>
    </message>
    <message>
        <source>neutral</source>
        <translation>neutral</translation>
    </message>
    <message>
        <source>measure</source>
        <translation>messen</translation>
    </message>
    <message>
        <source>K</source>
        <translation>K</translation>
    </message>
    <message>
        <source>Collective pitch adjustment</source>
        <translation>Einstellung des kollektiven Pitch</translation>
    </message>
    <message>
        <source>Maximum collective pitch</source>
        <translation>Maximaler kollektiver Pitch</translation>
    </message>
    <message>
        <source>positive</source>
        <translation>positiv</translation>
    </message>
    <message>
        <source>Pitch direction</source>
        <translation>Pitchrichtung</translation>
    </message>
    <message>
        <source>negative</source>
        <translation>negativ</translation>
    </message>
    <message>
        <source>L</source>
        <translation>L</translation>
    </message>
    <message>
        <source>Cyclic limit adjustment</source>
        <translation>Einstellung der zyklischen Begrenzung</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>Cyclic control directions</source>
        <translation>Zyklische Steuerrichtungen</translation>
    </message>
    <message>
        <source>Aileron axis</source>
        <translation>Rollachse</translation>
    </message>
    <message>
        <source>Elevator axis</source>
        <translation>Nickachse</translation>
    </message>
    <message>
        <source>backwards</source>
        <translation>rückwärts</translation>
    </message>
    <message>
        <source>forwards</source>
        <translation>vorwärts</translation>
    </message>
    <message>
        <source>Exit Wizard</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;The ZR5410TQ can be attached in 8 orientations: the large pin row of the servo connectors must point in or against the flight direction. Choose the orientation of your installation below.&lt;br /&gt;&lt;b&gt;Align the axes of the ZR5410TQ exactly with the rotation axes of the helicopter.&lt;/b&gt;&lt;/p&gt;&lt;p&gt;For further information refer to the &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:ZR5410FblV5:Setupmenu_A/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Der ZR5410TQ kann in 8 Lagen eingebaut werden: die große Stiftleiste der Servoanschlüsse muss in oder gegen die Flugrichtung zeigen. Wählen Sie unten die Lage Ihres Einbaus.&lt;br /&gt;&lt;b&gt;Richten Sie die Achsen des ZR5410TQ genau an den Drehachsen des Hubschraubers aus.&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Weitere Informationen finden Sie im &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:ZR5410FblV5:Setupmenu_A/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online-Handbuch&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Stellen Sie die Bildrate der Taumelscheibenservos so hoch wie möglich ein. &lt;b&gt;Eine zu hohe Rate kann die Servos beschädigen!&lt;/b&gt;&lt;br /&gt;Die &lt;a href=&quot;https://wiki.dorvane.net/index.php/The_TORQEN_servo_list/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;TORQEN-Servoliste&lt;/span&gt;&lt;/a&gt; empfiehlt Raten für viele Servos.&lt;/p&gt;&lt;p&gt;Weitere Informationen finden Sie im &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:ZR5410FblV5:Setupmenu_B/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online-Handbuch&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Set the pulse width of the rudder servo. Almost all servos work with 1520 µs; a few special rudder servos need another center pulse. &lt;b&gt;Such a servo usually says so in its data sheet, on its packaging or on the servo itself.&lt;/b&gt;&lt;/p&gt;&lt;p&gt;For further information refer to the &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:ZR5410FblV5:Setupmenu_C/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Stellen Sie die Impulsbreite des Heckservos ein. Fast alle Servos arbeiten mit 1520 µs; einige besondere Heckservos brauchen einen anderen Mittenimpuls. &lt;b&gt;Ein solches Servo gibt dies meist in seinem Datenblatt, auf der Verpackung oder auf dem Servo selbst an.&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Weitere Informationen finden Sie im &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:ZR5410FblV5:Setupmenu_C/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online-Handbuch&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Set the update rate of the rudder servo as high as possible. &lt;b&gt;A rate that is too high can damage the servo!&lt;/b&gt;&lt;br /&gt;The &lt;a href=&quot;https://wiki.dorvane.net/index.php/The_TORQEN_servo_list/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;TORQEN servo list&lt;/span&gt;&lt;/a&gt; recommends rates for many servos.&lt;/p&gt;&lt;p&gt;For further information refer to the &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:ZR5410FblV5:Setupmenu_D/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Stellen Sie die Bildrate des Heckservos so hoch wie möglich ein. &lt;b&gt;Eine zu hohe Rate kann das Servo beschädigen!&lt;/b&gt;&lt;br /&gt;Die &lt;a href=&quot;https://wiki.dorvane.net/index.php/The_TORQEN_servo_list/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;TORQEN-Servoliste&lt;/span&gt;&lt;/a&gt; empfiehlt Raten für viele Servos.&lt;/p&gt;&lt;p&gt;Weitere Informationen finden Sie im &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:ZR5410FblV5:Setupmenu_D/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online-Handbuch&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Connect the rudder servo to &lt;b&gt;CH4&lt;/b&gt; and mount its horn so that the tail linkage forms a 90 degree angle.&lt;br /&gt;&lt;b&gt;1.&lt;/b&gt; Move the rudder stick and check the direction shown below; if it is wrong, reverse the rudder channel in your transmitter.&lt;br /&gt;&lt;b&gt;2.&lt;/b&gt; If the labels do not match the physical direction, change the &lt;b&gt;rudder direction&lt;/b&gt; with the buttons below.&lt;br /&gt;&lt;b&gt;3.&lt;/b&gt; Adjust the &lt;b&gt;servo throw&lt;/b&gt; and the &lt;b&gt;center position&lt;/b&gt; with the value buttons.&lt;br /&gt;&lt;b&gt;4.&lt;/b&gt; Raise the rudder throw of your transmitter until &quot;left&quot; and &quot;right&quot; light up at full stick.&lt;/p&gt;&lt;p&gt;For further information refer to the &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:ZR5410FblV5:Setupmenu_E/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Schließen Sie das Heckservo an &lt;b&gt;CH4&lt;/b&gt; an und setzen Sie den Servohebel so auf, dass das Heckgestänge einen Winkel von 90 Grad bildet.&lt;br /&gt;&lt;b&gt;1.&lt;/b&gt; Bewegen Sie den Heckknüppel und prüfen Sie die unten angezeigte Richtung; ist sie falsch, kehren Sie den Heckkanal im Sender um.&lt;br /&gt;&lt;b&gt;2.&lt;/b&gt; Passen die Anzeigen nicht zur tatsächlichen Richtung, ändern Sie die &lt;b&gt;Heckrichtung&lt;/b&gt; mit den Schaltflächen unten.&lt;br /&gt;&lt;b&gt;3.&lt;/b&gt; Stellen Sie den &lt;b&gt;Servoweg&lt;/b&gt; und die &lt;b&gt;Mittelstellung&lt;/b&gt; mit den Wertetasten ein.&lt;br /&gt;&lt;b&gt;4.&lt;/b&gt; Erhöhen Sie den Heckweg im Sender, bis &quot;links&quot; und &quot;rechts&quot; bei vollem Knüppelausschlag aufleuchten.&lt;/p&gt;&lt;p&gt;Weitere Informationen finden Sie im &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:ZR5410FblV5:Setupmenu_E/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online-Handbuch&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Choose the swashplate type and connect the servos in this order: &lt;b&gt;CH1&lt;/b&gt; elevator, &lt;b&gt;CH2&lt;/b&gt; roll (left), &lt;b&gt;CH3&lt;/b&gt; roll (right), &lt;b&gt;AUX3&lt;/b&gt; elevator (2). With mCCPM the order is &lt;b&gt;CH1&lt;/b&gt; elevator, &lt;b&gt;CH2&lt;/b&gt; roll, &lt;b&gt;CH3&lt;/b&gt; pitch.&lt;br /&gt;The &lt;b&gt;virtual phasing&lt;/b&gt; below serves multi-blade heads.&lt;/p&gt;&lt;p&gt;For further information refer to the &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:ZR5410FblV5:Setupmenu_G/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Wählen Sie den Taumelscheibentyp und schließen Sie die Servos in dieser Reihenfolge an: &lt;b&gt;CH1&lt;/b&gt; Nick, &lt;b&gt;CH2&lt;/b&gt; Roll (links), &lt;b&gt;CH3&lt;/b&gt; Roll (rechts), &lt;b&gt;AUX3&lt;/b&gt; Nick (2). Bei mCCPM ist die Reihenfolge &lt;b&gt;CH1&lt;/b&gt; Nick, &lt;b&gt;CH2&lt;/b&gt; Roll, &lt;b&gt;CH3&lt;/b&gt; Pitch.&lt;br /&gt;Die &lt;b&gt;virtuelle Phasenverschiebung&lt;/b&gt; unten dient Mehrblattköpfen.&lt;/p&gt;&lt;p&gt;Weitere Informationen finden Sie im &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:ZR5410FblV5:Setupmenu_G/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online-Handbuch&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Advanced view</source>
        <translation>Erweiterte Ansicht</translation>
    </message>
    <message>
        <source>Servo AUX3</source>
        <translation>Servo AUX3</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Adjust the servo centers so that the servo arms are aligned as the manual of your helicopter says (usually perpendicular to the linkages). &lt;b&gt;Then the swashplate must be level and centered, and the pitch must be 0 degrees on both blade grips.&lt;/b&gt;&lt;/p&gt;&lt;p&gt;For further information refer to the &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:ZR5410FblV5:Setupmenu_H/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Stellen Sie die Servomitten so ein, dass die Servohebel ausgerichtet sind, wie es die Anleitung Ihres Hubschraubers angibt (meist rechtwinklig zu den Gestängen). &lt;b&gt;Danach muss die Taumelscheibe waagerecht und mittig stehen, und beide Blatthalter müssen 0 Grad Pitch zeigen.&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Weitere Informationen finden Sie im &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:ZR5410FblV5:Setupmenu_H/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online-Handbuch&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Servo AUX3 (Elevator 2)</source>
        <translation>Servo AUX3 (Nick 2)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Set the servo directions so that all servos move the swashplate up and down together on collective pitch. &lt;b&gt;Check the pitch direction.&lt;/b&gt;&lt;/p&gt;&lt;p&gt;For further information refer to the &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:ZR5410FblV5:Setupmenu_I/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Stellen Sie die Servorichtungen so ein, dass alle Servos die Taumelscheibe bei Pitch gemeinsam heben und senken. &lt;b&gt;Prüfen Sie die Pitchrichtung.&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Weitere Informationen finden Sie im &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:ZR5410FblV5:Setupmenu_I/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online-Handbuch&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;b&gt;1.&lt;/b&gt; Align one blade parallel to the tail boom and measure the aileron pitch with a digital pitch gauge.&lt;br /&gt;&lt;b&gt;2.&lt;/b&gt; Zero the gauge and choose &lt;b&gt;&quot;measure&quot;&lt;/b&gt;.&lt;br /&gt;&lt;b&gt;3.&lt;/b&gt; Adjust the value until the pitch is exactly &lt;b&gt;6.0°&lt;/b&gt;.&lt;/p&gt;&lt;p&gt;For further information refer to the &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:ZR5410FblV5:Setupmenu_J/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;b&gt;1.&lt;/b&gt; Richten Sie ein Blatt parallel zum Heckrohr aus und messen Sie den Rollpitch mit einer digitalen Pitchlehre.&lt;br /&gt;&lt;b&gt;2.&lt;/b&gt; Stellen Sie die Lehre auf null und wählen Sie &lt;b&gt;&quot;messen&quot;&lt;/b&gt;.&lt;br /&gt;&lt;b&gt;3.&lt;/b&gt; Stellen Sie den Wert ein, bis der Pitch genau &lt;b&gt;6,0°&lt;/b&gt; beträgt.&lt;/p&gt;&lt;p&gt;Weitere Informationen finden Sie im &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:ZR5410FblV5:Setupmenu_J/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online-Handbuch&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;b&gt;1.&lt;/b&gt; Check the pitch direction with the thrust stick; if it is wrong, reverse it in your transmitter.&lt;br /&gt;&lt;b&gt;2.&lt;/b&gt; If the labels do not match the stick, invert the &lt;b&gt;pitch direction&lt;/b&gt; of the ZR5410TQ with the buttons below.&lt;br /&gt;&lt;b&gt;3.&lt;/b&gt; Raise the thrust throw of your transmitter until &quot;positive&quot; and &quot;negative&quot; light up at full stick.&lt;br /&gt;&lt;b&gt;4.&lt;/b&gt; Adjust the &lt;b&gt;maximum pitch&lt;/b&gt; of each direction with the value buttons.&lt;/p&gt;&lt;p&gt;For further information refer to the &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:ZR5410FblV5:Setupmenu_K/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;b&gt;1.&lt;/b&gt; Prüfen Sie die Pitchrichtung mit dem Gasknüppel; ist sie falsch, kehren Sie sie im Sender um.&lt;br /&gt;&lt;b&gt;2.&lt;/b&gt; Passen die Anzeigen nicht zum Knüppel, kehren Sie die &lt;b&gt;Pitchrichtung&lt;/b&gt; des ZR5410TQ mit den Schaltflächen unten um.&lt;br /&gt;&lt;b&gt;3.&lt;/b&gt; Erhöhen Sie den Gasweg im Sender, bis &quot;positiv&quot; und &quot;negativ&quot; bei vollem Knüppelausschlag aufleuchten.&lt;br /&gt;&lt;b&gt;4.&lt;/b&gt; Stellen Sie den &lt;b&gt;maximalen Pitch&lt;/b&gt; jeder Richtung mit den Wertetasten ein.&lt;/p&gt;&lt;p&gt;Weitere Informationen finden Sie im &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:ZR5410FblV5:Setupmenu_K/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online-Handbuch&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;At full positive or negative thrust, add aileron and elevator up to the end point and raise or lower the limit to the largest swashplate tilt at which no servo binds.&lt;br /&gt;&lt;b&gt;Note:&lt;/b&gt; the limit acts on a circular path and on all servo positions at once.&lt;/p&gt;&lt;p&gt;For further information refer to the &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:ZR5410FblV5:Setupmenu_L/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Geben Sie bei vollem positivem oder negativem Pitch Roll und Nick bis zum Endpunkt und erhöhen oder verringern Sie die Begrenzung bis zur größten Taumelscheibenneigung, bei der kein Servo anläuft.&lt;br /&gt;&lt;b&gt;Hinweis:&lt;/b&gt; Die Begrenzung wirkt auf einer Kreisbahn und auf alle Servostellungen zugleich.&lt;/p&gt;&lt;p&gt;Weitere Informationen finden Sie im &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:ZR5410FblV5:Setupmenu_L/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online-Handbuch&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;b&gt;1.&lt;/b&gt; Check the cyclic directions; if one is wrong, reverse aileron or elevator in your transmitter.&lt;br /&gt;&lt;b&gt;2.&lt;/b&gt; Check the display below; if a direction is shown wrongly, invert it with the buttons.&lt;br /&gt;&lt;b&gt;3.&lt;/b&gt; Raise the throws of your transmitter until &quot;left&quot;, &quot;right&quot;, &quot;backwards&quot; and &quot;forwards&quot; light up at full stick.&lt;/p&gt;&lt;p&gt;For further information refer to the &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:ZR5410FblV5:Setupmenu_M/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;b&gt;1.&lt;/b&gt; Prüfen Sie die zyklischen Richtungen; ist eine falsch, kehren Sie Roll oder Nick im Sender um.&lt;br /&gt;&lt;b&gt;2.&lt;/b&gt; Prüfen Sie die Anzeige unten; wird eine Richtung falsch angezeigt, kehren Sie sie mit den Schaltflächen um.&lt;br /&gt;&lt;b&gt;3.&lt;/b&gt; Erhöhen Sie die Wege im Sender, bis &quot;links&quot;, &quot;rechts&quot;, &quot;rückwärts&quot; und &quot;vorwärts&quot; bei vollem Knüppelausschlag aufleuchten.&lt;/p&gt;&lt;p&gt;Weitere Informationen finden Sie im &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:ZR5410FblV5:Setupmenu_M/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online-Handbuch&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>ZR5410Fblv50AnalyzeView</name>
    <message>
        <source>ZR5410Fblv50AnalyzeView</source>
        <translation>ZR5410TQ-Analyse</translation>
    </message>
    <message>
        <source>Event Log</source>
        <translation>Ereignisprotokoll</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Timestamp (ms)</source>
        <translation>Zeitstempel (ms)</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Ereignis</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Daten</translation>
    </message>
    <message>
        <source>Last Update: </source>
        <translation>Letzte Aktualisierung: </translation>
    </message>
    <message>
        <source>Frequency spektrum</source>
        <translation>Frequenzspektrum</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>Aktivieren</translation>
    </message>
</context>
<context>
    <name>ZR5410Plugin</name>
    <message>
        <source>Configures the Vexaro ZR5410TQ flybarless controller with its integrated receiver.</source>
        <translation>Richtet den Vexaro ZR5410TQ Flybarless-Regler mit eingebautem Empfänger ein.</translation>
    </message>
</context>
</TS>
