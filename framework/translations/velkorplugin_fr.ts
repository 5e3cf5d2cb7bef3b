<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>VelkorViewModel</name>
    <message>
        <source>View Name</source>
        <translation>Nom de la page</translation>
    </message>
</context>
</TS>
