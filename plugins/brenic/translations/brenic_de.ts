<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>BrenicPlugin</name>
    <message>
        <source>Configures the flybarless controllers of the PELLAR VANTRO generation.</source>
        <translation>Richtet die Flybarless-Steuerungen der Generation PELLAR VANTRO ein.</translation>
    </message>
    <message>
        <source>PELLAR VANTRO</source>
        <translation>PELLAR VANTRO</translation>
    </message>
</context>
<context>
    <name>Brenicv50App</name>
    <message>
        <source>Governor</source>
        <translation>Drehzahlregler</translation>
    </message>
    <message>
        <source>Rescue, Banks</source>
        <translation>Rettung, Bänke</translation>
    </message>
    <message>
        <source>Telemetry</source>
        <translation>Telemetrie</translation>
    </message>
    <message>
        <source>Beta</source>
        <translation>Beta</translation>
    </message>
</context>
<context>
    <name>Brenicv54App</name>
    <message>
        <source>Rescue, Bankswitch</source>
        <translation>Rettung, Bankumschaltung</translation>
    </message>
    <message>
        <source>Telemetry</source>
        <translation>Telemetrie</translation>
    </message>
    <message>
        <source>Tailmotor</source>
        <translation>Heckmotor</translation>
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
        <source>Governor setup</source>
        <translation>Drehzahlregler einrichten</translation>
    </message>
    <message>
        <source>Backup and Presets</source>
        <translation>Sicherung und Vorlagen</translation>
    </message>
    <message>
        <source>Analyzation</source>
        <translation>Analyse</translation>
    </message>
</context>
<context>
    <name>Brenicv56App</name>
    <message>
        <source>Rescue, Bankswitch</source>
        <translation>Rettung, Bankumschaltung</translation>
    </message>
    <message>
        <source>Telemetry</source>
        <translation>Telemetrie</translation>
    </message>
    <message>
        <source>Tailmotor</source>
        <translation>Heckmotor</translation>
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
        <source>Governor setup</source>
        <translation>Drehzahlregler einrichten</translation>
    </message>
    <message>
        <source>Backup and Presets</source>
        <translation>Sicherung und Vorlagen</translation>
    </message>
    <message>
        <source>Analyzation</source>
        <translation>Analyse</translation>
    </message>
</context>
<context>
    <name>Brenicv57App</name>
    <message>
        <source>Rescue, Bankswitch</source>
        <translation>Rettung, Bankumschaltung</translation>
    </message>
    <message>
        <source>Telemetry</source>
        <translation>Telemetrie</translation>
    </message>
    <message>
        <source>Tailmotor</source>
        <translation>Heckmotor</translation>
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
        <source>Governor setup</source>
        <translation>Drehzahlregler einrichten</translation>
    </message>
    <message>
        <source>Backup and Presets</source>
        <translation>Sicherung und Vorlagen</translation>
    </message>
    <message>
        <source>Analyzation</source>
        <translation>Analyse</translation>
    </message>
</context>
</TS>
