<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>ConnectionDialog</name>
    <message>
        <source>Connected</source>
        <translation>Verbunden</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Getrennt</translation>
    </message>
</context>
<context>
    <name>ConnectionDlg</name>
    <message>
        <source>dorvane Network Connection Configuration</source>
        <translation>dorvane Network – Verbindungseinstellungen</translation>
    </message>
    <message>
        <source>Connection Status</source>
        <translation>Verbindungsstatus</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Trennen</translation>
    </message>
    <message>
        <source>Driver</source>
        <translation>Treiber</translation>
    </message>
    <message>
        <source>Host Name</source>
        <translation>Hostname</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Schlüssel</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Server Message</source>
        <translation>Servermeldung</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
</context>
<context>
    <name>DVNetClient</name>
    <message>
        <source>%1 using %2(%3)</source>
        <translation>%1 mit %2(%3)</translation>
    </message>
</context>
<context>
    <name>DVNetDataListModel</name>
    <message>
        <source>Data</source>
        <translation>Daten</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Content Type</source>
        <translation>Inhaltstyp</translation>
    </message>
    <message>
        <source>Caching</source>
        <translation>Zwischenspeicher</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Checksum</source>
        <translation>Prüfsumme</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Stufe</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Preis</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Erstellt</translation>
    </message>
    <message>
        <source>Last Modified</source>
        <translation>Zuletzt geändert</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>Funktionen</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <source>PDF Document</source>
        <translation>PDF-Dokument</translation>
    </message>
    <message>
        <source>Unknown (%1)</source>
        <translation>Unbekannt (%1)</translation>
    </message>
    <message>
        <source>Can Cache</source>
        <translation>Zwischenspeicherbar</translation>
    </message>
    <message>
        <source>Locally Cached Only</source>
        <translation>Nur lokal gespeichert</translation>
    </message>
    <message>
        <source>Is Cached</source>
        <translation>Zwischengespeichert</translation>
    </message>
    <message>
        <source>Is UpToDate</source>
        <translation>Aktuell</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Custom Catalog</source>
        <translation>Individueller Katalog</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Individuell</translation>
    </message>
    <message>
        <source>ready</source>
        <translation>bereit</translation>
    </message>
    <message>
        <source>available</source>
        <translation>verfügbar</translation>
    </message>
    <message>
        <source>requested</source>
        <translation>angefordert</translation>
    </message>
    <message>
        <source>in Progress</source>
        <translation>in Bearbeitung</translation>
    </message>
    <message>
        <source>free</source>
        <translation>kostenlos</translation>
    </message>
    <message>
        <source> EUR </source>
        <translation> EUR </translation>
    </message>
</context>
<context>
    <name>DVNetDeviceRegistration</name>
    <message>
        <source>This device is registered to another dorvane Network user account.</source>
        <translation>Dieses Gerät ist für ein anderes dorvane-Network-Benutzerkonto registriert.</translation>
    </message>
    <message>
        <source> If this is your device please contact </source>
        <translation> Wenn es Ihr Gerät ist, wenden Sie sich bitte an </translation>
    </message>
    <message>
        <source>the dorvane Network support</source>
        <translation>den dorvane-Network-Support</translation>
    </message>
    <message>
        <source> to move registration.</source>
        <translation>, um die Registrierung zu übertragen.</translation>
    </message>
</context>
<context>
    <name>DVNetDeviceTypeDict</name>
    <message>
        <source>Unkown (%1)</source>
        <translation>Unbekannt (%1)</translation>
    </message>
</context>
<context>
    <name>DVNetDriver</name>
    <message>
        <source>Not Connected</source>
        <translation>Nicht verbunden</translation>
    </message>
</context>
<context>
    <name>DVNetFlashRefusal</name>
    <message>
        <source>The service sent an empty file. Nothing was flashed.</source>
        <translation>Der Dienst hat eine leere Datei gesendet. Es wurde nichts geflasht.</translation>
    </message>
    <message>
        <source>The downloaded file is damaged (its checksum does not match). Nothing was flashed.</source>
        <translation>Die heruntergeladene Datei ist beschädigt (ihre Prüfsumme stimmt nicht). Es wurde nichts geflasht.</translation>
    </message>
