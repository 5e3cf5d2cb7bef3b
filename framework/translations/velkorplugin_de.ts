<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>VelkorBackupView</name>
    <message>
        <source>VelkorBackupView</source>
        <translation>VelkorBackupView</translation>
    </message>
    <message>
        <source>Heli specific presets</source>
        <translation>Helikopterspezifische Voreinstellungen</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Load a preset to your TARVO when used in a helicopter with the given specification and equipment.&lt;/p&gt;&lt;p&gt;For further information refer to the &lt;a href=&quot;https://wiki.dorvane.net/index.php/VelkorM:HeliPresets/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Laden Sie eine Voreinstellung in Ihren TARVO, wenn er in einem Helikopter mit der angegebenen Spezifikation und Ausstattung eingesetzt wird.&lt;/p&gt;&lt;p&gt;Weitere Informationen finden Sie im &lt;a href=&quot;https://wiki.dorvane.net/index.php/VelkorM:HeliPresets/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online-Handbuch&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Load Preset</source>
        <translation>Voreinstellung laden</translation>
    </message>
    <message>
        <source>Backup / Restore settings</source>
        <translation>Einstellungen sichern / wiederherstellen</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Save the current setup of your device to a file for later reference.&lt;/p&gt;&lt;p&gt; For further information refer to the &lt;a href=&quot;https://wiki.dorvane.net/index.php/VelkorM:BackupRestore/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Speichern Sie die aktuelle Konfiguration Ihres Geräts zum späteren Nachschlagen in einer Datei.&lt;/p&gt;&lt;p&gt; Weitere Informationen finden Sie im &lt;a href=&quot;https://wiki.dorvane.net/index.php/VelkorM:BackupRestore/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online-Handbuch&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Factory reset</source>
        <translation>Werkseinstellungen</translation>
    </message>
    <message>
        <source>Click the button to reset all settings to factory default. Please note that settings related to Control Setup (i.e. receiver type, function assignment, motor failsafe) will not change for safety reason.</source>
        <translation>Klicken Sie auf die Schaltfläche, um alle Einstellungen auf die Werkseinstellungen zurückzusetzen. Bitte beachten Sie, dass Einstellungen des Control Setup (d. h. Empfängertyp, Funktionszuordnung, Motor-Failsafe) aus Sicherheitsgründen nicht geändert werden.</translation>
    </message>
    <message>
        <source>Really?</source>
        <translation>Wirklich?</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Writing settings failed</source>
        <translation>Schreiben der Einstellungen fehlgeschlagen</translation>
    </message>
    <message>
        <source>The device confirmed %1 of %2 values before the transfer failed: %3
Check the connection and load the settings again.</source>
        <translation>Das Gerät hat %1 von %2 Werten bestätigt, bevor die Übertragung fehlschlug: %3
Prüfen Sie die Verbindung und laden Sie die Einstellungen erneut.</translation>
    </message>
    <message>
        <source>The device confirmed only %1 of %2 values in time.
Check the connection and load the settings again.</source>
        <translation>Das Gerät hat nur %1 von %2 Werten rechtzeitig bestätigt.
Prüfen Sie die Verbindung und laden Sie die Einstellungen erneut.</translation>
    </message>
    <message>
        <source>Yes, reset now!</source>
        <translation>Ja, jetzt zurücksetzen!</translation>
    </message>
    <message>
        <source> Restore Point
</source>
        <translation> Wiederherstellungspunkt
</translation>
    </message>
    <message>
        <source>
Serial Nr.: </source>
        <translation>
Seriennr.: </translation>
    </message>
    <message>
        <source>
Firmware: </source>
        <translation>
Firmware: </translation>
    </message>
    <message>
        <source>
Date: </source>
        <translation>
Datum: </translation>
    </message>
    <message>
        <source>Creating RestorePoint failed</source>
        <translation>Erstellen des Wiederherstellungspunkts fehlgeschlagen</translation>
    </message>
    <message>
        <source>Make sure the VelkorM app has write privileges!</source>
        <translation>Stellen Sie sicher, dass die VelkorM-App Schreibrechte hat!</translation>
    </message>
    <message>
        <source>Are you sure you want to load %1 settings from this RestorePoint?</source>
        <translation>Möchten Sie wirklich %1 Einstellungen aus diesem Wiederherstellungspunkt laden?</translation>
    </message>
    <message>
        <source>Load RestorePoint data</source>
        <translation>Daten des Wiederherstellungspunkts laden</translation>
    </message>
    <message>
        <source>Warning: The settings are from a different firmware version or even another device!</source>
        <translation>Warnung: Die Einstellungen stammen von einer anderen Firmware-Version oder sogar von einem anderen Gerät!</translation>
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
        <source>You have changed the description for the current RestorePoint. Do you want to save it?</source>
        <translation>Sie haben die Beschreibung des aktuellen Wiederherstellungspunkts geändert. Möchten Sie sie speichern?</translation>
    </message>
    <message>
        <source>Updating RestorePoint failed</source>
        <translation>Aktualisieren des Wiederherstellungspunkts fehlgeschlagen</translation>
    </message>
    <message>
        <source>Settings skipped</source>
        <translation>Einstellungen übersprungen</translation>
    </message>
    <message>
        <source>%1 of %2 settings were not written: the device does not know them or their values are out of range.</source>
        <translation>%1 von %2 Einstellungen wurden nicht geschrieben: Das Gerät kennt sie nicht oder ihre Werte liegen außerhalb des zulässigen Bereichs.</translation>
    </message>
</context>
<context>
    <name>VelkorViewModel</name>
    <message>
        <source>View Name</source>
        <translation>Seitenname</translation>
    </message>
</context>
</TS>
