<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>VelkorAccessibleNames</name>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Nächste Seite</translation>
    </message>
    <message>
        <source>Decrease</source>
        <translation>Verringern</translation>
    </message>
    <message>
        <source>Increase</source>
        <translation>Erhöhen</translation>
    </message>
    <message>
        <source>Switch view</source>
        <translation>Ansicht wechseln</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
</context>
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
        <source>The device confirmed %1 of %2 values before the transfer failed: %3.
Check the connection and load the settings again.</source>
        <translation>Das Gerät hat %1 von %2 Werten bestätigt, bevor die Übertragung fehlschlug: %3.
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
        <source>The description is too long: it has %1 characters, and a restore point holds at most %2. The restore point keeps its old description.</source>
        <translation>Die Beschreibung ist zu lang: Sie hat %1 Zeichen, ein Wiederherstellungspunkt fasst höchstens %2. Der Wiederherstellungspunkt behält seine bisherige Beschreibung.</translation>
    </message>
    <message>
        <source>Settings skipped</source>
        <translation>Einstellungen übersprungen</translation>
    </message>
    <message>
        <source>%1 of %2 settings were not written: the device does not know them or their values are out of range.</source>
        <translation>%1 von %2 Einstellungen wurden nicht geschrieben: Das Gerät kennt sie nicht oder ihre Werte liegen außerhalb des zulässigen Bereichs.</translation>
    </message>
    <message>
        <source>The device confirmed %1 of %2 values and kept its own value for these settings:
%3
Check them before the next flight.</source>
        <translation>Das Gerät hat %1 von %2 Werten bestätigt und für diese Einstellungen seinen eigenen Wert behalten:
%3
Prüfen Sie sie vor dem nächsten Flug.</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>und %1 weitere</translation>
    </message>
    <message>
        <source>It kept its own value for: %1</source>
        <translation>Es hat seinen eigenen Wert behalten für: %1</translation>
    </message>
    <message>
        <source>The device did not perform the reset; its settings are unchanged.</source>
        <translation>Das Gerät hat das Zurücksetzen nicht ausgeführt; seine Einstellungen sind unverändert.</translation>
    </message>
</context>
<context>
    <name>VelkorCredentialStore</name>
    <message>
        <source>The credential store is not available.</source>
        <translation>Der Anmeldedatenspeicher ist nicht verfügbar.</translation>
    </message>
    <message>
        <source>No password is saved for this account.</source>
        <translation>Für dieses Konto ist kein Passwort gespeichert.</translation>
    </message>
    <message>
        <source>No account name was given.</source>
        <translation>Es wurde kein Kontoname angegeben.</translation>
    </message>
</context>
<context>
    <name>VelkorDevice</name>
    <message>
        <source>The firmware update failed before it was complete. Connect the controller again: if its firmware is incomplete, it opens in recovery mode, from which the firmware can be flashed again.</source>
        <translation>Das Firmware-Update ist fehlgeschlagen, bevor es abgeschlossen war. Verbinden Sie den Controller erneut: Ist seine Firmware unvollständig, startet er im Wiederherstellungsmodus, aus dem die Firmware erneut geschrieben werden kann.</translation>
    </message>
    <message>
        <source>The last change did not reach the controller, or the controller did not confirm it. Connect again and check the setting before the next flight.</source>
        <translation>Die letzte Änderung hat den Controller nicht erreicht, oder der Controller hat sie nicht bestätigt. Verbinden Sie ihn erneut und prüfen Sie die Einstellung vor dem nächsten Flug.</translation>
    </message>
    <message>
        <source>The last %1 changes did not reach the controller, or the controller did not confirm them. Connect again and check the settings before the next flight.</source>
        <translation>Die letzten %1 Änderungen haben den Controller nicht erreicht, oder der Controller hat sie nicht bestätigt. Verbinden Sie ihn erneut und prüfen Sie die Einstellungen vor dem nächsten Flug.</translation>
    </message>
    <message>
        <source>The factory reset did not reach the controller, or the controller did not confirm it. Connect again and reset the controller once more.</source>
        <translation>Das Zurücksetzen auf Werkseinstellungen hat den Controller nicht erreicht, oder der Controller hat es nicht bestätigt. Verbinden Sie ihn erneut und setzen Sie ihn noch einmal zurück.</translation>
    </message>
    <message>
        <source>the connection to the controller was lost</source>
        <translation>die Verbindung zum Controller ging verloren</translation>
    </message>
    <message>
        <source>the connection to the controller was closed</source>
        <translation>die Verbindung zum Controller wurde getrennt</translation>
    </message>
    <message>
        <source>the controller&apos;s answer did not fit the request</source>
        <translation>die Antwort des Controllers passte nicht zur Anfrage</translation>
    </message>
