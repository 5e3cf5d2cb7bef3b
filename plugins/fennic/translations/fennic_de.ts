<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>CoraxT7v50AnalyzeView</name>
    <message>
        <source>CoraxT7v50AnalyzeView</source>
        <translation>CoraxT7v50AnalyzeView</translation>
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
        <source>Frequency spectrum</source>
        <translation>Frequenzspektrum</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>Aktivieren</translation>
    </message>
    <message>
        <source>Wait...</source>
        <translation>Bitte warten...</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Last update: </source>
        <translation>Letzte Aktualisierung: </translation>
    </message>
    <message>
        <source>Device booting!</source>
        <translation>Gerät startet!</translation>
    </message>
    <message>
        <source>Starting sensor init.</source>
        <translation>Sensorinitialisierung beginnt.</translation>
    </message>
    <message>
        <source>Waiting for receiver.</source>
        <translation>Warte auf Empfänger.</translation>
    </message>
    <message>
        <source>Unknown boot event.</source>
        <translation>Unbekanntes Startereignis.</translation>
    </message>
    <message>
        <source>BOOT error!</source>
        <translation>STARTFEHLER!</translation>
    </message>
    <message>
        <source>ATTITUDE: not positioned correctly</source>
        <translation>LAGE: nicht richtig ausgerichtet</translation>
    </message>
    <message>
        <source>ATTITUDE: release cyclic!</source>
        <translation>LAGE: Taumelscheibenknüppel loslassen!</translation>
    </message>
    <message>
        <source>ATTITUDE: heli flying</source>
        <translation>LAGE: Heli fliegt</translation>
    </message>
    <message>
        <source>ATTITUDE: wrong collective position!</source>
        <translation>LAGE: falsche Pitchstellung!</translation>
    </message>
    <message>
        <source>ATTITUDE: not in rest position</source>
        <translation>LAGE: nicht in Ruhelage</translation>
    </message>
    <message>
        <source>ATTITUDE: heli moved</source>
        <translation>LAGE: Heli bewegt</translation>
    </message>
    <message>
        <source>ATTITUDE: heli shaking</source>
        <translation>LAGE: Heli wackelt</translation>
    </message>
    <message>
        <source>BANK SWITCH: Current bank</source>
        <translation>BANKUMSCHALTUNG: Aktuelle Bank</translation>
    </message>
    <message>
        <source>GYRO: HeadingLock</source>
        <translation>GYRO: HeadingLock</translation>
    </message>
    <message>
        <source>GYRO: Rate mode</source>
        <translation>GYRO: Normalmodus</translation>
    </message>
    <message>
        <source>GYRO: OFF!</source>
        <translation>GYRO: AUS!</translation>
    </message>
    <message>
        <source>THROTTLE: Warning! Throttle high.</source>
        <translation>GAS: Warnung! Gas zu hoch.</translation>
    </message>
    <message>
        <source>ATTITUDE: Roll angle</source>
        <translation>LAGE: Rollwinkel</translation>
    </message>
    <message>
        <source>ATTITUDE: Pitch angle</source>
        <translation>LAGE: Nickwinkel</translation>
    </message>
    <message>
        <source>GOVERNOR: Set RPM</source>
        <translation>DREHZAHLREGLER: Solldrehzahl</translation>
    </message>
    <message>
        <source>GOVERNOR: Throttle</source>
        <translation>DREHZAHLREGLER: Gas</translation>
    </message>
    <message>
        <source>GOVERNOR: Could not reach RPM!</source>
        <translation>DREHZAHLREGLER: Drehzahl nicht erreicht!</translation>
    </message>
</context>
<context>
    <name>CoraxT7v50App</name>
    <message>
        <source>SRXL ZR6020 Only</source>
        <translation>Nur SRXL ZR6020</translation>
    </message>
    <message>
        <source>Beta</source>
        <translation>Beta</translation>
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
        <source>Backup and Presets</source>
        <translation>Sicherung und Vorlagen</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Analyse</translation>
    </message>
    <message>
        <source>Firmware update</source>
        <translation>Firmware-Update</translation>
    </message>
</context>
<context>
    <name>CoraxT7v50Overview</name>
    <message>
        <source>Recovery Mode</source>
        <translation>Wiederherstellungsmodus</translation>
    </message>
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
</context>
<context>
    <name>CoraxT7v50OverviewWidget</name>
    <message>
        <source>TarvoOverview</source>
        <translation>TarvoOverview</translation>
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
        <source>FENNIC</source>
        <translation>FENNIC</translation>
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
        <translation>Grundeinstellung</translation>
    </message>
    <message>
        <source>Backup and Reset</source>
        <translation>Sicherung/Reset</translation>
    </message>
    <message>
        <source>Parameter setup</source>
        <translation>Parameter einstellen</translation>
    </message>
    <message>
        <source>Analyze</source>
        <translation>Analyse</translation>
    </message>
    <message>
        <source>Firmware update</source>
        <translation>Firmware-Update</translation>
    </message>
