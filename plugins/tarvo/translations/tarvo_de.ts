<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>DeviceUnknown</name>
    <message>
        <location filename="../src/deviceunknown.cpp" line="+186"/>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
</context>
<context>
    <name>TarvoFBLV50_TarvoOverviewWidget</name>
    <message>
        <location filename="../src/tarvofblv50_tarvooverview.ui" line="+42"/>
        <source>Firmware update available!</source>
        <translation>Firmware-Update verfügbar!</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>There is a new firmware available for your device. It is recommended to update soon.</source>
        <translation>Für Ihr Gerät ist eine neue Firmware verfügbar. Es wird empfohlen, bald zu aktualisieren.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Please wait, data transfer in progress.</source>
        <translation>Bitte warten, Daten werden übertragen.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Loading...</source>
        <translation>Wird geladen...</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Hardware</source>
        <translation>Hardware</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Firmware</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Features</source>
        <translation>Funktionen</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Serial Number</source>
        <translation>Seriennummer</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>The gyro is disabled. Do not attempt to fly!</source>
        <translation>Der Kreisel ist ausgeschaltet. Nicht fliegen!</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Gyro:</source>
        <translation>Kreisel:</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Attitude:</source>
        <translation>Lage:</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Control setup</source>
        <translation>Steuerung einrichten</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Basic heli setup</source>
        <translation>Grundeinstellung Heli</translation>
    </message>
    <message>
        <location line="+25"/>
        <location line="+221"/>
        <source>Parameter setup</source>
        <translation>Parameter einstellen</translation>
    </message>
    <message>
        <location line="-196"/>
        <location line="+179"/>
        <source>Governor setup</source>
        <translation>Drehzahlregler einrichten</translation>
    </message>
    <message>
        <location line="-154"/>
        <location line="+188"/>
        <source>Backup and Presets</source>
        <translation>Sicherung und Vorlagen</translation>
    </message>
    <message>
        <location line="-163"/>
        <location line="+180"/>
        <source>Analyze</source>
        <translation>Analyse</translation>
    </message>
    <message>
        <location line="-143"/>
        <location line="+160"/>
        <source>Firmware update</source>
        <translation>Firmware-Update</translation>
    </message>
    <message>
        <location line="-112"/>
        <source>Here is the starting point for your TARVO setup. Some options will be available only when the system has passed initialization sequence completely. In case the &quot;Radio Init&quot; sequence does not finish, check whether the receiver is connected correctly and the radio system is powered on and bound to the receiver. Also note that before the first use you must set up the radio system used in Control Setup menu!</source>
        <translation>Hier beginnt die Einrichtung Ihres TARVO. Einige Optionen stehen erst zur Verfügung, wenn das System die Initialisierung vollständig durchlaufen hat. Endet die Phase &quot;Radio Init&quot; nicht, prüfen Sie, ob der Empfänger richtig angeschlossen ist und die Fernsteuerung eingeschaltet und an den Empfänger gebunden ist. Beachten Sie außerdem, dass Sie vor der ersten Verwendung die benutzte Fernsteuerung im Menü Steuerung einrichten müssen!</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Control Setup</source>
        <translation>Steuerung einrichten</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Basic heli Setup</source>
        <translation>Grundeinstellung Heli</translation>
    </message>
</context>
<context>
    <name>TarvoFblApp</name>
    <message>
        <location filename="../src/tarvofblapp.cpp" line="+334"/>
        <source>Governor</source>
        <translation>Drehzahlregler</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Rescue, Banks</source>
        <translation>Rettung, Bänke</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SRXL ZR6020 Only</source>
        <translation>Nur SRXL ZR6020</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Beta</source>
        <translation>Beta</translation>
    </message>
</context>
<context>
    <name>TarvoFblv50App</name>
    <message>
        <location filename="../src/tarvofblv50app.cpp" line="+98"/>
        <source>Gov</source>
        <translation>Drehzahlregler</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Telemetry</source>
        <translation>Telemetrie</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Rescue/Banks</source>
        <translation>Rettung/Bänke</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Tailmotor</source>
        <translation>Heckmotor</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+464"/>
        <source>Beta</source>
        <translation>Beta</translation>
    </message>
    <message>
        <location line="-165"/>
        <source>unknown</source>
        <translation>unbekannt</translation>
    </message>
    <message>
        <location line="+101"/>
        <source>Firmware update</source>
        <translation>Firmware-Update</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Control setup</source>
        <translation>Steuerung einrichten</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Basic heli setup</source>
        <translation>Grundeinstellung Heli</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Parameter setup</source>
        <translation>Parameter einstellen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Governor setup</source>
        <translation>Drehzahlregler einrichten</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Backup and Presets</source>
        <translation>Sicherung und Vorlagen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Analyzation</source>
        <translation>Analyse</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Debugging</source>
        <translation>Fehlersuche</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>ZezeduzoRaverov (Rescue bailout), Bank switching</source>
        <translation>ZezeduzoRaverov (Rettung), Bankumschaltung</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>DEMO MODE</source>
        <translation>DEMO-MODUS</translation>
    </message>
