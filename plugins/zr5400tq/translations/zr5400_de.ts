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
        <translation>Parametereinstellung</translation>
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
        <translation>Bitte warten, Datenübertragung läuft.</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Wird geladen...</translation>
    </message>
</context>
<context>
    <name>ZR5400PlaceholderView</name>
    <message>
        <source>&quot;%1&quot; is not available yet.</source>
        <translation>„%1“ ist noch nicht verfügbar.</translation>
    </message>
</context>
<context>
    <name>ZR5400Plugin</name>
    <message>
        <source>Configures receivers with an integrated flybarless controller.</source>
        <translation>Konfiguriert Empfänger mit integriertem Flybarless-Regler.</translation>
    </message>
</context>
</TS>
