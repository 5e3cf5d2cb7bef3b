<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>RestorePointListModel</name>
    <message>
        <location filename="../src/restorepointlistmodel.cpp" line="14"/>
        <source>Created</source>
        <translation>Créé</translation>
    </message>
    <message>
        <location filename="../src/restorepointlistmodel.cpp" line="14"/>
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message>
        <location filename="../src/restorepointlistmodel.cpp" line="14"/>
        <source>Device</source>
        <translation>Appareil</translation>
    </message>
    <message>
        <location filename="../src/restorepointlistmodel.cpp" line="14"/>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <location filename="../src/restorepointlistmodel.cpp" line="14"/>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <location filename="../src/restorepointlistmodel.cpp" line="14"/>
        <source>Description</source>
        <translation>Description</translation>
    </message>
</context>
</TS>