</context>
<context>
    <name>TarvoFblv50_TarvoOverview</name>
    <message>
        <location filename="../src/tarvofblv50_tarvooverview.cpp" line="+62"/>
        <source>Recovery Mode</source>
        <translation>Wiederherstellungsmodus</translation>
    </message>
    <message>
        <location line="+178"/>
        <source>Powerup</source>
        <translation>Einschalten</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Sensor init</source>
        <translation>Sensor wird initialisiert</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Radio init</source>
        <translation>Funk wird initialisiert</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>System ready</source>
        <translation>System bereit</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Warning! Reset occured.</source>
        <translation>Warnung! Ein Neustart ist aufgetreten.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Error! Sensor failure.</source>
        <translation>Fehler! Sensorausfall.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Error! No radio signal.</source>
        <translation>Fehler! Kein Funksignal.</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Flightmode/Bank 1</source>
        <translation>Flugmodus/Bank 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Flightmode/Bank 3</source>
        <translation>Flugmodus/Bank 3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Flightmode/Bank 2</source>
        <translation>Flugmodus/Bank 2</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>Loading data...%1%</source>
        <translation>Daten werden geladen...%1%</translation>
    </message>
</context>
<context>
    <name>TarvoFblv52App</name>
    <message>
        <location filename="../src/tarvofblv5xapps.cpp" line="+41"/>
        <source>Control setup</source>
        <translation>Steuerung einrichten</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Basic heli setup</source>
        <translation>Grundeinstellung Heli</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Parameter setup</source>
        <translation>Parameter einstellen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Governor setup</source>
        <translation>Drehzahlregler einrichten</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Backup and Presets</source>
        <translation>Sicherung und Vorlagen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Analyzation</source>
        <translation>Analyse</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Expert setup</source>
        <translation>Experteneinstellungen</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Governor</source>
        <translation>Drehzahlregler</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Rescue, Banks</source>
        <translation>Rettung, Bänke</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Beta</source>
        <translation>Beta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DEMO MODE</source>
        <translation>DEMO-MODUS</translation>
    </message>
</context>
<context>
    <name>TarvoFblv53App</name>
    <message>
        <location line="+19"/>
        <source>Control setup</source>
        <translation>Steuerung einrichten</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Basic heli setup</source>
        <translation>Grundeinstellung Heli</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Parameter setup</source>
        <translation>Parameter einstellen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Governor setup</source>
        <translation>Drehzahlregler einrichten</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Backup and Presets</source>
        <translation>Sicherung und Vorlagen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Analyzation</source>
        <translation>Analyse</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Rescue, Bankswitch</source>
        <translation>Rettung, Bankumschaltung</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Telemetry</source>
        <translation>Telemetrie</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tailmotor</source>
        <translation>Heckmotor</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Beta</source>
        <translation>Beta</translation>
    </message>
</context>
<context>
    <name>TarvoFblv57App</name>
    <message>
        <location line="+20"/>
        <source>Control setup</source>
        <translation>Steuerung einrichten</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Basic heli setup</source>
        <translation>Grundeinstellung Heli</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Parameter setup</source>
        <translation>Parameter einstellen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Governor setup</source>
        <translation>Drehzahlregler einrichten</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Backup and Presets</source>
        <translation>Sicherung und Vorlagen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Analyzation</source>
        <translation>Analyse</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Rescue, Bankswitch</source>
        <translation>Rettung, Bankumschaltung</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Telemetry</source>
        <translation>Telemetrie</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tailmotor</source>
        <translation>Heckmotor</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Beta</source>
        <translation>Beta</translation>
    </message>
</context>
<context>
    <name>TarvoOverviewWidget</name>
    <message>
        <location filename="../src/tarvooverview.ui" line="+22"/>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Hardware</source>
        <translation>Hardware</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Firmware</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Features</source>
        <translation>Funktionen</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Serial Number</source>
        <translation>Seriennummer</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Unsupported firmware! Please update this device to the latest version.</source>
        <translation>Nicht unterstützte Firmware! Bitte aktualisieren Sie dieses Gerät auf die neueste Version.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Basic heli setup</source>
        <translation>Grundeinstellung Heli</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Parameter setup</source>
        <translation>Parameter einstellen</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Governor setup</source>
        <translation>Drehzahlregler einrichten</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Expert setup</source>
        <translation>Experteneinstellungen</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Firmware update</source>
        <translation>Firmware-Update</translation>
    </message>