</context>
<context>
    <name>CoraxT7v50ParametersWidget</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Quick trim</source>
        <translation>Schnelltrimmung</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Here you can level the swash plate and adjust the servo center position of the rudder servo. This maybe required if the helicopter drifts to a specific direction in flight or in case the collective is offset. Adjust the artificial horizon in case the helicopters does not level properly when ZezeduzoRaverov is switched on in flight.&lt;/p&gt;&lt;p&gt;For further information refer to the &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:FennicV5:Quicktrim/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Hier richten Sie die Taumelscheibe waagerecht aus und stellen die Mittelstellung des Heckservos ein. Das kann nötig sein, wenn der Hubschrauber im Flug in eine bestimmte Richtung driftet oder das Pitch versetzt ist. Justieren Sie den künstlichen Horizont, wenn der Hubschrauber mit eingeschaltetem ZezeduzoRaverov im Flug nicht sauber waagerecht ausrichtet.&lt;/p&gt;&lt;p&gt;Weitere Informationen finden Sie im &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:FennicV5:Quicktrim/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online-Handbuch&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <source>Flightmode 1 - Control style</source>
        <translation>Flugmodus 1 - Steuerverhalten</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Adjust rotation rates and stick expo to fit your personal flying style for Flightmode 1. For further information refer to the &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:FennicV5:ControlStyle/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Passen Sie Drehraten und Knüppel-Expo Ihrem persönlichen Flugstil für Flugmodus 1 an. Weitere Informationen finden Sie im &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:FennicV5:ControlStyle/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online-Handbuch&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <source>Throttle</source>
        <translation>Gas</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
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
        <source>Flightmode 1 - Parameters</source>
        <translation>Flugmodus 1 - Parameter</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Here you can set flight parameters for fine tuning the control loop and adjust the feel of the model to your personal preference for Flightmode 1.&lt;/p&gt;&lt;p style=&quot; margin-top:12px; margin-bottom:12px;&quot;&gt;For further information refer to the &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:FennicV5:Parametermenu/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Hier stellen Sie die Flugparameter von Flugmodus 1 zur Feinabstimmung des Regelkreises ein und passen das Flugverhalten des Modells Ihren Vorlieben an.&lt;/p&gt;&lt;p style=&quot; margin-top:12px; margin-bottom:12px;&quot;&gt;Weitere Informationen finden Sie im &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:FennicV5:Parametermenu/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online-Handbuch&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <source>ThrottleMix</source>
        <translation>Gasmischer</translation>
    </message>
    <message>
        <source>Flightmode 1 - Gains</source>
        <translation>Flugmodus 1 - Verstärkungen</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Here you can set the control loop gains for Flightmode 1. For further information refer to the &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:FennicV5:Gains/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Hier stellen Sie die Regelkreis-Verstärkungen von Flugmodus 1 ein. Weitere Informationen finden Sie im &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:FennicV5:Gains/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online-Handbuch&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <source>Tail gyro dynamic</source>
        <translation>Heckkreisel-Dynamik</translation>
    </message>
    <message>
        <source>Tail gyro gain</source>
        <translation>Heckkreisel-Empfindlichkeit</translation>
    </message>
    <message>
        <source>ZezeduzoRaverov gain</source>
        <translation>ZezeduzoRaverov-Empfindlichkeit</translation>
    </message>
    <message>
        <source>Flightmode 2 - Control style</source>
        <translation>Flugmodus 2 - Steuerverhalten</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Adjust rotation rates and stick expo to fit your personal flying style for Flightmode 2. For further information refer to the &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:FennicV5:ControlStyle/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Passen Sie Drehraten und Knüppel-Expo Ihrem persönlichen Flugstil für Flugmodus 2 an. Weitere Informationen finden Sie im &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:FennicV5:ControlStyle/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online-Handbuch&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Flightmode 2 - Parameters</source>
        <translation>Flugmodus 2 - Parameter</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Here you can set flight parameters for fine tuning the control loop and adjust the feel of the model to your personal preference for Flightmode 2.&lt;/p&gt;&lt;p style=&quot; margin-top:12px; margin-bottom:12px;&quot;&gt;For further information refer to the &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:FennicV5:Parametermenu/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Hier stellen Sie die Flugparameter von Flugmodus 2 zur Feinabstimmung des Regelkreises ein und passen das Flugverhalten des Modells Ihren Vorlieben an.&lt;/p&gt;&lt;p style=&quot; margin-top:12px; margin-bottom:12px;&quot;&gt;Weitere Informationen finden Sie im &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:FennicV5:Parametermenu/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online-Handbuch&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Flightmode 2 - Gains</source>
        <translation>Flugmodus 2 - Verstärkungen</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Here you can set the control loop gains for Flightmode 2. For further information refer to the &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:FennicV5:Gains/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Hier stellen Sie die Regelkreis-Verstärkungen von Flugmodus 2 ein. Weitere Informationen finden Sie im &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:FennicV5:Gains/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online-Handbuch&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>CoraxT7v50ReceiverSetupWidget</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Receiver type setup&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;p&gt;FENNIC is compatible to almost any radio system on the market. It supports several types of serial wire protocols. Start auto detection routine when receiver is connected and working.&lt;/p&gt;&lt;p&gt;For further information refer to the &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:FennicV5:ReceiverType/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Empfängertyp einrichten&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;p&gt;FENNIC arbeitet mit fast jeder Fernsteuerung auf dem Markt und unterstützt mehrere serielle Übertragungsprotokolle. Starten Sie die automatische Erkennung, sobald der Empfänger angeschlossen ist und arbeitet.&lt;/p&gt;&lt;p&gt;Weitere Informationen finden Sie im &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:FennicV5:ReceiverType/de?setlang=de&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#ffaa00;&quot;&gt;Online-Handbuch&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Scan successful!&lt;/span&gt;&lt;/p&gt;&lt;p&gt;Make sure your radio system uses the same control channel layout as shown below. If you like you can teach a custom layout.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Suche erfolgreich!&lt;/span&gt;&lt;/p&gt;&lt;p&gt;Stellen Sie sicher, dass Ihre Fernsteuerung dieselbe Kanalbelegung verwendet wie unten gezeigt. Auf Wunsch können Sie eine eigene Belegung einlernen.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>Anpassen</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Signal input type</source>
        <translation>Signaleingang</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Collective</source>
        <translation>Pitch</translation>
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
        <source>Flightmode</source>
        <translation>Flugmodus</translation>
    </message>
    <message>
        <source>Rescue/Stabilisation</source>
        <translation>Rettung/Stabilisierung</translation>
    </message>
</context>
<context>
    <name>CoraxT7v50ReceiverView</name>
    <message>
        <source>Move stick!</source>
        <translation>Knüppel bewegen!</translation>
    </message>
    <message>
        <source>Remote sat</source>
        <translation>Satellit</translation>
    </message>
    <message>
        <source>SPPM</source>
        <translation>SPPM</translation>
    </message>
    <message>
        <source>Data signal</source>
        <translation>Datensignal</translation>
    </message>
    <message>
        <source>No RX</source>
        <translation>Kein Empfänger</translation>
    </message>
    <message>
        <source>Move switch!</source>
        <translation>Schalter bewegen!</translation>
    </message>
