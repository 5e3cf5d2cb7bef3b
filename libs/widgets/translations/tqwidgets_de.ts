<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>FftWidget</name>
    <message>
        <source>Max. ~</source>
        <translation>Max. ~</translation>
    </message>
    <message>
        <source> rpm</source>
        <translation> U/min</translation>
    </message>
    <message>
        <source>0Hz</source>
        <translation>0 Hz</translation>
    </message>
    <message>
        <source>80Hz</source>
        <translation>80 Hz</translation>
    </message>
    <message>
        <source>160Hz</source>
        <translation>160 Hz</translation>
    </message>
    <message>
        <source>250Hz</source>
        <translation>250 Hz</translation>
    </message>
    <message>
        <source>330Hz</source>
        <translation>330 Hz</translation>
    </message>
    <message>
        <source>410Hz</source>
        <translation>410 Hz</translation>
    </message>
    <message>
        <source>500Hz</source>
        <translation>500 Hz</translation>
    </message>
</context>
<context>
    <name>RestorePointFiles</name>
    <message>
        <source>The restore point could not be written to %1.</source>
        <translation>Der Wiederherstellungspunkt konnte nicht nach %1 geschrieben werden.</translation>
    </message>
    <message>
        <source>The file %1 could not be read. Nothing was imported.</source>
        <translation>Die Datei %1 konnte nicht gelesen werden. Es wurde nichts importiert.</translation>
    </message>
    <message>
        <source>The file %1 is not a valid restore point: it is damaged, has been altered or is of an unknown version. Nothing was imported.</source>
        <translation>Die Datei %1 ist kein gültiger Wiederherstellungspunkt: Sie ist beschädigt, wurde verändert oder hat eine unbekannte Version. Es wurde nichts importiert.</translation>
    </message>
    <message>
        <source>The restore point could not be stored in %1. Nothing was imported.</source>
        <translation>Der Wiederherstellungspunkt konnte nicht in %1 gespeichert werden. Es wurde nichts importiert.</translation>
    </message>
    <message>
        <source>Export RestorePoint</source>
        <translation>Wiederherstellungspunkt exportieren</translation>
    </message>
    <message>
        <source>Import RestorePoint</source>
        <translation>Wiederherstellungspunkt importieren</translation>
    </message>
</context>
<context>
    <name>RestorePointListWidget</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <source>all appropriate RestorePoints</source>
        <translation>alle passenden Wiederherstellungspunkte</translation>
    </message>
    <message>
        <source>this device&apos;s RestorePoints</source>
        <translation>Wiederherstellungspunkte dieses Geräts</translation>
    </message>
    <message>
        <source>all appropriate RestorePoint with this firmware version</source>
        <translation>alle passenden Wiederherstellungspunkte mit dieser Firmwareversion</translation>
    </message>
    <message>
        <source>this device&apos;s RestorePoints with this firmware version</source>
        <translation>Wiederherstellungspunkte dieses Geräts mit dieser Firmwareversion</translation>
    </message>
    <message>
        <source>Load RestorePoint</source>
        <translation>Wiederherstellungspunkt laden</translation>
    </message>
    <message>
        <source>Delete RestorePoint</source>
        <translation>Wiederherstellungspunkt löschen</translation>
    </message>
    <message>
        <source>Export RestorePoint to file...</source>
        <translation>Wiederherstellungspunkt in Datei exportieren...</translation>
    </message>
    <message>
        <source>Import RestorePoint from file...</source>
        <translation>Wiederherstellungspunkt aus Datei importieren...</translation>
    </message>
    <message>
        <source>Reload RestorePoint list</source>
        <translation>Liste der Wiederherstellungspunkte neu laden</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Bestätigung</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected RestorePoint?</source>
        <translation>Möchten Sie den ausgewählten Wiederherstellungspunkt wirklich löschen?</translation>
    </message>
    <message>
        <source>Export RestorePoint to file</source>
        <translation>Wiederherstellungspunkt in Datei exportieren</translation>
    </message>
    <message>
        <source>RestorePoints (*.rsp)</source>
        <translation>Wiederherstellungspunkte (*.rsp)</translation>
    </message>
    <message>
        <source>Import RestorePoint from file</source>
        <translation>Wiederherstellungspunkt aus Datei importieren</translation>
    </message>
</context>
<context>
    <name>RestorePointWidgetV2</name>
    <message>
        <source>Export RestorePoint to file</source>
        <translation>Wiederherstellungspunkt in Datei exportieren</translation>
    </message>
    <message>
        <source>RestorePoints (*.rsp)</source>
        <translation>Wiederherstellungspunkte (*.rsp)</translation>
    </message>
    <message>
        <source>Import RestorePoint from file</source>
        <translation>Wiederherstellungspunkt aus Datei importieren</translation>
    </message>
    <message>
        <source>Load RestorePoint</source>
        <translation>Wiederherstellungspunkt laden</translation>
    </message>
    <message>
        <source>Change RestorePoint description</source>
        <translation>Beschreibung des Wiederherstellungspunkts ändern</translation>
    </message>
    <message>
        <source>The restore point %1 has been changed, damaged or removed since the list was read. Nothing was loaded; the list is read again.</source>
        <translation>Der Wiederherstellungspunkt %1 wurde geändert, beschädigt oder entfernt, seit die Liste gelesen wurde. Es wurde nichts geladen; die Liste wird neu gelesen.</translation>
    </message>
    <message>
        <source>The restore point %1 has been changed, damaged or removed since the list was read. Nothing was exported; the list is read again.</source>
        <translation>Der Wiederherstellungspunkt %1 wurde geändert, beschädigt oder entfernt, seit die Liste gelesen wurde. Es wurde nichts exportiert; die Liste wird neu gelesen.</translation>
    </message>
    <message>
        <source>The restore point %1 has been changed, damaged or removed since the list was read. The description was not saved; the list is read again.</source>
        <translation>Der Wiederherstellungspunkt %1 wurde geändert, beschädigt oder entfernt, seit die Liste gelesen wurde. Die Beschreibung wurde nicht gespeichert; die Liste wird neu gelesen.</translation>
    </message>
</context>
<context>
    <name>RestorePointWidgetV2Form</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Export Restorepoint</source>
        <translation>Punkt exportieren</translation>
    </message>
    <message>
        <source>Import Restorepoint</source>
        <translation>Punkt importieren</translation>
    </message>
    <message>
        <source>Delete Restorepoint</source>
        <translation>Punkt löschen</translation>
    </message>
    <message>
        <source>Load Restorepoint</source>
        <translation>Wiederherstellungspunkt laden</translation>
    </message>
    <message>
        <source>Create Restorepoint</source>
        <translation>Wiederherstellungspunkt anlegen</translation>
    </message>
    <message>
        <source>Restorepoints</source>
        <translation>Wiederherstellungspunkte</translation>
    </message>
    <message>
        <source>Restorepoint description</source>
        <translation>Beschreibung des Wiederherstellungspunkts</translation>
    </message>
</context>
<context>
    <name>TQAppButton</name>
    <message>
        <source>Decrease %1</source>
        <translation>%1 verringern</translation>
    </message>
    <message>
        <source>Increase %1</source>
        <translation>%1 erhöhen</translation>
    </message>
</context>
<context>
    <name>TQAppButtonWidget</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
</context>
<context>
    <name>TQStackButton</name>
    <message>
        <source>Next page of %1</source>
        <translation>Nächste Seite von %1</translation>
    </message>
</context>
<context>
    <name>TQStackButtonWidget</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
</context>
</TS>
