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
        <translation>Steuerung einstellen</translation>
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
        <translation>Sensoren starten</translation>
    </message>
    <message>
        <source>Radio init</source>
        <translation>Empfänger startet</translation>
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
        <translation>Fehler! Kein Sendersignal.</translation>
    </message>
    <message>
        <source>Flightmode/Bank 1</source>
        <translation>Flugphase/Bank 1</translation>
    </message>
    <message>
        <source>Flightmode/Bank 2</source>
        <translation>Flugphase/Bank 2</translation>
    </message>
    <message>
        <source>Flightmode/Bank 3</source>
        <translation>Flugphase/Bank 3</translation>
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
        <translation>Für Ihr Gerät ist eine neue Firmware verfügbar. Wir empfehlen, bald zu aktualisieren.</translation>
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
        <translation>Zeit (ms)</translation>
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