</context>
<context>
    <name>CoraxT7v50Wizard</name>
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
</context>
<context>
    <name>CoraxT7v50WizardWidget</name>
    <message>
        <source>Setup Point  </source>
        <translation>Setup-Punkt  </translation>
    </message>
    <message>
        <source>E &amp; F</source>
        <translation>E &amp; F</translation>
    </message>
    <message>
        <source>Rudder servo and gyro adjustment</source>
        <translation>Heckservo und Kreisel einstellen</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;body&gt;&lt;p&gt;&lt;b&gt;The rudder servo is connected to CH2 output.&lt;/b&gt; Mount the servo arm so that the tail linkage rod forms a 90 degree angle to it, then adjust the rod so that the tail pitch slider is centred on the tail spindle.&lt;/p&gt;&lt;p&gt;1. Move the servo with the rudder stick and &lt;b&gt;reverse the rudder channel in the transmitter&lt;/b&gt; if needed.&lt;br/&gt;2. Adjust maximum servo throw and centre position with the adjustment buttons.&lt;br/&gt;3. &lt;b&gt;Increase the rudder endpoints in the transmitter&lt;/b&gt; until &quot;left&quot; and &quot;right&quot; light up at full stick.&lt;/p&gt;&lt;p&gt;For further information refer to the &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:FennicV5:Setupmenu_E/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;p&gt;&lt;b&gt;Das Heckservo ist am Ausgang CH2 angeschlossen.&lt;/b&gt; Montieren Sie den Servohebel so, dass das Heckgestänge mit ihm einen Winkel von 90 Grad bildet, und stellen Sie das Gestänge dann so ein, dass die Heckpitchschiebehülse mittig auf der Heckwelle steht.&lt;/p&gt;&lt;p&gt;1. Bewegen Sie das Servo mit dem Heckknüppel und &lt;b&gt;kehren Sie den Heckkanal im Sender um&lt;/b&gt;, falls nötig.&lt;br/&gt;2. Stellen Sie maximalen Servoweg und Mittelstellung mit den Einstellknöpfen ein.&lt;br/&gt;3. &lt;b&gt;Erhöhen Sie die Heck-Endpunkte im Sender&lt;/b&gt;, bis &quot;links&quot; und &quot;rechts&quot; bei Vollausschlag aufleuchten.&lt;/p&gt;&lt;p&gt;Weitere Informationen finden Sie im &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:FennicV5:Setupmenu_E/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online-Handbuch&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <source>Servo throw</source>
        <translation>Servoweg</translation>
    </message>
    <message>
        <source>Center position</source>
        <translation>Mittelstellung</translation>
    </message>
    <message>
        <source>H</source>
        <translation>H</translation>
    </message>
    <message>
        <source>Swashplate servo center position</source>
        <translation>Mittelstellung der Taumelscheibenservos</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;body&gt;&lt;p&gt;Adjust the servo centre positions so that the servo arms stand at 90 degrees to the servo and perpendicular to the linkages.&lt;/p&gt;&lt;p&gt;The swashplate must then be level and centred on the main shaft, and both blade grips at 0 degrees of pitch.&lt;/p&gt;&lt;p&gt;For further information refer to the &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:FennicV5:Setupmenu_H/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;p&gt;Stellen Sie die Servomitten so ein, dass die Servohebel im Winkel von 90 Grad zum Servo und senkrecht zu den Anlenkungen stehen.&lt;/p&gt;&lt;p&gt;Die Taumelscheibe muss dann waagerecht und mittig auf der Hauptwelle stehen und beide Blatthalter auf 0 Grad Pitch.&lt;/p&gt;&lt;p&gt;Weitere Informationen finden Sie im &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:FennicV5:Setupmenu_H/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online-Handbuch&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Servo CH3 (Elevator)</source>
        <translation>Servo CH3 (Nick)</translation>
    </message>
    <message>
        <source>Servo CH4 (Aileron left)</source>
        <translation>Servo CH4 (Roll links)</translation>
    </message>
    <message>
        <source>Servo CH5 (Aileron right)</source>
        <translation>Servo CH5 (Roll rechts)</translation>
    </message>
    <message>
        <source>K</source>
        <translation>K</translation>
    </message>
    <message>
        <source>Collective pitch adjustment</source>
        <translation>Kollektiver Pitch</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;body&gt;&lt;p&gt;1. Check the pitch direction on the thrust stick and &lt;b&gt;reverse the pitch channel in the transmitter&lt;/b&gt; if it is wrong.&lt;br/&gt;2. &lt;b&gt;Increase the thrust endpoint in the transmitter&lt;/b&gt; until &quot;positive&quot; and &quot;negative&quot; light up at full stick.&lt;br/&gt;3. Adjust the maximum pitch of each direction with the adjustment buttons.&lt;/p&gt;&lt;p&gt;For further information refer to the &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:FennicV5:Setupmenu_K/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;p&gt;1. Prüfen Sie die Pitchrichtung am Pitchknüppel und &lt;b&gt;kehren Sie den Pitchkanal im Sender um&lt;/b&gt;, wenn sie falsch ist.&lt;br/&gt;2. &lt;b&gt;Erhöhen Sie den Pitch-Endpunkt im Sender&lt;/b&gt;, bis &quot;positiv&quot; und &quot;negativ&quot; bei Vollausschlag aufleuchten.&lt;br/&gt;3. Stellen Sie den maximalen Pitch jeder Richtung mit den Einstellknöpfen ein.&lt;/p&gt;&lt;p&gt;Weitere Informationen finden Sie im &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:FennicV5:Setupmenu_K/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online-Handbuch&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <source>negative</source>
        <translation>negativ</translation>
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
        <source>&lt;html&gt;&lt;body&gt;&lt;p&gt;1. Check that the cyclic sticks move the swashplate correctly and use the &lt;b&gt;servo reverse function for aileron and elevator in the transmitter&lt;/b&gt;.&lt;br/&gt;2. &lt;b&gt;Increase the aileron and elevator endpoints in the transmitter&lt;/b&gt; until &quot;left&quot;, &quot;right&quot;, &quot;backwards&quot; and &quot;forwards&quot; light up at full stick.&lt;/p&gt;&lt;p&gt;For further information refer to the &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:FennicV5:Setupmenu_M/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;p&gt;1. Prüfen Sie, ob die zyklischen Knüppel die Taumelscheibe richtig bewegen, und nutzen Sie die &lt;b&gt;Servoumkehr für Roll und Nick im Sender&lt;/b&gt;.&lt;br/&gt;2. &lt;b&gt;Erhöhen Sie die Roll- und Nick-Endpunkte im Sender&lt;/b&gt;, bis &quot;links&quot;, &quot;rechts&quot;, &quot;rückwärts&quot; und &quot;vorwärts&quot; bei Vollausschlag aufleuchten.&lt;/p&gt;&lt;p&gt;Weitere Informationen finden Sie im &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:FennicV5:Setupmenu_M/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online-Handbuch&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
</context>
<context>
    <name>FennicPlugin</name>
    <message>
        <source>Configures the FENNIC flybarless controllers and their CORAX T7 edition.</source>
        <translation>Richtet die FENNIC-Flybarless-Regler und ihre Ausgabe CORAX T7 ein.</translation>
    </message>
