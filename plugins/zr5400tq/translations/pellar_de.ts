<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>PelParameterWidget</name>
    <message>
        <source>&lt;p&gt;Choose how PELLAR turns the helicopter for your stick inputs. Each preset combines rotation rates and stick expo to suit a flying style, from calm beginner flying to extreme 3D.&lt;/p&gt;&lt;p&gt;With a custom setup you adjust the rate and expo of every axis yourself.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Wählen Sie, wie der PELLAR den Helikopter auf Ihre Knüppeleingaben drehen lässt. Jede Vorgabe verbindet Drehraten und Knüppel-Expo passend zu einem Flugstil, vom ruhigen Anfängerflug bis zum extremen 3D.&lt;/p&gt;&lt;p&gt;Mit einer eigenen Einstellung legen Sie Rate und Expo jeder Achse selbst fest.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Test this setting in fast forward flight with jerky collective inputs. If the helicopter pitches up or down, raise the stability only as far as needed.&lt;/p&gt;&lt;p&gt;Keep the cyclic gain of PELLAR as high as possible.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Testen Sie diese Einstellung im schnellen Vorwärtsflug mit ruckartigen Pitcheingaben. Nickt der Helikopter auf oder ab, erhöhen Sie die Stabilität nur so weit wie nötig.&lt;/p&gt;&lt;p&gt;Halten Sie die zyklische Verstärkung des PELLAR so hoch wie möglich.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;How hard PELLAR holds a rotation rate on the tail in heading-lock mode.&lt;/p&gt;&lt;p&gt;Too low a value gives inconsistent pirouettes; too high a value makes the rudder delayed and imprecise.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Wie fest der PELLAR im Heading-Lock-Modus eine Drehrate am Heck hält.&lt;/p&gt;&lt;p&gt;Ein zu kleiner Wert ergibt ungleichmäßige Pirouetten, ein zu großer ein verzögertes, ungenaues Heck.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The range around stick centre in which PELLAR ignores stick input.&lt;/p&gt;&lt;p&gt;If your transmitter sticks do not return exactly to centre and the helicopter drifts, raise the deadzone step by step only until the drift stops.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Der Bereich um die Knüppelmitte, in dem der PELLAR Knüppeleingaben nicht beachtet.&lt;/p&gt;&lt;p&gt;Kehren die Knüppel Ihres Senders nicht genau zur Mitte zurück und driftet der Helikopter, erhöhen Sie die Totzone schrittweise nur, bis das Driften aufhört.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;DoriVud precompensates the torque on the tail when collective and cyclic change.&lt;/p&gt;&lt;p&gt;First check that the direction matches the sense of rotation of your main rotor, then pick low or high, or a custom setup of PELLAR.&lt;/p&gt;</source>
        <translation>&lt;p&gt;DoriVud kompensiert das Drehmoment am Heck vorab, wenn sich Pitch und zyklische Steuerung ändern.&lt;/p&gt;&lt;p&gt;Prüfen Sie zuerst, ob die Richtung zur Drehrichtung Ihres Hauptrotors passt, und wählen Sie dann gering oder hoch oder eine eigene Einstellung des PELLAR.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;A more aggressive response of PELLAR to roll and pitch commands, for a feel like a flybarred helicopter.&lt;/p&gt;&lt;p&gt;Start with &quot;slightly increased&quot;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Eine aggressivere Reaktion des PELLAR auf Roll- und Nickbefehle, für ein Gefühl wie bei einem Helikopter mit Paddelstange.&lt;/p&gt;&lt;p&gt;Beginnen Sie mit „leicht erhöht“.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Extra collective pitch that PELLAR adds for fast movements of the thrust stick.&lt;/p&gt;&lt;p&gt;Start with &quot;low&quot;: too high a boost feels spongy and overshoots.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Zusätzlicher Pitch, den der PELLAR bei schnellen Bewegungen des Pitchknüppels gibt.&lt;/p&gt;&lt;p&gt;Beginnen Sie mit „gering“: ein zu hoher Boost fühlt sich schwammig an und schießt über.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>PelSetupWidget</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;PELLAR may be mounted flat or upright, normal or inverted, with the pin row of the servo connectors pointing with or against the flight direction.&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;&lt;b&gt;Its axes must be aligned exactly with the axes of the helicopter.&lt;/b&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;For further information refer to the manual.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Der PELLAR kann flach oder hochkant, normal oder kopfüber eingebaut werden, mit der Stiftleiste der Servoanschlüsse in oder gegen die Flugrichtung.&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;&lt;b&gt;Seine Achsen müssen genau zu den Achsen des Helikopters ausgerichtet sein.&lt;/b&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Weitere Informationen finden Sie im Handbuch.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
</TS>
