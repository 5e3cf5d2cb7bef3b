<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>ZephlinkApp</name>
    <message>
        <source>Firmware update</source>
        <translation>Firmware-Update</translation>
    </message>
    <message>
        <source>DEMO MODE</source>
        <translation>DEMO-MODUS</translation>
    </message>
    <message>
        <source>The adapter did not accept the name.</source>
        <translation>Der Adapter hat den Namen nicht übernommen.</translation>
    </message>
    <message>
        <source>The adapter did not accept the switch-off time.</source>
        <translation>Der Adapter hat die Abschaltzeit nicht übernommen.</translation>
    </message>
    <message>
        <source>The adapter did not accept the pin code.</source>
        <translation>Der Adapter hat den PIN-Code nicht übernommen.</translation>
    </message>
</context>
<context>
    <name>ZephlinkOverviewWidget</name>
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
        <source>bootloader version</source>
        <translation>Bootloader-Version</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Seriennummer</translation>
    </message>
    <message>
        <source>serial number</source>
        <translation>Seriennummer</translation>
    </message>
    <message>
        <source>Automatic deactivation after: </source>
        <translation>Automatische Abschaltung nach: </translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Change pin code...</source>
        <translation>PIN-Code ändern...</translation>
    </message>
    <message>
        <source>Please enter new 4-digit pin code to access the Zephlink device:</source>
        <translation>Bitte den neuen 4-stelligen PIN-Code für den Zugang zum Zephlink eingeben:</translation>
    </message>
    <message>
        <source>Firmware update</source>
        <translation>Firmware-Update</translation>
    </message>
</context>
<context>
    <name>ZephlinkPlugin</name>
    <message>
        <source>Configures the Zephlink Bluetooth interface adapter.</source>
        <translation>Konfiguriert den Zephlink-Bluetooth-Schnittstellenadapter.</translation>
    </message>
</context>
</TS>