</context>
<context>
    <name>FennicV50AnalyzeView</name>
    <message>
        <source>FennicV50AnalyzeView</source>
        <translation>FennicV50AnalyzeView</translation>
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
        <source>Frequency spectrum</source>
        <translation>Frequenzspektrum</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>Aktivieren</translation>
    </message>
    <message>
        <source>GOVERNOR: Set RPM</source>
        <translation>DREHZAHLREGLER: Solldrehzahl</translation>
    </message>
    <message>
        <source>GOVERNOR: Throttle</source>
        <translation>DREHZAHLREGLER: Gas</translation>
    </message>
    <message>
        <source>GOVERNOR: Could not reach RPM!</source>
        <translation>DREHZAHLREGLER: Drehzahl nicht erreicht!</translation>
    </message>
    <message>
        <source>Wait...</source>
        <translation>Bitte warten...</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Last update: </source>
        <translation>Letzte Aktualisierung: </translation>
    </message>
    <message>
        <source>Device booting!</source>
        <translation>Gerät startet!</translation>
    </message>
    <message>
        <source>Starting sensor init.</source>
        <translation>Sensorinitialisierung beginnt.</translation>
    </message>
    <message>
        <source>Waiting for receiver.</source>
        <translation>Warte auf Empfänger.</translation>
    </message>
    <message>
        <source>Unknown boot event.</source>
        <translation>Unbekanntes Startereignis.</translation>
    </message>
    <message>
        <source>BOOT error!</source>
        <translation>STARTFEHLER!</translation>
    </message>
    <message>
        <source>ATTITUDE: not positioned correctly</source>
        <translation>LAGE: nicht richtig ausgerichtet</translation>
    </message>
    <message>
        <source>ATTITUDE: release cyclic!</source>
        <translation>LAGE: Taumelscheibenknüppel loslassen!</translation>
    </message>
    <message>
        <source>ATTITUDE: heli flying</source>
        <translation>LAGE: Heli fliegt</translation>
    </message>
    <message>
        <source>ATTITUDE: wrong collective position!</source>
        <translation>LAGE: falsche Pitchstellung!</translation>
    </message>
    <message>
        <source>ATTITUDE: not in rest position</source>
        <translation>LAGE: nicht in Ruhelage</translation>
    </message>
    <message>
        <source>ATTITUDE: heli moved</source>
        <translation>LAGE: Heli bewegt</translation>
    </message>
    <message>
        <source>ATTITUDE: heli shaking</source>
        <translation>LAGE: Heli wackelt</translation>
    </message>
    <message>
        <source>BANK SWITCH: Current bank</source>
        <translation>BANKUMSCHALTUNG: Aktuelle Bank</translation>
    </message>
    <message>
        <source>GYRO: HeadingLock</source>
        <translation>GYRO: HeadingLock</translation>
    </message>
    <message>
        <source>GYRO: Rate mode</source>
        <translation>GYRO: Normalmodus</translation>
    </message>
    <message>
        <source>GYRO: OFF!</source>
        <translation>GYRO: AUS!</translation>
    </message>
    <message>
        <source>THROTTLE: Warning! Throttle high.</source>
        <translation>GAS: Warnung! Gas zu hoch.</translation>
    </message>
    <message>
        <source>ATTITUDE: Roll angle</source>
        <translation>LAGE: Rollwinkel</translation>
    </message>
    <message>
        <source>ATTITUDE: Pitch angle</source>
        <translation>LAGE: Nickwinkel</translation>
    </message>
</context>
<context>
    <name>FennicV50Overview</name>
    <message>
        <source>Recovery Mode</source>
        <translation>Wiederherstellungsmodus</translation>
    </message>
    <message>
        <source>Unsupported firmware, please update your device!</source>
        <translation>Nicht unterstützte Firmware, bitte aktualisieren Sie Ihr Gerät!</translation>
    </message>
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
</context>
<context>
    <name>FennicV50OverviewWidget</name>
    <message>
        <source>TarvoOverview</source>
        <translation>TarvoOverview</translation>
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
        <source>FENNIC</source>
        <translation>FENNIC</translation>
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
        <translation>Grundeinstellung</translation>
    </message>
    <message>
        <source>Backup and Presets</source>
        <translation>Sicherung/Vorlagen</translation>
    </message>
    <message>
        <source>Parameter setup</source>
        <translation>Parameter einstellen</translation>
    </message>
    <message>
        <source>Analyze</source>
        <translation>Analyse</translation>
    </message>
    <message>
        <source>Firmware update</source>
        <translation>Firmware-Update</translation>
    </message>
