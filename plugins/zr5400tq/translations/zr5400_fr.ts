<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>ZR5400App</name>
    <message>
        <source>Basic heli setup</source>
        <translation>Réglage de base de l&apos;hélico</translation>
    </message>
    <message>
        <source>Parameter setup</source>
        <translation>Réglage des paramètres</translation>
    </message>
    <message>
        <source>Backup and Presets</source>
        <translation>Sauvegarde et préréglages</translation>
    </message>
    <message>
        <source>Firmware update</source>
        <translation>Mise à jour du firmware</translation>
    </message>
</context>
<context>
    <name>ZR5400Overview</name>
    <message>
        <source>Loading data...%1%</source>
        <translation>Chargement des données...%1%</translation>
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
        <source>Serial Number</source>
        <translation>Numéro de série</translation>
    </message>
    <message>
        <source>Unsupported firmware! Please update this device to the latest version.</source>
        <translation>Firmware non prise en charge ! Veuillez mettre cet appareil à jour vers la dernière version.</translation>
    </message>
    <message>
        <source>Basic heli setup</source>
        <translation>Réglage hélico</translation>
    </message>
    <message>
        <source>Parameter setup</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Backup and Presets</source>
        <translation>Sauvegarde</translation>
    </message>
    <message>
        <source>Firmware update</source>
        <translation>Mise à jour</translation>
    </message>
    <message>
        <source>Please wait, data transfer in progress.</source>
        <translation>Veuillez patienter, transfert de données en cours.</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Chargement...</translation>
    </message>
</context>
<context>
    <name>ZR5400PlaceholderView</name>
    <message>
        <source>&quot;%1&quot; is not available yet.</source>
        <translation>« %1 » n&apos;est pas encore disponible.</translation>
    </message>
</context>
<context>
    <name>ZR5400Plugin</name>
    <message>
        <source>Configures receivers with an integrated flybarless controller.</source>
        <translation>Configure les récepteurs avec contrôleur flybarless intégré.</translation>
    </message>
</context>
</TS>