</context>
<context>
    <name>TarvoPlaceholderWidget</name>
    <message>
        <location filename="../src/tarvoplaceholderview.ui" line="+14"/>
        <source>Page not available</source>
        <translation>Seite nicht verfügbar</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>This page is not available yet.</source>
        <translation>Diese Seite ist noch nicht verfügbar.</translation>
    </message>
</context>
<context>
    <name>TarvoPlugin</name>
    <message>
        <location filename="../src/tarvoplugin.cpp" line="+36"/>
        <source>Configures the flybarless controllers of the Tarvo family.</source>
        <translation>Konfiguriert die Flybarless-Steuerungen der Tarvo-Familie.</translation>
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
        <translation>Formular</translation>
    </message>
    <message>
        <source>Event Log</source>
        <translation>Ereignisprotokoll</translation>
    </message>
    <message>
        <source>Last Update: </source>
        <translation>Letzte Aktualisierung: </translation>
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
        <source>Vibration Analysis</source>
        <translation>Vibrationsanalyse</translation>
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
        <translation>Beschl. X</translation>
    </message>
    <message>
        <source>Acc Y</source>
        <translation>Beschl. Y</translation>
    </message>
    <message>
        <source>Acc Z</source>
        <translation>Beschl. Z</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>Aktivieren</translation>
    </message>
</context>
<context>
    <name>TarvoFblv50AnalyzeView</name>
    <message>
        <source>Wait...</source>
        <translation>Bitte warten...</translation>
    </message>
    <message>
        <source>Last update: </source>
        <translation>Letzte Aktualisierung: </translation>
    </message>
    <message>
        <source>The log was cut short after %1 replies without its end.</source>
        <translation>Das Protokoll wurde nach %1 Antworten ohne sein Ende abgebrochen.</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>The device stopped answering. The table shows the entries read so far.</source>
        <translation>Das Gerät antwortet nicht mehr. Die Tabelle zeigt die bisher gelesenen Einträge.</translation>
    </message>
    <message>
        <source>The device sent no usable spectrum. The chart shows the last complete one.</source>
        <translation>Das Gerät hat kein brauchbares Spektrum gesendet. Das Diagramm zeigt das letzte vollständige.</translation>
    </message>
    <message>
        <source>The device stopped answering. The chart shows the last complete spectrum.</source>
        <translation>Das Gerät antwortet nicht mehr. Das Diagramm zeigt das letzte vollständige Spektrum.</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>Aktivieren</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>ATTITUDE: not positioned correctly</source>
        <translation>LAGE: nicht richtig ausgerichtet</translation>
    </message>
    <message>
        <source>ATTITUDE: release cyclic!</source>
        <translation>LAGE: Taumelscheibe loslassen!</translation>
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
        <source>ATTITUDE: Pitch angle</source>
        <translation>LAGE: Nickwinkel</translation>
    </message>
    <message>
        <source>ATTITUDE: Roll angle</source>
        <translation>LAGE: Rollwinkel</translation>
    </message>
    <message>
        <source>GOVERNOR: Set RPM</source>
        <translation>DREHZAHLREGLER: Solldrehzahl</translation>
    </message>
    <message>
        <source>GOVERNOR: Minimum Throttle</source>
        <translation>DREHZAHLREGLER: Mindestgas</translation>
    </message>
    <message>
        <source>GOVERNOR: Could not reach RPM!</source>
        <translation>DREHZAHLREGLER: Drehzahl nicht erreicht!</translation>
    </message>
    <message>
        <source>GOVERNOR: Set RPM too high!</source>
        <translation>DREHZAHLREGLER: Solldrehzahl zu hoch!</translation>
    </message>
    <message>
        <source>GOVERNOR: Error! Sensor signal lost!</source>
        <translation>DREHZAHLREGLER: Fehler! Sensorsignal verloren!</translation>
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
</context>
<context>
    <name>tarvofblv50_debug</name>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Desc</source>
        <translation>Beschr.</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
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
        <translation>Std</translation>
    </message>
</context>
<context>
    <name>TarvoFblv50DebugView</name>
    <message>
        <source>Value refused</source>
        <translation>Wert abgelehnt</translation>
    </message>
    <message>
        <source>"%1" is not a value the device can take. Enter a whole number from %2 to %3.</source>
        <translation>„%1“ ist kein Wert, den das Gerät annehmen kann. Geben Sie eine ganze Zahl von %2 bis %3 ein.</translation>
    </message>
    <message>
        <source>My Application</source>
        <translation>Meine Anwendung</translation>
    </message>
    <message>
        <source>The value is not in range of min and max.
Do you want to save it anyway?</source>
        <translation>Der Wert liegt nicht zwischen Minimum und Maximum.
Möchten Sie ihn trotzdem speichern?</translation>
    </message>
</context>
</TS>
