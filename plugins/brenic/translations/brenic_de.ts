<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>BrenicPlugin</name>
    <message>
        <source>Configures the flybarless controllers of the PELLAR VANTRO generation.</source>
        <translation>Richtet die Flybarless-Steuerungen der Generation PELLAR VANTRO ein.</translation>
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
        <translation>Drehzahlregler</translation>
    </message>
    <message>
        <source>Rescue, Banks</source>
        <translation>Rettung, Bänke</translation>
    </message>
    <message>
        <source>Telemetry</source>
        <translation>Telemetrie</translation>
    </message>
    <message>
        <source>Beta</source>
        <translation>Beta</translation>
    </message>
</context>
<context>
    <name>Brenicv54App</name>
    <message>
        <source>Rescue, Bankswitch</source>
        <translation>Rettung, Bankumschaltung</translation>
    </message>
    <message>
        <source>Telemetry</source>
        <translation>Telemetrie</translation>
    </message>
    <message>
        <source>Tailmotor</source>
        <translation>Heckmotor</translation>
    </message>
    <message>
        <source>Beta</source>
        <translation>Beta</translation>
    </message>
    <message>
        <source>Control setup</source>
        <translation>Steuerung einrichten</translation>
    </message>
    <message>
        <source>Basic heli setup</source>
        <translation>Grundeinstellung Heli</translation>
    </message>
    <message>
        <source>Parameter setup</source>
        <translation>Parameter einstellen</translation>
    </message>
    <message>
        <source>Governor setup</source>
        <translation>Drehzahlregler einrichten</translation>
    </message>
    <message>
        <source>Backup and Presets</source>
        <translation>Sicherung und Vorlagen</translation>
    </message>
    <message>
        <source>Analyzation</source>
        <translation>Analyse</translation>
    </message>
