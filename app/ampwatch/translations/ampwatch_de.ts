<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AmpwatchGui</name>
    <message>
        <source>Flight log</source>
        <translation>Flugprotokoll</translation>
    </message>
    <message>
        <source>Flight logs are not available in this build.</source>
        <translation>Flugprotokolle sind in dieser Version nicht verfügbar.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Flight logs would be kept in: %1</source>
        <translation>Flugprotokolle würden hier abgelegt: %1</translation>
    </message>
</context>
</TS>