</context>
<context>
    <name>FennicV50ParametersWidget</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Quick trim</source>
        <translation>Schnelltrimmung</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Here you can level the swash plate and adjust the servo center position of the rudder servo. This maybe required if the helicopter drifts to a specific direction in flight or in case the collective is offset. Adjust the artificial horizon in case the helicopters does not level properly when ZezeduzoRaverov is switched on in flight.&lt;/p&gt;&lt;p&gt;For further information refer to the &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:FennicV5:Quicktrim/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Hier richten Sie die Taumelscheibe waagerecht aus und stellen die Mittelstellung des Heckservos ein. Das kann nötig sein, wenn der Hubschrauber im Flug in eine bestimmte Richtung driftet oder das Pitch versetzt ist. Justieren Sie den künstlichen Horizont, wenn der Hubschrauber mit eingeschaltetem ZezeduzoRaverov im Flug nicht sauber waagerecht ausrichtet.&lt;/p&gt;&lt;p&gt;Weitere Informationen finden Sie im &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:FennicV5:Quicktrim/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online-Handbuch&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Choose a preset or adjust rotation rates and stick expo to fit your personal flying style. When not using the bank switch feature, the settings of bank 1 will be used globaly.&lt;/p&gt;&lt;p&gt;For further information refer to the &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:FennicV5:ControlStyle/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Wählen Sie eine Voreinstellung oder passen Sie Drehraten und Knüppel-Expo Ihrem persönlichen Flugstil an. Ohne Bankumschaltung gelten die Einstellungen von Bank 1 überall.&lt;/p&gt;&lt;p&gt;Weitere Informationen finden Sie im &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:FennicV5:ControlStyle/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online-Handbuch&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <source>Throttle</source>
        <translation>Gas</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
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
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Here you can set flight parameters for fine tuning the control loop and adjust the feel of the model to your personal preference. When not using the bank switch feature, the settings of bank 1 will be used globaly.&lt;/p&gt;&lt;p&gt;For further information refer to the &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:FennicV5:Parametermenu/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Hier stellen Sie Flugparameter zur Feinabstimmung des Regelkreises ein und passen das Flugverhalten des Modells Ihren Vorlieben an. Ohne Bankumschaltung gelten die Einstellungen von Bank 1 überall.&lt;/p&gt;&lt;p&gt;Weitere Informationen finden Sie im &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:FennicV5:Parametermenu/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online-Handbuch&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <source>clockwise</source>
        <translation>im Uhrzeigersinn</translation>
    </message>
    <message>
        <source>counter clockwise</source>
        <translation>gegen den Uhrzeigersinn</translation>
    </message>
    <message>
        <source>ThrottleMix</source>
        <translation>Gasmischer</translation>
    </message>
    <message>
        <source>Bank 1 - Attitude Control</source>
        <translation>Bank 1 - Lageregelung</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;When not using the bank switching the settings of bank 1 will be used globaly. The ZezeduzoRaverov is switched on using the separate Attitude Control channel or gyro gain channel (combined mode). With bank switching the selected Attitude Mode will be always on when the Attitude Gain is greater than 12!&lt;/p&gt;&lt;p&gt;For further information refer to the &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:FennicV5:ZezeduzoRaverov/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Ohne Bankumschaltung gelten die Einstellungen von Bank 1 überall. ZezeduzoRaverov wird über den eigenen Attitude-Control-Kanal oder über den Kreisel-Empfindlichkeitskanal (kombinierter Modus) eingeschaltet. Mit Bankumschaltung ist der gewählte Attitude-Modus immer aktiv, sobald die Attitude-Empfindlichkeit größer als 12 ist!&lt;/p&gt;&lt;p&gt;Weitere Informationen finden Sie im &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:FennicV5:ZezeduzoRaverov/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online-Handbuch&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <source>Don&apos;t level when upright</source>
        <translation>Nicht ausrichten in Normalfluglage</translation>
    </message>
    <message>
        <source>Level before turn around</source>
        <translation>Vor dem Umdrehen ausrichten</translation>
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
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;When bank switching is activated you can switch between three different banks (flight modes) during operation. Here you can set the control loop gains for bank 1. When not using bank switching you can only set the parameters Cyclic gain, Cyclic feed forward and Tail gyro dynamic!&lt;/p&gt;&lt;p&gt;For further information refer to the &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:FennicV5:Gains/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Mit aktivierter Bankumschaltung wechseln Sie im Betrieb zwischen drei Bänken (Flugphasen). Hier stellen Sie die Regelkreis-Verstärkungen von Bank 1 ein. Ohne Bankumschaltung lassen sich nur Zyklische Empfindlichkeit, Zyklische Vorsteuerung und Heckkreisel-Dynamik einstellen!&lt;/p&gt;&lt;p&gt;Weitere Informationen finden Sie im &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:FennicV5:Gains/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online-Handbuch&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <source>Tail gyro dynamic</source>
        <translation>Heckkreisel-Dynamik</translation>
    </message>
    <message>
        <source>Tail gyro gain</source>
        <translation>Heckkreisel-Empfindlichkeit</translation>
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
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Choose a preset or adjust rotation rates and stick expo to fit your personal flying style for bank 2. For further information refer to the &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:FennicV5:ControlStyle/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Wählen Sie eine Voreinstellung oder passen Sie Drehraten und Knüppel-Expo Ihrem persönlichen Flugstil für Bank 2 an. Weitere Informationen finden Sie im &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:FennicV5:ControlStyle/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online-Handbuch&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Bank 2 - Parameters</source>
        <translation>Bank 2 - Parameter</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Here you can set flight parameters for fine tuning the control loop and adjust the feel of the model to your personal preference for bank 2.&lt;/p&gt;&lt;p&gt;For further information refer to the &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:FennicV5:Parametermenu/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Hier stellen Sie die Flugparameter von Bank 2 zur Feinabstimmung des Regelkreises ein und passen das Flugverhalten des Modells Ihren Vorlieben an.&lt;/p&gt;&lt;p&gt;Weitere Informationen finden Sie im &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:FennicV5:Parametermenu/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online-Handbuch&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Bank 2 - Attitude Control</source>
        <translation>Bank 2 - Lageregelung</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Here you can set ZezeduzoRaverov parameters for bank 2. The selected Attitude Mode will be always on as long the bank is active and the Attitude Gain is greater than 12!!&lt;/p&gt;&lt;p&gt;For further information refer to the &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:FennicV5:ZezeduzoRaverov/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Hier stellen Sie die ZezeduzoRaverov-Parameter von Bank 2 ein. Der gewählte Attitude-Modus ist immer aktiv, solange die Bank aktiv und die Attitude-Empfindlichkeit größer als 12 ist!!&lt;/p&gt;&lt;p&gt;Weitere Informationen finden Sie im &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:FennicV5:ZezeduzoRaverov/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online-Handbuch&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Bank 2 - Gains</source>
        <translation>Bank 2 - Verstärkungen</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Here you can set the control loop gains for bank 2. For further information refer to the &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:FennicV5:Gains/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Hier stellen Sie die Regelkreis-Verstärkungen von Bank 2 ein. Weitere Informationen finden Sie im &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:FennicV5:Gains/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online-Handbuch&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Bank 3 - Control style</source>
        <translation>Bank 3 - Steuerverhalten</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Choose a preset or adjust rotation rates and stick expo to fit your personal flying style for bank 3. For further information refer to the &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:FennicV5:ControlStyle/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Wählen Sie eine Voreinstellung oder passen Sie Drehraten und Knüppel-Expo Ihrem persönlichen Flugstil für Bank 3 an. Weitere Informationen finden Sie im &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:FennicV5:ControlStyle/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online-Handbuch&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Bank 3 - Parameters</source>
        <translation>Bank 3 - Parameter</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Here you can set flight parameters for fine tuning the control loop and adjust the feel of the model to your personal preference for bank 3.&lt;/p&gt;&lt;p&gt;For further information refer to the &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:FennicV5:Parametermenu/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Hier stellen Sie die Flugparameter von Bank 3 zur Feinabstimmung des Regelkreises ein und passen das Flugverhalten des Modells Ihren Vorlieben an.&lt;/p&gt;&lt;p&gt;Weitere Informationen finden Sie im &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:FennicV5:Parametermenu/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online-Handbuch&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Bank 3 - Attitude Control</source>
        <translation>Bank 3 - Lageregelung</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Here you can set ZezeduzoRaverov parameters for bank 3. The selected Attitude Mode will be always on as long the bank is active and the Attitude Gain is greater than 12!!&lt;/p&gt;&lt;p&gt;For further information refer to the &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:FennicV5:ZezeduzoRaverov/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Hier stellen Sie die ZezeduzoRaverov-Parameter von Bank 3 ein. Der gewählte Attitude-Modus ist immer aktiv, solange die Bank aktiv und die Attitude-Empfindlichkeit größer als 12 ist!!&lt;/p&gt;&lt;p&gt;Weitere Informationen finden Sie im &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:FennicV5:ZezeduzoRaverov/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online-Handbuch&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Bank 3 - Gains</source>
        <translation>Bank 3 - Verstärkungen</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Here you can set the control loop gains for bank 3. For further information refer to the &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:FennicV5:Gains/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Hier stellen Sie die Regelkreis-Verstärkungen von Bank 3 ein. Weitere Informationen finden Sie im &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:FennicV5:Gains/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online-Handbuch&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>FennicV50ReceiverSetupWidget</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Receiver type setup</source>
        <translation>Empfängertyp einrichten</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;FENNIC is compatible to almost any radio system on the market. It supports several types of serial wire protocols.&lt;br/&gt;1) Start auto detection routine when receiver is connected and working.&lt;br/&gt;2) In the following choose default function ordering or assign channels to control special features if necessary.&lt;br/&gt;3) Lastly set lowest throttle position as failsafe position.&lt;/p&gt;&lt;p&gt;For further information refer to the &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:FennicV5:ReceiverType/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;FENNIC arbeitet mit fast jeder Fernsteuerung auf dem Markt und unterstützt mehrere serielle Übertragungsprotokolle.&lt;br/&gt;1) Starten Sie die automatische Erkennung, sobald der Empfänger angeschlossen ist und arbeitet.&lt;br/&gt;2) Wählen Sie danach die Standardbelegung der Funktionen oder weisen Sie die Kanäle bei Bedarf einzeln zu.&lt;br/&gt;3) Zuletzt stellen Sie die niedrigste Gasposition als Failsafe-Position ein.&lt;/p&gt;&lt;p&gt;Weitere Informationen finden Sie im &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:FennicV5:ReceiverType/de?setlang=de&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online-Handbuch&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;p&gt;Scan successful!&lt;/p&gt;&lt;/b&gt;