</context>
<context>
    <name>Brenicv54ReceiverSetupWidget</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Receiver type setup</source>
        <translation>Empfängertyp einrichten</translation>
    </message>
    <message>
        <source>Signal input type</source>
        <translation>Signaleingang</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Telemetry</source>
        <translation>Telemetrie</translation>
    </message>
    <message>
        <source>FailSafe</source>
        <translation>FailSafe</translation>
    </message>
    <message>
        <source>Function/receiver channels</source>
        <translation>Funktion/Empfängerkanal</translation>
    </message>
    <message>
        <source>Collective</source>
        <translation>Pitch</translation>
    </message>
    <message>
        <source>Aileron</source>
        <translation>Roll</translation>
    </message>
    <message>
        <source>Elevator</source>
        <translation>Nick</translation>
    </message>
    <message>
        <source>Rudder</source>
        <translation>Heck</translation>
    </message>
    <message>
        <source>Gyro</source>
        <translation>Kreisel</translation>
    </message>
    <message>
        <source>Throttle</source>
        <translation>Gas</translation>
    </message>
    <message>
        <source>Aux</source>
        <translation>Aux</translation>
    </message>
    <message>
        <source>Governor</source>
        <translation>Drehzahlregler</translation>
    </message>
    <message>
        <source>Rescue</source>
        <translation>Rettung</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;span style=&quot; font-size:13pt;&quot;&gt;PELLAR VANTRO works with almost any radio system on the market: with several digital signal protocols as well as with conventional PPM signals.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:13pt;&quot;&gt;&lt;b&gt;1.&lt;/b&gt; When the receiver is connected and working, click &lt;b&gt;Scan&lt;/b&gt; to start the detection.&lt;br/&gt;&lt;b&gt;2.&lt;/b&gt; Then keep the default function order or assign the channels to the control functions.&lt;br/&gt;&lt;b&gt;3.&lt;/b&gt; Set up the telemetry system (if available).&lt;br/&gt;&lt;b&gt;4.&lt;/b&gt; Set the failsafe position.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:13pt;&quot;&gt;More in the &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:BrenicFblV52:ReceiverType/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/span&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;span style=&quot; font-size:13pt;&quot;&gt;PELLAR VANTRO arbeitet mit fast jeder Fernsteuerung am Markt: mit mehreren digitalen Signalprotokollen wie auch mit herkömmlichen PPM-Signalen.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:13pt;&quot;&gt;&lt;b&gt;1.&lt;/b&gt; Wenn der Empfänger angeschlossen ist und arbeitet, klicken Sie &lt;b&gt;Suchen&lt;/b&gt;, um die Erkennung zu starten.&lt;br/&gt;&lt;b&gt;2.&lt;/b&gt; Behalten Sie dann die Standardreihenfolge der Funktionen oder ordnen Sie die Kanäle den Steuerfunktionen zu.&lt;br/&gt;&lt;b&gt;3.&lt;/b&gt; Richten Sie das Telemetriesystem ein (falls vorhanden).&lt;br/&gt;&lt;b&gt;4.&lt;/b&gt; Setzen Sie die Failsafe-Position.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:13pt;&quot;&gt;Mehr im &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:BrenicFblV52:ReceiverType/de?setlang=de&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online-Handbuch&lt;/span&gt;&lt;/a&gt;.&lt;/span&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Scan successful!&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Do you want to teach the control functions now or load the default function assignment as shown below?&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Suche erfolgreich!&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Möchten Sie die Steuerfunktionen jetzt anlernen oder die unten gezeigte Standard-Funktionszuordnung laden?&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Teach</source>
        <translation>Anlernen</translation>
    </message>
    <message>
        <source>Use default</source>
        <translation>Standard nutzen</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Function assignment&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Move the matching stick for each control function. PELLAR VANTRO detects the movement and goes on to the next item. Some functions can be skipped.&lt;/p&gt;&lt;p&gt;NOTE: Move the stick on the radio one channel at a time, otherwise the channel detection fails.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Funktionszuordnung&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Bewegen Sie für jede Steuerfunktion den passenden Knüppel. PELLAR VANTRO erkennt die Bewegung und geht zum nächsten Punkt weiter. Einige Funktionen können übersprungen werden.&lt;/p&gt;&lt;p&gt;HINWEIS: Bewegen Sie am Sender immer nur einen Kanal auf einmal, sonst schlägt die Kanalerkennung fehl.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Current function assignment</source>
        <translation>Aktuelle Funktionszuordnung</translation>
    </message>
    <message>
        <source>Aux (CH6)</source>
        <translation>Aux (K6)</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Überspringen</translation>
    </message>
    <message>
        <source>ZezeduzoRaverov</source>
        <translation>ZezeduzoRaverov</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Telemetry input&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Please set up the telemetry system and push &lt;b&gt;Done&lt;/b&gt; when finished.&lt;/p&gt;&lt;p&gt;&lt;b&gt;NOTE:&lt;/b&gt; The telemetry input line must be connected to port AIL/CH5, the ESC control line at ELE/DI1!&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Telemetrieeingang&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Bitte richten Sie das Telemetriesystem ein und drücken Sie &lt;b&gt;Fertig&lt;/b&gt;, wenn Sie fertig sind.&lt;/p&gt;&lt;p&gt;&lt;b&gt;HINWEIS:&lt;/b&gt; Die Telemetrie-Eingangsleitung muss am Port AIL/CH5 angeschlossen sein, die Steuerleitung des Reglers an ELE/DI1!&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>ESC type</source>
        <translation>Reglertyp</translation>
    </message>
    <message>
        <source>no telemetry or rpm signal</source>
        <translation>keine Telemetrie oder Drehzahlsignal</translation>
    </message>
    <message>
        <source>Capacity correction</source>
        <translation>Kapazitätskorrektur</translation>
    </message>
    <message>
        <source>Teach throttle failsafe position now?</source>
        <translation>Gas-Failsafe-Position jetzt anlernen?</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;WARNING!&lt;/b&gt; The throttle output becomes active while the failsafe position is taught. On electric helicopters remove the motor from the main gear and keep out of reach of the motor, as it may start to run.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;WARNUNG!&lt;/b&gt; Während die Failsafe-Position eingelernt wird, ist der Gasausgang aktiv. Nehmen Sie bei Elektrohubschraubern den Motor vom Hauptzahnrad und halten Sie Abstand zum Motor, da er anlaufen kann.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Proceed</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Set Throttle Failsafe position&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Move the throttle to the full stop position. This setting cuts the throttle for safety, for example when the receiver signal is interrupted in flight. The throttle is also set to this position at power up. When the throttle is set higher on the radio, it is locked for safety.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Gas-Failsafe-Position setzen&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Bringen Sie das Gas in die Stopp-Position. Diese Einstellung nimmt aus Sicherheitsgründen das Gas weg, zum Beispiel wenn das Empfängersignal im Flug abbricht. Auch beim Einschalten wird das Gas auf diese Position gesetzt. Steht das Gas am Sender höher, wird es aus Sicherheitsgründen gesperrt.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Throttle failsafe</source>
        <translation>Gas-Failsafe</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Setzen</translation>
    </message>