</context>
<context>
    <name>DVNetMWDriver</name>
    <message>
        <source>Not connected.</source>
        <translation>Nicht verbunden.</translation>
    </message>
    <message>
        <source>No online service is configured.</source>
        <translation>Es ist kein Onlinedienst eingerichtet.</translation>
    </message>
    <message>
        <source>Operation did not accomplish successfully</source>
        <translation>Der Vorgang wurde nicht erfolgreich abgeschlossen</translation>
    </message>
    <message>
        <source>Client/Server version mismatch.</source>
        <translation>Client- und Serverversion passen nicht zusammen.</translation>
    </message>
    <message>
        <source>Not Connected</source>
        <translation>Nicht verbunden</translation>
    </message>
    <message>
        <source>The service did not answer in time.</source>
        <translation>Der Dienst hat nicht rechtzeitig geantwortet.</translation>
    </message>
    <message>
        <source>The reply of the service is too large.</source>
        <translation>Die Antwort des Dienstes ist zu groß.</translation>
    </message>
    <message>
        <source>The connection was closed.</source>
        <translation>Die Verbindung wurde geschlossen.</translation>
    </message>
    <message>
        <source>Unexpected reply from the service</source>
        <translation>Unerwartete Antwort des Dienstes</translation>
    </message>
    <message>
        <source>The reply holds no result code.</source>
        <translation>Die Antwort enthält keinen Ergebniscode.</translation>
    </message>
    <message>
        <source>Sending email failed</source>
        <translation>Senden der E-Mail fehlgeschlagen</translation>
    </message>
    <message>
        <source>Login already taken</source>
        <translation>Anmeldename bereits vergeben</translation>
    </message>
    <message>
        <source>Unknown Error (%1)</source>
        <translation>Unbekannter Fehler (%1)</translation>
    </message>
    <message>
        <source>Not Implemented</source>
        <translation>Nicht umgesetzt</translation>
    </message>
    <message>
        <source>Unknown user</source>
        <translation>Unbekannter Benutzer</translation>
    </message>
    <message>
        <source>Already exists</source>
        <translation>Existiert bereits</translation>
    </message>
    <message>
        <source>Already removed</source>
        <translation>Bereits entfernt</translation>
    </message>
    <message>
        <source>jsonExchange failed</source>
        <translation>Datenaustausch fehlgeschlagen</translation>
    </message>
</context>
<context>
    <name>DVNetOnlineContent</name>
    <message>
        <source>The list of online content could not be loaded (%1).</source>
        <translation>Die Liste der Online-Inhalte konnte nicht geladen werden (%1).</translation>
    </message>
    <message>
        <source>The device could not be registered to your account.</source>
        <translation>Das Gerät konnte nicht für Ihr Konto registriert werden.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Open local copy...</source>
        <translation>Lokale Kopie öffnen...</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Öffnen...</translation>
    </message>
    <message>
        <source>Open outdated local copy...</source>
        <translation>Veraltete lokale Kopie öffnen...</translation>
    </message>
    <message>
        <source>Delete local copy</source>
        <translation>Lokale Kopie löschen</translation>
    </message>
    <message>
        <source>Update and open...</source>
        <translation>Aktualisieren und öffnen...</translation>
    </message>
    <message>
        <source>Download and open...</source>
        <translation>Herunterladen und öffnen...</translation>
    </message>
    <message>
        <source>Request</source>
        <translation>Anfordern</translation>
    </message>
    <message>
        <source>Update firmware...</source>
        <translation>Firmware aktualisieren...</translation>
    </message>
    <message>
        <source>Open on the fly...</source>
        <translation>Direkt öffnen...</translation>
    </message>
    <message>
        <source>Show Error</source>
        <translation>Fehler anzeigen</translation>
    </message>
    <message>
        <source>The service sent no data.</source>
        <translation>Der Dienst hat keine Daten gesendet.</translation>
    </message>
    <message>
        <source>The data do not match their checksum; nothing was kept or opened.</source>
        <translation>Die Daten passen nicht zu ihrer Prüfsumme; nichts wurde gespeichert oder geöffnet.</translation>
    </message>
    <message>
        <source>The folder of local copies could not be changed: %1</source>
        <translation>Der Ordner der lokalen Kopien konnte nicht geändert werden: %1</translation>
    </message>
    <message>
        <source>The entry could not be requested.</source>
        <translation>Der Eintrag konnte nicht angefordert werden.</translation>
    </message>
    <message>
        <source>The download failed.</source>
        <translation>Der Download ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>The local copy could not be deleted.</source>
        <translation>Die lokale Kopie konnte nicht gelöscht werden.</translation>
    </message>
    <message>
        <source>The system names no folder for local copies.</source>
        <translation>Das System nennt keinen Ordner für lokale Kopien.</translation>
    </message>
    <message>
        <source>The local copy is gone or has been changed since the list was made; nothing was opened.</source>
        <translation>Die lokale Kopie fehlt oder wurde geändert, seit die Liste erstellt wurde; nichts wurde geöffnet.</translation>
    </message>
