<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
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