</context>
<context>
    <name>Brenicv54ReceiverView</name>
    <message>
        <source>Move stick!</source>
        <translation>Knüppel bewegen!</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>n.A.</source>
        <translation>n.v.</translation>
    </message>
    <message>
        <source>No RX</source>
        <translation>Kein Empfänger</translation>
    </message>
</context>
<context>
    <name>Brenicv56App</name>
    <message>
        <source>Rescue, Bankswitch</source>
        <translation>Rettung, Bankumschaltung</translation>
    </message>
    <message>
        <source>Telemetry</source>
        <translation>Telemetrie</translation>
    </message>
    <message>
        <source>Tailmotor</source>
        <translation>Heckmotor</translation>
    </message>
    <message>
        <source>Beta</source>
        <translation>Beta</translation>
    </message>
    <message>
        <source>Control setup</source>
        <translation>Steuerung einrichten</translation>
    </message>
    <message>
        <source>Basic heli setup</source>
        <translation>Grundeinstellung Heli</translation>
    </message>
    <message>
        <source>Parameter setup</source>
        <translation>Parameter einstellen</translation>
    </message>
    <message>
        <source>Governor setup</source>
        <translation>Drehzahlregler einrichten</translation>
    </message>
    <message>
        <source>Backup and Presets</source>
        <translation>Sicherung und Vorlagen</translation>
    </message>
    <message>
        <source>Analyzation</source>
        <translation>Analyse</translation>
    </message>