</context>
<context>
    <name>VelkorParameterBinding</name>
    <message>
        <source>Value refused</source>
        <translation>Wert abgelehnt</translation>
    </message>
    <message>
        <source>The controller did not accept the new setting. The page shows the setting the controller keeps.</source>
        <translation>Der Controller hat die neue Einstellung nicht übernommen. Die Seite zeigt die Einstellung, die der Controller behält.</translation>
    </message>
</context>
<context>
    <name>VelkorRecoveryView</name>
    <message>
        <source>ZR5400Recovery</source>
        <translation>ZR5400Recovery</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Hardware</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Seriennummer</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;b&gt;&lt;p style=&quot;color: red&quot;&gt;Ooops, something went wrong here!&lt;/p&gt;&lt;/b&gt;This device seems to be stuck in flash mode. If this is the first time you see this, please restart. Maybe it will start over in normal operation again. Otherwise click the button below to boot into recovery mode and flash a new firmware to the device in the next step!&lt;/html&gt; </source>
        <translation>&lt;html&gt;&lt;b&gt;&lt;p style=&quot;color: red&quot;&gt;Hoppla, hier ist etwas schiefgelaufen!&lt;/p&gt;&lt;/b&gt;Dieses Gerät scheint im Flash-Modus festzustecken. Wenn Sie das zum ersten Mal sehen, starten Sie es bitte neu. Vielleicht startet es dann wieder normal. Andernfalls klicken Sie auf die Schaltfläche unten, um in den Wiederherstellungsmodus zu starten und im nächsten Schritt eine neue Firmware auf das Gerät zu schreiben!&lt;/html&gt; </translation>
    </message>
    <message>
        <source>Start recovery</source>
        <translation>Neu flashen</translation>
    </message>
    <message>
        <source>Please wait, recovery mode will start soon...</source>
        <translation>Bitte warten, der Wiederherstellungsmodus startet gleich...</translation>
    </message>
</context>
<context>
    <name>VelkorUpdateView</name>
    <message>
        <source>dvNetwork Login</source>
        <translation>dvNetwork-Anmeldung</translation>
    </message>
    <message>
        <source>Login (Email)</source>
        <translation>Login (E-Mail)</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Save password</source>
        <translation>Passwort speichern</translation>
    </message>
    <message>
        <source>Forgot password?</source>
        <translation>Passwort vergessen?</translation>
    </message>
    <message>
        <source>Sign In</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>Create Account</source>
        <translation>Konto erstellen</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>&lt;p&gt;Log on to the dorvane Network to reach online content and firmware updates for your device. An internet connection is needed.&lt;/p&gt;&lt;p&gt;If you have no account yet, create one with the &quot;Create account&quot; button. We only ask for a valid e-mail address, for verification; no personal data is collected.&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;https://wiki.dorvane.net/index.php/VelkorM:dvNetwork/en?setlang=en&quot;&gt;Online manual&lt;/a&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;Melden Sie sich beim dorvane Network an, um Online-Inhalte und Firmware-Updates für Ihr Gerät zu erhalten. Eine Internetverbindung wird benötigt.&lt;/p&gt;&lt;p&gt;Wenn Sie noch kein Konto haben, erstellen Sie eines mit der Schaltfläche „Konto erstellen“. Wir fragen nur nach einer gültigen E-Mail-Adresse zur Bestätigung; es werden keine persönlichen Daten erhoben.&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;https://wiki.dorvane.net/index.php/VelkorM:dvNetwork/en?setlang=en&quot;&gt;Online-Handbuch&lt;/a&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Recover your Password</source>
        <translation>Passwort wiederherstellen</translation>
    </message>
    <message>
        <source>Login (eMail)</source>
        <translation>Login (E-Mail)</translation>
    </message>
    <message>
        <source>Start Password Recovery</source>
        <translation>Passwortwiederherstellung starten</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Change password</source>
        <translation>Passwort ändern</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>Aktuelles Passwort</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>Neues Passwort</translation>
    </message>
    <message>
        <source>Confirm password</source>
        <translation>Passwort bestätigen</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Delete account</source>
        <translation>Konto löschen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Create a new Account</source>
        <translation>Neues Konto erstellen</translation>
    </message>
    <message>
        <source>Confirm Password</source>
        <translation>Passwort bestätigen</translation>
    </message>
    <message>
        <source>Sign Up</source>
        <translation>Registrieren</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Konto</translation>
    </message>
    <message>
        <source>Firmware update</source>
        <translation>Firmware-Update</translation>
    </message>
    <message>
        <source>&lt;p&gt;Choose the latest firmware file below. Switch additional features on or off if needed and request the file from the server. After a few seconds it is ready for download and can be flashed to your device.&lt;/p&gt;&lt;p&gt;Some features may not be available for your device.&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;https://wiki.dorvane.net/index.php/VelkorM:dvNetwork/en?setlang=en&quot;&gt;Online manual&lt;/a&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;Wählen Sie unten die neueste Firmware-Datei. Schalten Sie bei Bedarf zusätzliche Funktionen ein oder aus und fordern Sie die Datei vom Server an. Nach wenigen Sekunden steht sie zum Herunterladen bereit und kann auf Ihr Gerät geflasht werden.&lt;/p&gt;&lt;p&gt;Manche Funktionen sind für Ihr Gerät eventuell nicht verfügbar.&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;https://wiki.dorvane.net/index.php/VelkorM:dvNetwork/en?setlang=en&quot;&gt;Online-Handbuch&lt;/a&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>The dorvane Network is operated by</source>
        <translation>Das dorvane Network wird betrieben von</translation>
    </message>
    <message>
        <source>Terms and Conditions</source>
        <translation>Allgemeine Geschäftsbedingungen</translation>
    </message>
    <message>
        <source>Your account will be deleted from the dorvane Network with all its data according to our privacy policy. Afterwards no updates can be requested for your devices, and a new owner of one of your devices must request a device transfer.

