<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>ZephlinkApp</name>
    <message>
        <source>Firmware update</source>
        <translation>Mise à jour du firmware</translation>
    </message>
    <message>
        <source>DEMO MODE</source>
        <translation>MODE DÉMO</translation>
    </message>
    <message>
        <source>The adapter did not accept the name.</source>
        <translation>L&apos;adaptateur n&apos;a pas accepté le nom.</translation>
    </message>
    <message>
        <source>The adapter did not accept the switch-off time.</source>
        <translation>L&apos;adaptateur n&apos;a pas accepté le délai d&apos;extinction.</translation>
    </message>
    <message>
        <source>The adapter did not accept the pin code.</source>
        <translation>L&apos;adaptateur n&apos;a pas accepté le code PIN.</translation>
    </message>
</context>
<context>
    <name>ZephlinkOverviewWidget</name>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Matériel</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <source>bootloader version</source>
        <translation>version du bootloader</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Numéro de série</translation>
    </message>
    <message>
        <source>serial number</source>
        <translation>numéro de série</translation>
    </message>
    <message>
        <source>Automatic deactivation after: </source>
        <translation>Désactivation automatique après : </translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Change pin code...</source>
        <translation>Changer le code PIN...</translation>
    </message>
    <message>
        <source>Please enter new 4-digit pin code to access the Zephlink device:</source>
        <translation>Veuillez saisir le nouveau code PIN à 4 chiffres pour accéder au Zephlink :</translation>
    </message>
    <message>
        <source>Firmware update</source>
        <translation>Mise à jour du firmware</translation>
    </message>
</context>
<context>
    <name>ZephlinkPlugin</name>
    <message>
        <source>Configures the Zephlink Bluetooth interface adapter.</source>
        <translation>Configure l&apos;adaptateur d&apos;interface Bluetooth Zephlink.</translation>
    </message>
</context>
</TS>