Do you want to teach the control functions of your radio now or load the default function assignment?</source>
        <translation>&lt;b&gt;&lt;p&gt;Suche erfolgreich!&lt;/p&gt;&lt;/b&gt;
Möchten Sie die Steuerfunktionen Ihres Senders jetzt anlernen oder die Standard-Funktionszuordnung laden?</translation>
    </message>
    <message>
        <source>Teach</source>
        <translation>Anlernen</translation>
    </message>
    <message>
        <source>Use default</source>
        <translation>Standard nutzen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Do you want to teach the throttle failsafe position now?</source>
        <translation>Möchten Sie die Gas-Failsafe-Position jetzt anlernen?</translation>
    </message>
    <message>
        <source>&lt;b&gt;WARNING!&lt;/b&gt; The throttle output will unlock for teaching the failsafe position. On electric helicopters remove the motor from the main gear and keep out of reach of the motor as it may start to run.</source>
        <translation>&lt;b&gt;WARNUNG!&lt;/b&gt; Zum Anlernen der Failsafe-Position wird der Gasausgang freigegeben. Bei Elektrohubschraubern den Motor vom Hauptzahnrad trennen und Abstand zum Motor halten, da er anlaufen kann.</translation>
    </message>
    <message>
        <source>Proceed</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Signal input type</source>
        <translation>Signaleingang</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Collective</source>
        <translation>Pitch</translation>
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
        <source>Gyro</source>
        <translation>Kreisel</translation>
    </message>
    <message>
        <source>Throttle</source>
        <translation>Gas</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Überspringen</translation>
    </message>
    <message>
        <source>ZezeduzoRaverov</source>
        <translation>ZezeduzoRaverov</translation>
    </message>
    <message>
        <source>Throttle failsafe</source>
        <translation>Gas-Failsafe</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Setzen</translation>
    </message>