Do you really want to delete the account?</source>
        <translation>Ihr Konto wird gemäß unserer Datenschutzerklärung mit allen Daten aus dem dorvane Network gelöscht. Danach können für Ihre Geräte keine Updates mehr angefordert werden, und ein neuer Besitzer eines Ihrer Geräte muss eine Geräteübertragung beantragen.

Möchten Sie das Konto wirklich löschen?</translation>
    </message>
    <message>
        <source>Password not saved</source>
        <translation>Passwort nicht gespeichert</translation>
    </message>
    <message>
        <source>The saved password could not be moved into the system&apos;s credential store (%1). It has been removed; please enter it again.</source>
        <translation>Das gespeicherte Passwort konnte nicht in den Anmeldedatenspeicher des Systems übertragen werden (%1). Es wurde entfernt; bitte geben Sie es erneut ein.</translation>
    </message>
    <message>
        <source>Your password could not be saved because no credential store is available (%1). Please enter it again next time.</source>
        <translation>Ihr Passwort konnte nicht gespeichert werden, da kein Anmeldedatenspeicher verfügbar ist (%1). Bitte geben Sie es beim nächsten Mal erneut ein.</translation>
    </message>
    <message>
        <source>Authentication failed</source>
        <translation>Anmeldung fehlgeschlagen</translation>
    </message>
    <message>
        <source>Could not connect to server!</source>
        <translation>Keine Verbindung zum Server möglich!</translation>
    </message>
    <message>
        <source>Wrong username or password or account not activated!</source>
        <translation>Falscher Benutzername oder falsches Passwort oder Konto nicht aktiviert!</translation>
    </message>
    <message>
        <source>Invalid Login</source>
        <translation>Ungültiger Login</translation>
    </message>
    <message>
        <source>Please enter a valid eMail address.</source>
        <translation>Bitte geben Sie eine gültige E-Mail-Adresse ein.</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Erfolg</translation>
    </message>
    <message>
        <source>Password Recovery started. Please check your eMails.</source>
        <translation>Die Passwortwiederherstellung wurde gestartet. Bitte prüfen Sie Ihre E-Mails.</translation>
    </message>
    <message>
        <source>Failure</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Password Recovery started, but sending eMail failed. Please contact support.</source>
        <translation>Die Passwortwiederherstellung wurde gestartet, aber der E-Mail-Versand ist fehlgeschlagen. Bitte wenden Sie sich an den Support.</translation>
    </message>
    <message>
        <source>Password Recovery failed with error %1. Please contact support.</source>
        <translation>Die Passwortwiederherstellung ist mit Fehler %1 fehlgeschlagen. Bitte wenden Sie sich an den Support.</translation>
    </message>
    <message>
        <source>Password failure</source>
        <translation>Passwortfehler</translation>
    </message>
    <message>
        <source>The passwords don&apos;t match.</source>
        <translation>Die Passwörter stimmen nicht überein.</translation>
    </message>
    <message>
        <source>Insecure password</source>
        <translation>Unsicheres Passwort</translation>
    </message>
    <message>
        <source>Your password is too short.</source>
        <translation>Ihr Passwort ist zu kurz.</translation>
    </message>
    <message>
        <source>Not allowed</source>
        <translation>Nicht erlaubt</translation>
    </message>
    <message>
        <source>Please don&apos;t use the &apos;&amp;&apos; symbol.</source>
        <translation>Bitte verwenden Sie nicht das Zeichen &apos;&amp;&apos;.</translation>
    </message>
    <message>
        <source>Account created</source>
        <translation>Konto erstellt</translation>
    </message>
    <message>
        <source>the account was created successfully. Please check your eMails.</source>
        <translation>das Konto wurde erfolgreich erstellt. Bitte prüfen Sie Ihre E-Mails.</translation>
    </message>
    <message>
        <source>The account was created, but sending mail failed. Please contact support.</source>
        <translation>Das Konto wurde erstellt, aber der E-Mail-Versand ist fehlgeschlagen. Bitte wenden Sie sich an den Support.</translation>
    </message>
    <message>
        <source>This login is already in use.</source>
        <translation>Dieser Login wird bereits verwendet.</translation>
    </message>
    <message>
        <source>Account creation failed with error %1. Please contact support.</source>
        <translation>Die Kontoerstellung ist mit Fehler %1 fehlgeschlagen. Bitte wenden Sie sich an den Support.</translation>
    </message>
    <message>
        <source>The new passwords don&apos;t match.</source>
        <translation>Die neuen Passwörter stimmen nicht überein.</translation>
    </message>
    <message>
        <source>You are not signed in.</source>
        <translation>Sie sind nicht angemeldet.</translation>
    </message>
    <message>
        <source>Your current password is not correct.</source>
        <translation>Ihr aktuelles Passwort ist nicht korrekt.</translation>
    </message>
    <message>
        <source>Password changed</source>
        <translation>Passwort geändert</translation>
    </message>
    <message>
        <source>You password was changed successfully.</source>
        <translation>Ihr Passwort wurde erfolgreich geändert.</translation>
    </message>
    <message>
        <source>Change password failed with error %1. Please contact support.</source>
        <translation>Die Passwortänderung ist mit Fehler %1 fehlgeschlagen. Bitte wenden Sie sich an den Support.</translation>
    </message>
    <message>
        <source>Really sure?</source>
        <translation>Wirklich sicher?</translation>
    </message>
    <message>
        <source>Do it!</source>
        <translation>Ausführen!</translation>
    </message>
    <message>
        <source>Not logged in</source>
        <translation>Nicht angemeldet</translation>
    </message>
    <message>
        <source>Connection Error</source>
        <translation>Verbindungsfehler</translation>
    </message>
    <message>
        <source>Sorry,