</context>
<context>
    <name>Brenicv56ReceiverSetupWidget</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Receiver type setup</source>
        <translation>Empfängertyp einrichten</translation>
    </message>
    <message>
        <source>Signal input</source>
        <translation>Signaleingang</translation>
    </message>
    <message>
        <source>Receiver</source>
        <translation>Empfänger</translation>
    </message>
    <message>
        <source>Telemetry</source>
        <translation>Telemetrie</translation>
    </message>
    <message>
        <source>Signal output</source>
        <translation>Signalausgang</translation>
    </message>
    <message>
        <source>Function/receiver channels</source>
        <translation>Funktion/Empfängerkanal</translation>
    </message>
    <message>
        <source>Collective</source>
        <translation>Pitch</translation>
    </message>
    <message>
        <source>Aileron</source>
        <translation>Roll</translation>
    </message>
    <message>
        <source>Elevator</source>
        <translation>Nick</translation>
    </message>
    <message>
        <source>Rudder</source>
        <translation>Heck</translation>
    </message>
    <message>
        <source>Gyro</source>
        <translation>Kreisel</translation>
    </message>
    <message>
        <source>Throttle</source>
        <translation>Gas</translation>
    </message>
    <message>
        <source>Aux</source>
        <translation>Aux</translation>
    </message>
    <message>
        <source>Governor</source>
        <translation>Drehzahlregler</translation>
    </message>
    <message>
        <source>Rescue</source>
        <translation>Rettung</translation>
    </message>
    <message>
        <source>FailSafe</source>
        <translation>FailSafe</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;span style=&quot; font-size:13pt;&quot;&gt;PELLAR VANTRO works with almost any radio system on the market: with several digital signal protocols as well as with conventional PPM signals.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:13pt;&quot;&gt;&lt;b&gt;1.&lt;/b&gt; When the receiver is connected and working, click &lt;b&gt;Scan&lt;/b&gt; to start the detection.&lt;br/&gt;&lt;b&gt;2.&lt;/b&gt; Then keep the default function order or assign the channels to the control functions.&lt;br/&gt;&lt;b&gt;3.&lt;/b&gt; Set up the telemetry system (if available).&lt;br/&gt;&lt;b&gt;4.&lt;/b&gt; Set the failsafe position.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:13pt;&quot;&gt;More in the &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:BrenicFblV52:ReceiverType/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/span&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;span style=&quot; font-size:13pt;&quot;&gt;PELLAR VANTRO arbeitet mit fast jeder Fernsteuerung am Markt: mit mehreren digitalen Signalprotokollen wie auch mit herkömmlichen PPM-Signalen.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:13pt;&quot;&gt;&lt;b&gt;1.&lt;/b&gt; Wenn der Empfänger angeschlossen ist und arbeitet, klicken Sie &lt;b&gt;Suchen&lt;/b&gt;, um die Erkennung zu starten.&lt;br/&gt;&lt;b&gt;2.&lt;/b&gt; Behalten Sie dann die Standardreihenfolge der Funktionen oder ordnen Sie die Kanäle den Steuerfunktionen zu.&lt;br/&gt;&lt;b&gt;3.&lt;/b&gt; Richten Sie das Telemetriesystem ein (falls vorhanden).&lt;br/&gt;&lt;b&gt;4.&lt;/b&gt; Setzen Sie die Failsafe-Position.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:13pt;&quot;&gt;Mehr im &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:BrenicFblV52:ReceiverType/de?setlang=de&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online-Handbuch&lt;/span&gt;&lt;/a&gt;.&lt;/span&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Scan successful!&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Do you want to teach the control functions now or load the default function assignment as shown below?&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Suche erfolgreich!&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Möchten Sie die Steuerfunktionen jetzt anlernen oder die unten gezeigte Standard-Funktionszuordnung laden?&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Teach</source>
        <translation>Anlernen</translation>
    </message>
    <message>
        <source>Use default</source>
        <translation>Standard nutzen</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Function assignment&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Move the matching stick for each control function. PELLAR VANTRO detects the movement and goes on to the next item. Some functions can be skipped.&lt;/p&gt;&lt;p&gt;NOTE: Move the stick on the radio one channel at a time, otherwise the channel detection fails.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Funktionszuordnung&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Bewegen Sie für jede Steuerfunktion den passenden Knüppel. PELLAR VANTRO erkennt die Bewegung und geht zum nächsten Punkt weiter. Einige Funktionen können übersprungen werden.&lt;/p&gt;&lt;p&gt;HINWEIS: Bewegen Sie am Sender immer nur einen Kanal auf einmal, sonst schlägt die Kanalerkennung fehl.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Current function assignment</source>
        <translation>Aktuelle Funktionszuordnung</translation>
    </message>
    <message>
        <source>Aux (CH6)</source>
        <translation>Aux (K6)</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Überspringen</translation>
    </message>
    <message>
        <source>ZezeduzoRaverov</source>
        <translation>ZezeduzoRaverov</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Telemetry output&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Telemetry output can be enabled on the SYS line when the receiver has an additional telemetry input signal. Push &lt;b&gt;Done&lt;/b&gt; when finished.&lt;/p&gt;&lt;p&gt;NOTE: Telemetry output works only in normal operation mode. Communication with the configuration program is possible during power-up, or while the menu is opened on the device by its button.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Telemetrieausgang&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Der Telemetrieausgang kann auf der SYS-Leitung aktiviert werden, wenn der Empfänger einen zusätzlichen Telemetrieeingang hat. Drücken Sie &lt;b&gt;Fertig&lt;/b&gt;, wenn Sie fertig sind.&lt;/p&gt;&lt;p&gt;HINWEIS: Der Telemetrieausgang arbeitet nur im normalen Betrieb. Die Verbindung mit dem Einstellprogramm ist beim Einschalten möglich oder solange das Menü am Gerät mit seiner Taste geöffnet ist.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Telemetry output (SYS)</source>
        <translation>Telemetrieausgang (SYS)</translation>
    </message>
    <message>
        <source>no telemetry</source>
        <translation>keine Telemetrie</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Telemetry input&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Please set up the telemetry system and push &lt;b&gt;Done&lt;/b&gt; when finished.&lt;/p&gt;&lt;p&gt;&lt;b&gt;NOTE:&lt;/b&gt; The telemetry input line goes to port AIL/CH5, the ESC control line to ELE/DI1!&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Telemetrieeingang&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Bitte richten Sie das Telemetriesystem ein und drücken Sie &lt;b&gt;Fertig&lt;/b&gt;, wenn Sie fertig sind.&lt;/p&gt;&lt;p&gt;&lt;b&gt;HINWEIS:&lt;/b&gt; Die Telemetrie-Eingangsleitung gehört an den Port AIL/CH5, die Steuerleitung des Reglers an ELE/DI1!&lt;/p&gt;</translation>
    </message>
    <message>
        <source>ESC type</source>
        <translation>Reglertyp</translation>
    </message>
    <message>
        <source>no telemetry or rpm signal</source>
        <translation>keine Telemetrie oder Drehzahlsignal</translation>
    </message>
    <message>
        <source>Capacity correction</source>
        <translation>Kapazitätskorrektur</translation>
    </message>
    <message>
        <source>Throttle failsafe</source>
        <translation>Gas-Failsafe</translation>
    </message>
    <message>
        <source>Teach throttle failsafe position now?</source>
        <translation>Gas-Failsafe-Position jetzt anlernen?</translation>
    </message>
    <message>
        <source>Proceed</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;WARNING!&lt;/b&gt; The throttle output becomes active while the failsafe position is taught. On electric helicopters remove the motor from the main gear and keep out of reach of the motor, as it may start to run.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;WARNUNG!&lt;/b&gt; Während die Failsafe-Position eingelernt wird, ist der Gasausgang aktiv. Nehmen Sie bei Elektrohubschraubern den Motor vom Hauptzahnrad und halten Sie Abstand zum Motor, da er anlaufen kann.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Set Throttle Failsafe position&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Move the throttle to the full stop position. This setting cuts the throttle for safety, for example when the receiver signal is interrupted in flight. The throttle is also set to this position at power up. When the throttle is set higher on the radio, it is locked for safety.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Gas-Failsafe-Position setzen&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Bringen Sie das Gas in die Stopp-Position. Diese Einstellung nimmt aus Sicherheitsgründen das Gas weg, zum Beispiel wenn das Empfängersignal im Flug abbricht. Auch beim Einschalten wird das Gas auf diese Position gesetzt. Steht das Gas am Sender höher, wird es aus Sicherheitsgründen gesperrt.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Setzen</translation>
    </message>
