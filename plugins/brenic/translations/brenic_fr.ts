<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>BrenicPlugin</name>
    <message>
        <source>Configures the flybarless controllers of the PELLAR VANTRO generation.</source>
        <translation>Configure les contrôleurs flybarless de la génération PELLAR VANTRO.</translation>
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
        <translation>Régulateur</translation>
    </message>
    <message>
        <source>Rescue, Banks</source>
        <translation>Sauvetage, banques</translation>
    </message>
    <message>
        <source>Telemetry</source>
        <translation>Télémétrie</translation>
    </message>
    <message>
        <source>Beta</source>
        <translation>Bêta</translation>
    </message>
</context>
<context>
    <name>Brenicv54App</name>
    <message>
        <source>Rescue, Bankswitch</source>
        <translation>Sauvetage, changement de banque</translation>
    </message>
    <message>
        <source>Telemetry</source>
        <translation>Télémétrie</translation>
    </message>
    <message>
        <source>Tailmotor</source>
        <translation>Moteur d&apos;anticouple</translation>
    </message>
    <message>
        <source>Beta</source>
        <translation>Bêta</translation>
    </message>
    <message>
        <source>Control setup</source>
        <translation>Réglage des commandes</translation>
    </message>
    <message>
        <source>Basic heli setup</source>
        <translation>Réglage de base de l&apos;hélico</translation>
    </message>
    <message>
        <source>Parameter setup</source>
        <translation>Réglage des paramètres</translation>
    </message>
    <message>
        <source>Governor setup</source>
        <translation>Réglage du régulateur</translation>
    </message>
    <message>
        <source>Backup and Presets</source>
        <translation>Sauvegarde et préréglages</translation>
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
        <translation>Sauvetage, changement de banque</translation>
    </message>
    <message>
        <source>Telemetry</source>
        <translation>Télémétrie</translation>
    </message>
    <message>
        <source>Tailmotor</source>
        <translation>Moteur d&apos;anticouple</translation>
    </message>
    <message>
        <source>Beta</source>
        <translation>Bêta</translation>
    </message>
    <message>
        <source>Control setup</source>
        <translation>Réglage des commandes</translation>
    </message>
    <message>
        <source>Basic heli setup</source>
        <translation>Réglage de base de l&apos;hélico</translation>
    </message>
    <message>
        <source>Parameter setup</source>
        <translation>Réglage des paramètres</translation>
    </message>
    <message>
        <source>Governor setup</source>
        <translation>Réglage du régulateur</translation>
    </message>
    <message>
        <source>Backup and Presets</source>
        <translation>Sauvegarde et préréglages</translation>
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
        <translation>Sauvetage, changement de banque</translation>
    </message>
    <message>
        <source>Telemetry</source>
        <translation>Télémétrie</translation>
    </message>
    <message>
        <source>Tailmotor</source>
        <translation>Moteur d&apos;anticouple</translation>
    </message>
    <message>
        <source>Beta</source>
        <translation>Bêta</translation>
    </message>
    <message>
        <source>Control setup</source>
        <translation>Réglage des commandes</translation>
    </message>
    <message>
        <source>Basic heli setup</source>
        <translation>Réglage de base de l&apos;hélico</translation>
    </message>
    <message>
        <source>Parameter setup</source>
        <translation>Réglage des paramètres</translation>
    </message>
    <message>
        <source>Governor setup</source>
        <translation>Réglage du régulateur</translation>
    </message>
    <message>
        <source>Backup and Presets</source>
        <translation>Sauvegarde et préréglages</translation>
    </message>
    <message>
        <source>Analyzation</source>
        <translation>Analyse</translation>
    </message>
</context>
</TS>