</context>
<context>
    <name>FennicV50WizardWidget</name>
    <message>
        <source>Setup Point  </source>
        <translation>Setup-Punkt  </translation>
    </message>
    <message>
        <source>Device orientation</source>
        <translation>Einbaulage</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;body&gt;&lt;p&gt;The FENNIC can be mounted in 8 orientations: the large pin row of the servo connectors must point in or against the flight direction. Choose the orientation of your installation below.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Align the axes of the device exactly with the axes of the helicopter.&lt;/b&gt;&lt;/p&gt;&lt;p&gt;For further information refer to the &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:FennicV5:Setupmenu_A/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;p&gt;Der FENNIC kann in 8 Lagen eingebaut werden: Die große Stiftleiste der Servoanschlüsse muss in oder gegen die Flugrichtung zeigen. Wählen Sie unten die Lage Ihres Einbaus.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Richten Sie die Achsen des Geräts genau an den Achsen des Helikopters aus.&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Weitere Informationen finden Sie im &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:FennicV5:Setupmenu_A/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online-Handbuch&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Einbaulage</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Swashplate servo update rate</source>
        <translation>Taumelscheiben-Servofrequenz</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;body&gt;&lt;p&gt;Set the update rate of the swashplate servos as high as your servos allow.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Too high a rate can damage the servos.&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Recommended rates are in the &lt;a href=&quot;https://wiki.dorvane.net/index.php/The_TORQEN_servo_list/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;TORQEN servo list&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;p&gt;For further information refer to the &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:FennicV5:Setupmenu_B/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;p&gt;Stellen Sie die Frequenz der Taumelscheibenservos so hoch ein, wie Ihre Servos es erlauben.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Eine zu hohe Frequenz kann die Servos beschädigen.&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Empfohlene Frequenzen finden Sie in der &lt;a href=&quot;https://wiki.dorvane.net/index.php/The_TORQEN_servo_list/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;TORQEN-Servoliste&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;p&gt;Weitere Informationen finden Sie im &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:FennicV5:Setupmenu_B/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online-Handbuch&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Default: 50 Hz</source>
        <translation>Standard: 50 Hz</translation>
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
        <source>Rudder servo center pulse width</source>
        <translation>Mittenimpuls des Heckservos</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;body&gt;&lt;p&gt;Set the centre pulse width of the rudder servo. Almost every servo uses 1520 µs; a few special rudder servos use another one, which their data sheet, packaging or label then states.&lt;/p&gt;&lt;p&gt;For further information refer to the &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:FennicV5:Setupmenu_C/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;p&gt;Stellen Sie den Mittenimpuls des Heckservos ein. Fast alle Servos arbeiten mit 1520 µs; einige spezielle Heckservos mit einem anderen Wert, den dann ihr Datenblatt, ihre Verpackung oder ihr Aufkleber nennt.&lt;/p&gt;&lt;p&gt;Weitere Informationen finden Sie im &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:FennicV5:Setupmenu_C/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online-Handbuch&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Default: 1520 µs</source>
        <translation>Standard: 1520 µs</translation>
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
        <translation>Heckservofrequenz</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;body&gt;&lt;p&gt;Set the update rate of the rudder servo as high as your servo allows.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Too high a rate can damage the servo.&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Recommended rates are in the &lt;a href=&quot;https://wiki.dorvane.net/index.php/The_TORQEN_servo_list/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;TORQEN servo list&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;p&gt;For further information refer to the &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:FennicV5:Setupmenu_D/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;p&gt;Stellen Sie die Frequenz des Heckservos so hoch ein, wie Ihr Servo es erlaubt.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Eine zu hohe Frequenz kann das Servo beschädigen.&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Empfohlene Frequenzen finden Sie in der &lt;a href=&quot;https://wiki.dorvane.net/index.php/The_TORQEN_servo_list/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;TORQEN-Servoliste&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;p&gt;Weitere Informationen finden Sie im &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:FennicV5:Setupmenu_D/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online-Handbuch&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>50 Hz (analog servo)</source>
        <translation>50 Hz (Analogservo)</translation>
    </message>
    <message>
        <source>120Hz (low quality digital servo)</source>
        <translation>120 Hz (einfaches Digitalservo)</translation>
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
        <translation>560 Hz (nur Servos mit 760 µs)</translation>
    </message>
    <message>
        <source>Rudder servo and gyro adjustment</source>
        <translation>Heckservo und Kreisel einstellen</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;body&gt;&lt;p&gt;Connect the rudder servo to CH2 and set up horn and linkage at 90 degrees. Then:&lt;/p&gt;&lt;p&gt;1. Reverse the rudder channel in the transmitter if needed.&lt;br/&gt;2. Change the rudder direction with the buttons below if the labels do not match the stick.&lt;br/&gt;3. Adjust servo throw and centre position with the value buttons.&lt;br/&gt;4. Raise the rudder endpoints in the transmitter until &quot;left&quot; and &quot;right&quot; light up at full stick.&lt;/p&gt;&lt;p&gt;For further information refer to the &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:FennicV5:Setupmenu_E/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;p&gt;Schließen Sie das Heckservo an CH2 an und stellen Sie Servohebel und Anlenkung auf 90 Grad ein. Dann:&lt;/p&gt;&lt;p&gt;1. Kehren Sie bei Bedarf den Heckkanal im Sender um.&lt;br/&gt;2. Ändern Sie mit den Knöpfen unten die Heckrichtung, wenn die Anzeige nicht zum Knüppel passt.&lt;br/&gt;3. Stellen Sie Servoweg und Mittelstellung mit den Wertknöpfen ein.&lt;br/&gt;4. Erhöhen Sie die Heck-Endpunkte im Sender, bis &quot;links&quot; und &quot;rechts&quot; bei Vollausschlag aufleuchten.&lt;/p&gt;&lt;p&gt;Weitere Informationen finden Sie im &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:FennicV5:Setupmenu_E/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online-Handbuch&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <source>Swashplate type and mixing</source>
        <translation>Taumelscheibentyp und Mischung</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;body&gt;&lt;p&gt;Choose the swashplate type and connect the servos in the order CH3 elevator, CH4 roll (left), CH5 roll (right). With mCCPM: CH3 elevator, CH4 roll, CH5 pitch.&lt;/p&gt;&lt;p&gt;Multi-blade heads can adjust the virtual phasing below.&lt;/p&gt;&lt;p&gt;For further information refer to the &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:FennicV5:Setupmenu_G/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;p&gt;Wählen Sie den Taumelscheibentyp und schließen Sie die Servos in der Reihenfolge CH3 Nick, CH4 Roll (links), CH5 Roll (rechts) an. Bei mCCPM: CH3 Nick, CH4 Roll, CH5 Pitch.&lt;/p&gt;&lt;p&gt;Bei Mehrblattköpfen kann unten die virtuelle Phasenverschiebung eingestellt werden.&lt;/p&gt;&lt;p&gt;Weitere Informationen finden Sie im &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:FennicV5:Setupmenu_G/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online-Handbuch&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <source>Virtual phasing</source>
        <translation>Virtuelle Phasenverschiebung</translation>
    </message>
    <message>
        <source>Swashplate servo center position</source>
        <translation>Mittelstellung der Taumelscheibenservos</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;body&gt;&lt;p&gt;Set the servo centre positions so that the servo arms stand as the helicopter&apos;s manual demands, usually at right angles to the linkages.&lt;/p&gt;&lt;p&gt;The swashplate must then be level and centred, and both blade grips at 0 degrees of pitch.&lt;/p&gt;&lt;p&gt;For further information refer to the &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:FennicV5:Setupmenu_H/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;p&gt;Stellen Sie die Servomitten so ein, dass die Servohebel stehen, wie es die Anleitung des Helikopters verlangt, meist im rechten Winkel zu den Anlenkungen.&lt;/p&gt;&lt;p&gt;Die Taumelscheibe muss dann waagerecht und mittig stehen und beide Blatthalter auf 0 Grad Pitch.&lt;/p&gt;&lt;p&gt;Weitere Informationen finden Sie im &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:FennicV5:Setupmenu_H/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online-Handbuch&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Servo CH3 (Elevator)</source>
        <translation>Servo CH3 (Nick)</translation>
    </message>
    <message>
        <source>Servo CH4 (Aileron left)</source>
        <translation>Servo CH4 (Roll links)</translation>
    </message>
    <message>
        <source>Servo CH5 (Aileron right)</source>
        <translation>Servo CH5 (Roll rechts)</translation>
    </message>
    <message>
        <source>Swashplate servo directions</source>
        <translation>Laufrichtung der Taumelscheibenservos</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;body&gt;&lt;p&gt;Set the servo directions so that all servos move the swashplate up and down together on collective pitch, and check the pitch direction.&lt;/p&gt;&lt;p&gt;For further information refer to the &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:FennicV5:Setupmenu_I/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;p&gt;Stellen Sie die Servorichtungen so ein, dass alle Servos die Taumelscheibe bei kollektivem Pitch gemeinsam auf und ab bewegen, und prüfen Sie die Pitchrichtung.&lt;/p&gt;&lt;p&gt;Weitere Informationen finden Sie im &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:FennicV5:Setupmenu_I/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online-Handbuch&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Swashplate servo throw (cyclic pitch ratio)</source>
        <translation>Taumelscheiben-Servoweg (zyklischer Pitch)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;body&gt;&lt;p&gt;1. Align one blade with the tail boom and measure its aileron pitch with a digital gauge.&lt;br/&gt;2. Zero the gauge and choose &quot;measure&quot;.&lt;br/&gt;3. Adjust the value until the gauge shows exactly 6.0 degrees.&lt;/p&gt;&lt;p&gt;For further information refer to the &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:FennicV5:Setupmenu_J/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;p&gt;1. Richten Sie ein Blatt am Heckrohr aus und messen Sie seinen Roll-Pitch mit einer digitalen Pitchlehre.&lt;br/&gt;2. Stellen Sie die Lehre auf null und wählen Sie &quot;messen&quot;.&lt;br/&gt;3. Stellen Sie den Wert ein, bis die Lehre genau 6,0 Grad zeigt.&lt;/p&gt;&lt;p&gt;Weitere Informationen finden Sie im &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:FennicV5:Setupmenu_J/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online-Handbuch&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <source>Collective pitch adjustment</source>
        <translation>Kollektiver Pitch</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;body&gt;&lt;p&gt;1. Check the pitch direction on the thrust stick and reverse it in the transmitter if it is wrong.&lt;br/&gt;2. Invert the FENNIC&apos;s pitch direction with the buttons below if the labels do not match.&lt;br/&gt;3. Raise the thrust endpoints until &quot;positive&quot; and &quot;negative&quot; light up at full stick.&lt;br/&gt;4. Adjust the maximum pitch of each direction with the value buttons.&lt;/p&gt;&lt;p&gt;For further information refer to the &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:FennicV5:Setupmenu_K/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;p&gt;1. Prüfen Sie die Pitchrichtung am Pitchknüppel und kehren Sie sie im Sender um, wenn sie falsch ist.&lt;br/&gt;2. Kehren Sie die Pitchrichtung des FENNIC mit den Knöpfen unten um, wenn die Anzeige nicht passt.&lt;br/&gt;3. Erhöhen Sie die Pitch-Endpunkte, bis &quot;positiv&quot; und &quot;negativ&quot; bei Vollausschlag aufleuchten.&lt;br/&gt;4. Stellen Sie den maximalen Pitch jeder Richtung mit den Wertknöpfen ein.&lt;/p&gt;&lt;p&gt;Weitere Informationen finden Sie im &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:FennicV5:Setupmenu_K/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online-Handbuch&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <source>negative</source>
        <translation>negativ</translation>
    </message>
    <message>
        <source>Pitch direction</source>
        <translation>Pitchrichtung</translation>
    </message>
    <message>
        <source>Cyclic limit adjustment</source>
        <translation>Zyklische Begrenzung</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;body&gt;&lt;p&gt;At full thrust stick add full aileron and elevator together and adjust the limit to the largest swashplate tilt at which no servo binds.&lt;/p&gt;&lt;p&gt;The limit acts on a circular path and on all servos at once.&lt;/p&gt;&lt;p&gt;For further information refer to the &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:FennicV5:Setupmenu_L/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;p&gt;Geben Sie bei vollem Pitchknüppel gleichzeitig vollen Roll- und Nickausschlag und stellen Sie die Begrenzung auf die größte Taumelscheibenneigung ein, bei der kein Servo blockiert.&lt;/p&gt;&lt;p&gt;Die Begrenzung wirkt kreisförmig und auf alle Servos zugleich.&lt;/p&gt;&lt;p&gt;Weitere Informationen finden Sie im &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:FennicV5:Setupmenu_L/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online-Handbuch&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Cyclic control directions</source>
        <translation>Zyklische Steuerrichtungen</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;body&gt;&lt;p&gt;1. Check that the cyclic sticks move the swashplate correctly; reverse channels in the transmitter if needed.&lt;br/&gt;2. Invert the controls with the buttons below if the display shows the wrong direction.&lt;br/&gt;3. Raise the aileron and elevator endpoints until &quot;left&quot;, &quot;right&quot;, &quot;backwards&quot; and &quot;forwards&quot; light up at full stick.&lt;/p&gt;&lt;p&gt;For further information refer to the &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:FennicV5:Setupmenu_M/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;p&gt;1. Prüfen Sie, ob die zyklischen Knüppel die Taumelscheibe richtig bewegen; kehren Sie bei Bedarf Kanäle im Sender um.&lt;br/&gt;2. Kehren Sie die Steuerung mit den Knöpfen unten um, wenn die Anzeige die falsche Richtung zeigt.&lt;br/&gt;3. Erhöhen Sie die Roll- und Nick-Endpunkte, bis &quot;links&quot;, &quot;rechts&quot;, &quot;rückwärts&quot; und &quot;vorwärts&quot; bei Vollausschlag aufleuchten.&lt;/p&gt;&lt;p&gt;Weitere Informationen finden Sie im &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:FennicV5:Setupmenu_M/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online-Handbuch&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
