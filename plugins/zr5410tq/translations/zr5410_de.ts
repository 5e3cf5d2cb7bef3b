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