but you are not connected to the dorvane Network.
Please make sure you have a connection to the internet.</source>
        <translation>Entschuldigung,

aber Sie sind nicht mit dem dorvane Network verbunden.
Bitte stellen Sie sicher, dass Sie eine Verbindung zum Internet haben.</translation>
    </message>
    <message>
        <source>Error Message</source>
        <translation>Fehlermeldung</translation>
    </message>
    <message>
        <source>Server Message</source>
        <translation>Servermeldung</translation>
    </message>
    <message>
        <source>Connectivity Problem</source>
        <translation>Verbindungsproblem</translation>
    </message>
    <message>
        <source>We are so sorry,

but a connection to the dorvane Network could not be established.
Check your internet connection and any program which could limit your connectivity or try again later.

If the problem persists contact</source>
        <translation>Es tut uns sehr leid,

aber es konnte keine Verbindung zum dorvane Network hergestellt werden.
Prüfen Sie Ihre Internetverbindung und alle Programme, die Ihre Verbindung einschränken könnten, oder versuchen Sie es später erneut.

Wenn das Problem weiterhin besteht, wenden Sie sich an</translation>
    </message>
    <message>
        <source>No device is connected. Nothing was flashed.</source>
        <translation>Es ist kein Gerät verbunden. Es wurde nichts geflasht.</translation>
    </message>
    <message>
        <source>The downloaded file is not a valid firmware update file. Nothing was flashed.</source>
        <translation>Die heruntergeladene Datei ist keine gültige Firmware-Update-Datei. Es wurde nichts geflasht.</translation>
    </message>
    <message>
        <source>The downloaded firmware update file holds no firmware. Nothing was flashed.</source>
        <translation>Die heruntergeladene Firmware-Update-Datei enthält keine Firmware. Es wurde nichts geflasht.</translation>
    </message>
    <message>
        <source>The downloaded firmware update file is truncated. Nothing was flashed.</source>
        <translation>Die heruntergeladene Firmware-Update-Datei ist unvollständig. Es wurde nichts geflasht.</translation>
    </message>
    <message>
        <source>The downloaded firmware is made for other hardware (%1). Nothing was flashed.</source>
        <translation>Die heruntergeladene Firmware ist für andere Hardware bestimmt (%1). Es wurde nichts geflasht.</translation>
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