</context>
<context>
    <name>Fennicv50App</name>
    <message>
        <source>Governor</source>
        <translation>Drehzahlregler</translation>
    </message>
    <message>
        <source>Rescue, Banks</source>
        <translation>Rettung, Bänke</translation>
    </message>
    <message>
        <source>SRXL ZR6020 Only</source>
        <translation>Nur SRXL ZR6020</translation>
    </message>
    <message>
        <source>Beta</source>
        <translation>Beta</translation>
    </message>
    <message>
        <source>Governor, ZezeduzoRaverov</source>
        <translation>Drehzahlregler, ZezeduzoRaverov</translation>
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
        <source>Backup and Presets</source>
        <translation>Sicherung und Vorlagen</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Analyse</translation>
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
    <name>Fennicv50ParameterView</name>
    <message>
        <source>Test</source>
        <translation>Testen</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
</context>
<context>
    <name>Fennicv50ReceiverView</name>
    <message>
        <source>Remote sat</source>
        <translation>Satellit</translation>
    </message>
    <message>
        <source>SPPM</source>
        <translation>SPPM</translation>
    </message>
    <message>
        <source>Data signal</source>
        <translation>Datensignal</translation>
    </message>
    <message>
        <source>No RX</source>
        <translation>Kein Empfänger</translation>
    </message>
    <message>
        <source>Move stick!</source>
        <translation>Knüppel bewegen!</translation>
    </message>
</context>
<context>
    <name>Fennicv50Wizard</name>
    <message>
        <source>&lt;html&gt;horizontal&lt;br /&gt;(socket front)&lt;/html&gt;</source>
        <translation>&lt;html&gt;waagerecht&lt;br /&gt;(Buchse vorn)&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;vertical, LED up&lt;br /&gt;(socket front)&lt;/html&gt;</source>
        <translation>&lt;html&gt;senkrecht, LED oben&lt;br /&gt;(Buchse vorn)&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;inverted&lt;br /&gt;(socket front)&lt;/html&gt;</source>
        <translation>&lt;html&gt;kopfüber&lt;br /&gt;(Buchse vorn)&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;vertical, LED down&lt;br /&gt;(socket front)&lt;/html&gt;</source>
        <translation>&lt;html&gt;senkrecht, LED unten&lt;br /&gt;(Buchse vorn)&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;horizontal&lt;br /&gt;(socket rear)&lt;/html&gt;</source>
        <translation>&lt;html&gt;waagerecht&lt;br /&gt;(Buchse hinten)&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;vertical, LED up&lt;br /&gt;(socket rear)&lt;/html&gt;</source>
        <translation>&lt;html&gt;senkrecht, LED oben&lt;br /&gt;(Buchse hinten)&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;inverted&lt;br /&gt;(socket rear)&lt;/html&gt;</source>
        <translation>&lt;html&gt;kopfüber&lt;br /&gt;(Buchse hinten)&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;vertical, LED down&lt;br /&gt;(socket rear)&lt;/html&gt;</source>
        <translation>&lt;html&gt;senkrecht, LED unten&lt;br /&gt;(Buchse hinten)&lt;/html&gt;</translation>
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
</TS>