</context>
<context>
    <name>Brenicv56ReceiverView</name>
    <message>
        <source>Move stick!</source>
        <translation>Knüppel bewegen!</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
</context>
<context>
    <name>Brenicv57App</name>
    <message>
        <source>Rescue, Bankswitch</source>
        <translation>Rettung, Bankumschaltung</translation>
    </message>
    <message>
        <source>Telemetry</source>
        <translation>Telemetrie</translation>
    </message>
    <message>
        <source>Tailmotor</source>
        <translation>Heckmotor</translation>
    </message>
    <message>
        <source>Beta</source>
        <translation>Beta</translation>
    </message>
    <message>
        <source>Control setup</source>
        <translation>Steuerung einrichten</translation>
    </message>
    <message>
        <source>Basic heli setup</source>
        <translation>Grundeinstellung Heli</translation>
    </message>
    <message>
        <source>Parameter setup</source>
        <translation>Parameter einstellen</translation>
    </message>
    <message>
        <source>Governor setup</source>
        <translation>Drehzahlregler einrichten</translation>
    </message>
    <message>
        <source>Backup and Presets</source>
        <translation>Sicherung und Vorlagen</translation>
    </message>
    <message>
        <source>Analyzation</source>
        <translation>Analyse</translation>
    </message>
</context>
<context>
    <name>Brenicv57ReceiverSetupWidget</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Receiver type setup</source>
        <translation>Empfängertyp einrichten</translation>
    </message>
    <message>
        <source>Receiver</source>
        <translation>Empfänger</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>IO2 port</source>
        <translation>IO2-Port</translation>
    </message>
    <message>
        <source>Telemetry devices</source>
        <translation>Telemetriegeräte</translation>
    </message>
    <message>
        <source>SYS port</source>
        <translation>SYS-Port</translation>
    </message>
    <message>
        <source>Function/receiver channels</source>
        <translation>Funktion/Empfängerkanal</translation>
    </message>
    <message>
        <source>Collective</source>
        <translation>Pitch</translation>
    </message>
    <message>
        <source>Aileron</source>
        <translation>Roll</translation>
    </message>
    <message>
        <source>Elevator</source>
        <translation>Nick</translation>
    </message>
    <message>
        <source>Rudder</source>
        <translation>Heck</translation>
    </message>
    <message>
        <source>Gyro</source>
        <translation>Kreisel</translation>
    </message>
    <message>
        <source>Throttle</source>
        <translation>Gas</translation>
    </message>
    <message>
        <source>Aux</source>
        <translation>Aux</translation>
    </message>
    <message>
        <source>Governor</source>
        <translation>Drehzahlregler</translation>
    </message>
    <message>
        <source>Rescue</source>
        <translation>Rettung</translation>
    </message>
    <message>
        <source>FailSafe</source>
        <translation>FailSafe</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;span style=&quot; font-size:13pt;&quot;&gt;PELLAR VANTRO works with almost any radio system on the market: with several digital signal protocols as well as with conventional PPM signals.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:13pt;&quot;&gt;&lt;b&gt;1.&lt;/b&gt; When the receiver is connected and working, click &lt;b&gt;Scan&lt;/b&gt; to start the detection.&lt;br/&gt;&lt;b&gt;2.&lt;/b&gt; Then keep the default function order or assign the channels to the control functions.&lt;br/&gt;&lt;b&gt;3.&lt;/b&gt; Set up the telemetry system (if available).&lt;br/&gt;&lt;b&gt;4.&lt;/b&gt; Set the failsafe position.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:13pt;&quot;&gt;More in the &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:BrenicFblV52:ReceiverType/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/span&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;span style=&quot; font-size:13pt;&quot;&gt;PELLAR VANTRO arbeitet mit fast jeder Fernsteuerung am Markt: mit mehreren digitalen Signalprotokollen wie auch mit herkömmlichen PPM-Signalen.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:13pt;&quot;&gt;&lt;b&gt;1.&lt;/b&gt; Wenn der Empfänger angeschlossen ist und arbeitet, klicken Sie &lt;b&gt;Suchen&lt;/b&gt;, um die Erkennung zu starten.&lt;br/&gt;&lt;b&gt;2.&lt;/b&gt; Behalten Sie dann die Standardreihenfolge der Funktionen oder ordnen Sie die Kanäle den Steuerfunktionen zu.&lt;br/&gt;&lt;b&gt;3.&lt;/b&gt; Richten Sie das Telemetriesystem ein (falls vorhanden).&lt;br/&gt;&lt;b&gt;4.&lt;/b&gt; Setzen Sie die Failsafe-Position.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:13pt;&quot;&gt;Mehr im &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:BrenicFblV52:ReceiverType/de?setlang=de&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online-Handbuch&lt;/span&gt;&lt;/a&gt;.&lt;/span&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Scan successful!&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Do you want to teach the control functions now or load the default function assignment as shown below?&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Suche erfolgreich!&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Möchten Sie die Steuerfunktionen jetzt anlernen oder die unten gezeigte Standard-Funktionszuordnung laden?&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Teach</source>
        <translation>Anlernen</translation>
    </message>
    <message>
        <source>Use default</source>
        <translation>Standard nutzen</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Function assignment&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Move the matching stick for each control function. PELLAR VANTRO detects the movement and goes on to the next item. Some functions can be skipped.&lt;/p&gt;&lt;p&gt;NOTE: Move the stick on the radio one channel at a time, otherwise the channel detection fails.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Funktionszuordnung&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Bewegen Sie für jede Steuerfunktion den passenden Knüppel. PELLAR VANTRO erkennt die Bewegung und geht zum nächsten Punkt weiter. Einige Funktionen können übersprungen werden.&lt;/p&gt;&lt;p&gt;HINWEIS: Bewegen Sie am Sender immer nur einen Kanal auf einmal, sonst schlägt die Kanalerkennung fehl.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Current function assignment</source>
        <translation>Aktuelle Funktionszuordnung</translation>
    </message>
    <message>
        <source>Aux (CH6)</source>
        <translation>Aux (K6)</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Überspringen</translation>
    </message>
    <message>
        <source>ZezeduzoRaverov</source>
        <translation>ZezeduzoRaverov</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;SYS Port&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Telemetry data can be enabled on the SYS port for devices with bidirectional telemetry. Push &lt;b&gt;Done&lt;/b&gt; when finished.&lt;/p&gt;&lt;p&gt;NOTE: The SYS port serves USB or Bluetooth communication only when PELLAR VANTRO powers up without the telemetry device connected!&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;SYS-Port&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Für Geräte mit bidirektionaler Telemetrie können am SYS-Port Telemetriedaten aktiviert werden. Drücken Sie &lt;b&gt;Fertig&lt;/b&gt;, wenn Sie fertig sind.&lt;/p&gt;&lt;p&gt;HINWEIS: Der SYS-Port dient nur dann der USB- oder Bluetooth-Verbindung, wenn PELLAR VANTRO ohne angeschlossenes Telemetriegerät eingeschaltet wird!&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Gerät</translation>
    </message>
    <message>
        <source>Standard SYS Com</source>
        <translation>Standard SYS-Kommunikation</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Telemetry input (IO2 Port)&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Please set up the telemetry system and push &lt;b&gt;Done&lt;/b&gt; when finished. If the shown capacity does not match the current draw, adjust the value below.&lt;/p&gt;&lt;p&gt;&lt;b&gt;NOTE:&lt;/b&gt; The telemetry input line goes to port AIL/IO2, the ESC control line to ELE/IO1!&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Telemetrieeingang (IO2-Port)&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Richten Sie das Telemetriesystem ein und drücken Sie dann &lt;b&gt;Fertig&lt;/b&gt;. Weicht die angezeigte Kapazität vom Verbrauch ab, passen Sie den Wert unten an.&lt;/p&gt;&lt;p&gt;&lt;b&gt;HINWEIS:&lt;/b&gt; Telemetrieeingang an AIL/IO2, Steuerleitung des Reglers an ELE/IO1!&lt;/p&gt;</translation>
    </message>
    <message>
        <source>ESC type</source>
        <translation>Reglertyp</translation>
    </message>
    <message>
        <source>no input</source>
        <translation>kein Eingang</translation>
    </message>
    <message>
        <source>Capacity correction</source>
        <translation>Kapazitätskorrektur</translation>
    </message>
    <message>
        <source>Throttle failsafe</source>
        <translation>Gas-Failsafe</translation>
    </message>
    <message>
        <source>Teach throttle failsafe position now?</source>
        <translation>Gas-Failsafe-Position jetzt anlernen?</translation>
    </message>
    <message>
        <source>Proceed</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;WARNING!&lt;/b&gt; The throttle output becomes active while the failsafe position is taught. On electric helicopters remove the motor from the main gear and keep out of reach of the motor, as it may start to run.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;WARNUNG!&lt;/b&gt; Während die Failsafe-Position eingelernt wird, ist der Gasausgang aktiv. Nehmen Sie bei Elektrohubschraubern den Motor vom Hauptzahnrad und halten Sie Abstand zum Motor, da er anlaufen kann.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Set Throttle Failsafe position&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Move the throttle to the full stop position. This setting cuts the throttle for safety, for example when the receiver signal is interrupted in flight. The throttle is also set to this position at power up. When the throttle is set higher on the radio, it is locked for safety.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Gas-Failsafe-Position setzen&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Bringen Sie das Gas in die Stopp-Position. Diese Einstellung nimmt aus Sicherheitsgründen das Gas weg, zum Beispiel wenn das Empfängersignal im Flug abbricht. Auch beim Einschalten wird das Gas auf diese Position gesetzt. Steht das Gas am Sender höher, wird es aus Sicherheitsgründen gesperrt.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Setzen</translation>
    </message>
</context>
<context>
    <name>Brenicv57ReceiverView</name>
    <message>
        <source>Move stick!</source>
        <translation>Knüppel bewegen!</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
</context>
</TS>
