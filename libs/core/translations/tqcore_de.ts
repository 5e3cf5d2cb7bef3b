<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>RestorePointListModel</name>
    <message>
        <location filename="../src/restorepointlistmodel.cpp" line="14"/>
        <source>Created</source>
        <translation>Erstellt</translation>
    </message>
    <message>
        <location filename="../src/restorepointlistmodel.cpp" line="14"/>
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message>
        <location filename="../src/restorepointlistmodel.cpp" line="14"/>
        <source>Device</source>
        <translation>Gerät</translation>
    </message>
    <message>
        <location filename="../src/restorepointlistmodel.cpp" line="14"/>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <location filename="../src/restorepointlistmodel.cpp" line="14"/>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <location filename="../src/restorepointlistmodel.cpp" line="14"/>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
</context>
</TS>
