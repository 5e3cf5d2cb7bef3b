<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AmpwatchGui</name>
    <message>
        <source>Flight log</source>
        <translation>Journal de vol</translation>
    </message>
    <message>
        <source>Flight logs are not available in this build.</source>
        <translation>Les journaux de vol ne sont pas disponibles dans cette version.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Flight logs would be kept in: %1</source>
        <translation>Les journaux de vol seraient conservés ici : %1</translation>
    </message>
</context>
</TS>