</context>
<context>
    <name>DVNetOnlineContentMinimized</name>
    <message>
        <source>Starting update...</source>
        <translation>Update wird gestartet...</translation>
    </message>
    <message>
        <source>Update in progress...</source>
        <translation>Update läuft...</translation>
    </message>
    <message>
        <source>Finished!</source>
        <translation>Fertig!</translation>
    </message>
    <message>
        <source>Error :-(</source>
        <translation>Fehler :-(</translation>
    </message>
    <message>
        <source>Please choose features and version!</source>
        <translation>Bitte wählen Sie Funktionen und Version!</translation>
    </message>
    <message>
        <source>
Status: </source>
        <translation>
Status: </translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Herunterladen</translation>
    </message>
    <message>
        <source>Flash to device</source>
        <translation>Auf Gerät flashen</translation>
    </message>
    <message>
        <source>The chosen firmware is no longer ready. Nothing was flashed; please choose again.</source>
        <translation>Die gewählte Firmware ist nicht mehr bereit. Es wurde nichts geflasht; bitte wählen Sie erneut.</translation>
    </message>
    <message>
        <source>The download failed. Nothing was flashed.</source>
        <translation>Der Download ist fehlgeschlagen. Es wurde nichts geflasht.</translation>
    </message>
    <message>
        <source>The download failed (%1). Nothing was flashed.</source>
        <translation>Der Download ist fehlgeschlagen (%1). Es wurde nichts geflasht.</translation>
    </message>
</context>
<context>
    <name>DVNetOnlineContentMinimizedWidget</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>This device is not registered! Firmware updates are not available. Please click the &lt;b&gt;Register&lt;/b&gt; button below to link the device to your account.</source>
        <translation>Dieses Gerät ist nicht registriert! Firmware-Updates sind nicht verfügbar. Bitte klicken Sie unten auf &lt;b&gt;Registrieren&lt;/b&gt;, um das Gerät mit Ihrem Konto zu verknüpfen.</translation>
    </message>
    <message>
        <source>Register</source>
        <translation>Registrieren</translation>
    </message>
    <message>
        <source>&lt;p&gt;Are you ready to update the device firmware?&lt;/p&gt;&lt;p&gt;Please note:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;When major version number changes all settings will be erased and you must perform the complete setup procedure before you can fly the model!&lt;/li&gt;&lt;li&gt;It is highly recommended to disconnect motor and servos for the update procedure as the output ports of the device will be disabled when the update is running!&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;p&gt;Sind Sie bereit, die Firmware des Geräts zu aktualisieren?&lt;/p&gt;&lt;p&gt;Bitte beachten Sie:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;Ändert sich die Hauptversionsnummer, werden alle Einstellungen gelöscht, und Sie müssen die vollständige Einrichtung durchführen, bevor Sie das Modell fliegen können!&lt;/li&gt;&lt;li&gt;Es wird dringend empfohlen, Motor und Servos für das Update abzuklemmen, da die Ausgänge des Geräts während des Updates abgeschaltet sind!&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Your device:</source>
        <translation>Ihr Gerät:</translation>
    </message>
    <message>
        <source>Features:</source>
        <translation>Funktionen:</translation>
    </message>
    <message>
        <source>Telemetry</source>
        <translation>Telemetrie</translation>
    </message>
    <message>
        <source>Governor</source>
        <translation>Drehzahlregler</translation>
    </message>
    <message>
        <source>Rescue/Banks</source>
        <translation>Rettung/Bänke</translation>
    </message>
    <message>
        <source>Tail motor</source>
        <translation>Heckmotor</translation>
    </message>
    <message>
        <source>Heli special</source>
        <translation>Heli spezial</translation>
    </message>
    <message>
        <source>Beta</source>
        <translation>Beta</translation>
    </message>
    <message>
        <source>Flash to device</source>
        <translation>Auf Gerät flashen</translation>
    </message>
    <message>
        <source>Update in progress...</source>
        <translation>Update läuft...</translation>
    </message>
    <message>
        <source>This device is associated with another user account. Only this user is authorized to request updates. Please press the button to request registration for your account. Processing can take a few hours.</source>
        <translation>Dieses Gerät ist einem anderen Benutzerkonto zugeordnet. Nur dieser Benutzer darf Updates anfordern. Bitte drücken Sie die Schaltfläche, um die Registrierung für Ihr Konto zu beantragen. Die Bearbeitung kann einige Stunden dauern.</translation>
    </message>
    <message>
        <source>This device is associated with another user account. You have requested registration for your account. Please wait until registration process has finished. This can take a few hours. Thanks for your patience!</source>
        <translation>Dieses Gerät ist einem anderen Benutzerkonto zugeordnet. Sie haben die Registrierung für Ihr Konto beantragt. Bitte warten Sie, bis die Registrierung abgeschlossen ist. Das kann einige Stunden dauern. Vielen Dank für Ihre Geduld!</translation>
    </message>
    <message>
        <source>&lt;p&gt;Firmware updates are not available for this device. Please contact the TORQEN service team if you need assistance.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Für dieses Gerät sind keine Firmware-Updates verfügbar. Bitte wenden Sie sich an das TORQEN-Serviceteam, wenn Sie Hilfe benötigen.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>DVNetUser</name>
    <message>
        <source>--</source>
        <translation>--</translation>
    </message>
</context>
<context>
    <name>DVNetUserList</name>
    <message>
        <source>Login</source>
        <translation>Anmeldename</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Roles</source>
        <translation>Rollen</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Geändert</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Erstellt</translation>
    </message>
</context>
<context>
    <name>DeviceRegistrationWidget</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Error:</source>
        <translation>Fehler:</translation>
    </message>
    <message>
        <source>An unknown error occured while checking your device&apos;s registration status. Please check again later.</source>
        <translation>Beim Prüfen der Registrierung Ihres Geräts ist ein unbekannter Fehler aufgetreten. Bitte versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source>Information:</source>
        <translation>Information:</translation>
    </message>
    <message>
        <source>This device is registered to your dorvane Network account.</source>
        <translation>Dieses Gerät ist für Ihr dorvane-Network-Konto registriert.</translation>
    </message>
    <message>
        <source>Important advice:</source>
        <translation>Wichtiger Hinweis:</translation>
    </message>
    <message>
        <source>Register Device</source>
        <translation>Gerät registrieren</translation>
    </message>
    <message>
        <source>This device is not registered to your dorvane Network account yet, thus online content options might be limited.
Do you want to register this device?</source>
        <translation>Dieses Gerät ist noch nicht für Ihr dorvane-Network-Konto registriert, daher sind Online-Inhalte möglicherweise eingeschränkt.
Möchten Sie dieses Gerät registrieren?</translation>
    </message>
    <message>
        <source>Important information:</source>
        <translation>Wichtige Information:</translation>
    </message>
    <message>
        <source>This device is registered to another dorvane Network user account.&lt;br/&gt;If this is your device please contact &lt;a href=&quot;mailto:support@dorvane.net?subject=Move%20registration%20SN%3A%20&quot;&gt;support@dorvane.net&lt;/a&gt; to move registration.</source>
        <translation>Dieses Gerät ist für ein anderes dorvane-Network-Benutzerkonto registriert.&lt;br/&gt;Wenn es Ihr Gerät ist, wenden Sie sich bitte an &lt;a href=&quot;mailto:support@dorvane.net?subject=Move%20registration%20SN%3A%20&quot;&gt;support@dorvane.net&lt;/a&gt;, um die Registrierung zu übertragen.</translation>
    </message>
</context>
<context>
    <name>DeviceTypeView</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>UID Descriptor</source>
        <translation>UID-Beschreibung</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Erstellt</translation>
    </message>
</context>
<context>
    <name>DvnFpBatchList</name>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Vendor ID</source>
        <translation>Hersteller-ID</translation>
    </message>
</context>
<context>
    <name>DvnFpDataList</name>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Device Type</source>
        <translation>Gerätetyp</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Programming Mode</source>
        <translation>Programmiermodus</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Erstellt</translation>
    </message>
    <message>
        <source>Last Modification</source>
        <translation>Letzte Änderung</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>Funktionen</translation>
    </message>
</context>
<context>
    <name>DvnFpVendorList</name>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Vendor</source>
        <translation>Hersteller</translation>
    </message>
</context>
<context>
    <name>FPDataSelectorWidget</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Connection Warning:</source>
        <translation>Verbindungswarnung:</translation>
    </message>
    <message>
        <source>You are not logged into the dorvane Network.</source>
        <translation>Sie sind nicht im dorvane Network angemeldet.</translation>
    </message>
    <message>
        <source>This Factory Programming Data is available for your Device Type:</source>
        <translation>Diese Werksprogrammierdaten sind für Ihren Gerätetyp verfügbar:</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
</context>
<context>
    <name>LogonDialog</name>
    <message>
        <source>Error Message</source>
        <translation>Fehlermeldung</translation>
    </message>
    <message>
        <source>Server Message</source>
        <translation>Servermeldung</translation>
    </message>
    <message>
        <source>Connection Error</source>
        <translation>Verbindungsfehler</translation>
    </message>
    <message>
        <source>Sorry,

but you are not connected to the dorvane Network.
Please try again later.</source>
        <translation>Entschuldigung,

aber Sie sind nicht mit dem dorvane Network verbunden.
Bitte versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source>User logged in</source>
        <translation>Benutzer angemeldet</translation>
    </message>
    <message>
        <source>User logged out</source>
        <translation>Benutzer abgemeldet</translation>
    </message>
    <message>
        <source>Authentication failed! Wrong password or user not activated.</source>
        <translation>Anmeldung fehlgeschlagen! Falsches Passwort oder Benutzer nicht aktiviert.</translation>
    </message>
    <message>
        <source>Password Recovery started. Please check your mails.</source>
        <translation>Passwort-Wiederherstellung gestartet. Bitte prüfen Sie Ihre E-Mails.</translation>
    </message>
    <message>
        <source>Password Recovery started, but sending mail failed. Please contact support.</source>
        <translation>Passwort-Wiederherstellung gestartet, aber der Mailversand ist fehlgeschlagen. Bitte wenden Sie sich an den Support.</translation>
    </message>
    <message>
        <source>Password Recovery failed (%1). Please contact support.</source>
        <translation>Passwort-Wiederherstellung fehlgeschlagen (%1). Bitte wenden Sie sich an den Support.</translation>
    </message>
    <message>
        <source>The passwords don&apos;t match.</source>
        <translation>Die Passwörter stimmen nicht überein.</translation>
    </message>
    <message>
        <source>Your password is too short.</source>
        <translation>Ihr Passwort ist zu kurz.</translation>
    </message>
    <message>
        <source>You are not logged in.</source>
        <translation>Sie sind nicht angemeldet.</translation>
    </message>
    <message>
        <source>Your current password could not be checked (%1).</source>
        <translation>Ihr aktuelles Passwort konnte nicht geprüft werden (%1).</translation>
    </message>
    <message>
        <source>Your current password is not correct.</source>
        <translation>Ihr aktuelles Passwort ist nicht korrekt.</translation>
    </message>
    <message>
        <source>Password changed successfully.</source>
        <translation>Passwort erfolgreich geändert.</translation>
    </message>
    <message>
        <source>Changing Password failed (%1). Please contact support.</source>
        <translation>Passwortänderung fehlgeschlagen (%1). Bitte wenden Sie sich an den Support.</translation>
    </message>
    <message>
        <source>Please enter a valid eMail address as Login.</source>
        <translation>Bitte geben Sie eine gültige E-Mail-Adresse als Login ein.</translation>
    </message>
    <message>
        <source>Account created. Please check your mails to activate!</source>
        <translation>Konto erstellt. Bitte prüfen Sie Ihre E-Mails, um es zu aktivieren!</translation>
    </message>
    <message>
        <source>Account created, but sending mail failed. Please contact support.</source>
        <translation>Konto erstellt, aber der Mailversand ist fehlgeschlagen. Bitte wenden Sie sich an den Support.</translation>
    </message>
    <message>
        <source>This login is already in use.</source>
        <translation>Dieser Login wird bereits verwendet.</translation>
    </message>
    <message>
        <source>Account creation failed (%1). Please contact support.</source>
        <translation>Kontoerstellung fehlgeschlagen (%1). Bitte wenden Sie sich an den Support.</translation>
    </message>
</context>
<context>
    <name>LogonDlg</name>
    <message>
        <source>dorvane Network Login</source>
        <translation>dorvane Network – Anmeldung</translation>
    </message>
    <message>
        <source>Client:</source>
        <translation>Client:</translation>
    </message>
    <message>
        <source>Client Version</source>
        <translation>Client-Version</translation>
    </message>
    <message>
        <source>Driver:</source>
        <translation>Treiber:</translation>
    </message>
    <message>
        <source>Driver Version</source>
        <translation>Treiberversion</translation>
    </message>
    <message>
        <source>Server:</source>
        <translation>Server:</translation>
    </message>
    <message>
        <source>Server Version</source>
        <translation>Serverversion</translation>
    </message>
    <message>
        <source>Login Status</source>
        <translation>Anmeldestatus</translation>
    </message>
    <message>
        <source>Current User:</source>
        <translation>Aktueller Benutzer:</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Abmelden</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Login Message</source>
        <translation>Anmeldemeldung</translation>
    </message>
    <message>
        <source>Recover Password</source>
        <translation>Passwort wiederherstellen</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Passwort ändern</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>Aktuelles Passwort</translation>
    </message>
    <message>
        <source>New Password</source>
        <translation>Neues Passwort</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Change Password Message</source>
        <translation>Meldung zur Passwortänderung</translation>
    </message>
    <message>
        <source>Create New Account</source>
        <translation>Neues Konto erstellen</translation>
    </message>
    <message>
        <source>Create New Account Message</source>
        <translation>Meldung zur Kontoerstellung</translation>
    </message>
    <message>
        <source>Create Account</source>
        <translation>Konto erstellen</translation>
    </message>
    <message>
        <source>Legal Information</source>
        <translation>Rechtliche Hinweise</translation>
    </message>
    <message>
        <source>General Terms and Conditions</source>
        <translation>Allgemeine Geschäftsbedingungen</translation>
    </message>
    <message>
        <source>Clear entries</source>
        <translation>Einträge löschen</translation>
    </message>
    <message>
        <source>Login</source>
        <comment>field label</comment>
        <translation>Login-Name</translation>
    </message>
</context>
<context>
    <name>OnlineContentWidget</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Connection Warning:</source>
        <translation>Verbindungswarnung:</translation>
    </message>
    <message>
        <source>You are not logged into the dorvane Network.</source>
        <translation>Sie sind nicht im dorvane Network angemeldet.</translation>
    </message>
    <message>
        <source>Create your dorvane Network account today and get instant access to available online content like manuals, firmware updates and much more.
If you already have a dorvane Network account login now. </source>
        <translation>Erstellen Sie noch heute Ihr dorvane-Network-Konto und erhalten Sie sofort Zugang zu Online-Inhalten wie Anleitungen, Firmware-Updates und vielem mehr.
Wenn Sie bereits ein dorvane-Network-Konto haben, melden Sie sich jetzt an. </translation>
    </message>
    <message>
        <source>This content is available for your device:</source>
        <translation>Diese Inhalte sind für Ihr Gerät verfügbar:</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Prices include VAT</source>
        <translation>Preise inkl. MwSt.</translation>
    </message>
</context>
</TS>
