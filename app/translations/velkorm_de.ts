<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>ConnectDialog</name>
    <message>
        <source>VelkorM</source>
        <translation>VelkorM</translation>
    </message>
    <message>
        <source>Flight log</source>
        <translation>Flugprotokoll</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Connect Device</source>
        <translation>Gerät verbinden</translation>
    </message>
    <message>
        <source>Rescan</source>
        <translation>Neu suchen</translation>
    </message>
    <message>
        <source>Discovery Status</source>
        <translation>Suchstatus</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Konfigurieren</translation>
    </message>
    <message>
        <source>Please note: There is a new version of VelkorM available!</source>
        <translation>Hinweis: Eine neue Version von VelkorM ist verfügbar!</translation>
    </message>
    <message>
        <source>Start Update</source>
        <translation>Update starten</translation>
    </message>
</context>
<context>
    <name>ConnectWindow</name>
    <message>
        <source>Demo mode active!</source>
        <translation>Demomodus aktiv!</translation>
    </message>
    <message>
        <source>Scanning for devices...</source>
        <translation>Suche Geräte...</translation>
    </message>
    <message>
        <source>Discovering ports...</source>
        <translation>Suche Anschlüsse...</translation>
    </message>
    <message>
        <source>Scanning for Zephlink...</source>
        <translation>Suche Zephlink...</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>A new version of VelkorM is available. Please download it from the dorvane website and install it.</source>
        <translation>Eine neue Version von VelkorM ist verfügbar. Bitte laden Sie sie von der dorvane-Webseite herunter und installieren Sie sie.</translation>
    </message>
</context>
<context>
    <name>DeviceWindow</name>
    <message>
        <source>Stop!</source>
        <translation>Stopp!</translation>
    </message>
    <message>
        <source>Please wait until system has initialized!</source>
        <translation>Bitte warten Sie, bis das System initialisiert ist!</translation>
    </message>
</context>
<context>
    <name>LanguageConfig</name>
    <message>
        <source>Choose Directory</source>
        <translation>Verzeichnis wählen</translation>
    </message>
</context>
<context>
    <name>LanguageConfigForm</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>Schriftgröße</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Klein</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Groß</translation>
    </message>
    <message>
        <source>Color scheme</source>
        <translation>Farbschema</translation>
    </message>
    <message>
        <source>Bright</source>
        <translation>Hell</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Dunkel</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>SYS Interface</source>
        <translation>SYS-Schnittstelle</translation>
    </message>
    <message>
        <source>Cordlink</source>
        <translation>Cordlink</translation>
    </message>
    <message>
        <source>Zephlink</source>
        <translation>Zephlink</translation>
    </message>
    <message>
        <source>Demo</source>
        <translation>Demo</translation>
    </message>
    <message>
        <source>Storage path (logs and restore points)</source>
        <translation>Speicherort (Protokolle und Wiederherstellungspunkte)</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>VelkorM</source>
        <translation>VelkorM</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Trennen</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
</context>
<context>
    <name>MainWindowV2</name>
    <message>
        <source>VelkorM</source>
        <translation>VelkorM</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
</context>
<context>
    <name>VelkorM</name>
    <message>
        <source>Port detected...</source>
        <translation>Anschluss erkannt...</translation>
    </message>
    <message>
        <source>Discovery finished.</source>
        <translation>Suche abgeschlossen.</translation>
    </message>
    <message>
        <source>No device found.</source>
        <translation>Kein Gerät gefunden.</translation>
    </message>
    <message>
        <source>Wrong pin code!</source>
        <translation>Falscher PIN-Code!</translation>
    </message>
    <message>
        <source>Controller disconnected</source>
        <translation>Controller getrennt</translation>
    </message>
    <message>
        <source>The port %1 could not be opened: %2.</source>
        <translation>Der Anschluss %1 konnte nicht geöffnet werden: %2.</translation>
    </message>
    <message>
        <source>Only members of the group &quot;dialout&quot; may open serial ports. Add yourself with &quot;sudo usermod -aG dialout $USER&quot;, then log out and in again.</source>
        <translation>Nur Mitglieder der Gruppe „dialout“ dürfen serielle Anschlüsse öffnen. Fügen Sie sich mit „sudo usermod -aG dialout $USER“ der Gruppe hinzu, melden Sie sich dann ab und wieder an.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Create log file.</source>
        <translation>Protokolldatei anlegen.</translation>
    </message>
</context>
</TS>
