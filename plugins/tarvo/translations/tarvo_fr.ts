<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>CustomDoriVud</name>
    <message>
        <source>Custom DoriVud</source>
        <translation>DoriVud personnalisé</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Sens</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Inverse</source>
        <translation>Inversé</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Reaction to Cyclic input</source>
        <translation>Réaction à l&apos;entrée cyclique</translation>
    </message>
    <message>
        <source>Reaction to Collective input</source>
        <translation>Réaction à l&apos;entrée collective</translation>
    </message>
    <message>
        <source>Asymmetry</source>
        <translation>Asymétrie</translation>
    </message>
</context>
<context>
    <name>CustomSwashMix</name>
    <message>
        <source>Custom Swashplate Mixer</source>
        <translation>Mixage de plateau personnalisé</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Mixing Type</source>
        <translation>Type de mixage</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Angle</translation>
    </message>
    <message>
        <source>Ratio</source>
        <translation>Rapport</translation>
    </message>
    <message>
        <source>0°</source>
        <translation>0°</translation>
    </message>
    <message>
        <source>Servo 2 Angle</source>
        <translation>Angle du servo 2</translation>
    </message>
    <message>
        <source>Servo 3 Angle</source>
        <translation>Angle du servo 3</translation>
    </message>
    <message>
        <source>Servo 1 Ratio</source>
        <translation>Rapport du servo 1</translation>
    </message>
    <message>
        <source>Servo 2 Ratio</source>
        <translation>Rapport du servo 2</translation>
    </message>
    <message>
        <source>Servo 3 Ratio</source>
        <translation>Rapport du servo 3</translation>
    </message>
</context>
<context>
    <name>DeviceUnknown</name>
    <message>
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
</context>
<context>
    <name>ExpertWidget</name>
    <message>
        <source>Expert Settings</source>
        <translation>Réglages experts</translation>
    </message>
    <message>
        <source>Governor</source>
        <translation>Régulateur</translation>
    </message>
    <message>
        <source>Collective-Pitch Feed-Forward</source>
        <translation>Anticipation du pas collectif</translation>
    </message>
    <message>
        <source>Cyclic-Pitch Feed-Forward</source>
        <translation>Anticipation du pas cyclique</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Gain</translation>
    </message>
    <message>
        <source>Disable smooth Start-Up (Electric Governor only)</source>
        <translation>Désactiver le démarrage progressif (régulateur électrique uniquement)</translation>
    </message>
    <message>
        <source>ZezeduzoRaverov</source>
        <translation>ZezeduzoRaverov</translation>
    </message>
    <message>
        <source>Level before turnaround</source>
        <translation>Mettre à niveau avant le retournement</translation>
    </message>
    <message>
        <source>Disable Cyclic-Stick during Bail-Out</source>
        <translation>Désactiver le manche cyclique pendant le sauvetage</translation>
    </message>
    <message>
        <source>Collective-Pitch-Stick Safety-Lock</source>
        <translation>Verrouillage de sécurité du manche de pas</translation>
    </message>
    <message>
        <source>Maximum Tilt-Angle in Hover-Trainer</source>
        <translation>Angle d&apos;inclinaison maximal en aide au vol stationnaire</translation>
    </message>
</context>
<context>
    <name>GovernorWidget</name>
    <message>
        <source>Governor Setup</source>
        <translation>Configuration du régulateur</translation>
    </message>
    <message>
        <source>RPM Sensor Test</source>
        <translation>Test du capteur de régime</translation>
    </message>
    <message>
        <source>Each time the RPM Sensor is triggered the Status LED will turn RED (electric governor) or BLUE (nitro governor), indicating that the sensor is detecting rotation.</source>
        <translation>À chaque déclenchement du capteur de régime, la LED d&apos;état s&apos;allume en ROUGE (régulateur électrique) ou en BLEU (régulateur nitro), indiquant que le capteur détecte la rotation.</translation>
    </message>
    <message>
        <source>This can only be verified on the device.</source>
        <translation>Ceci ne peut être vérifié que sur l&apos;appareil.</translation>
    </message>
    <message>
        <source>Motor-Off/Idle Position</source>
        <translation>Position moteur coupé/ralenti</translation>
    </message>
    <message>
        <source>The Status LED will turn Solid Blue when the receiver detects a valid low throttle point.</source>
        <translation>La LED d&apos;état s&apos;allume en bleu fixe lorsque le récepteur détecte un point de gaz bas valide.</translation>
    </message>
    <message>
        <source>This setting can only be made on the device.</source>
        <translation>Ce réglage ne peut se faire que sur l&apos;appareil.</translation>
    </message>
    <message>
        <source>Full-Throttle Position</source>
        <translation>Position plein gaz</translation>
    </message>
    <message>
        <source>The Status LED will turn Solid Blue when the receiver detects a valid high throttle point.</source>
        <translation>La LED d&apos;état s&apos;allume en bleu fixe lorsque le récepteur détecte un point de gaz haut valide.</translation>
    </message>
    <message>
        <source>Transmitter Setup</source>
        <translation>Réglage de l&apos;émetteur</translation>
    </message>
    <message>
        <source>Please refer to the manual for test and verification of the governor&apos;s activation points for throttle and governor channel(s).</source>
        <translation>Consultez le manuel pour tester et vérifier les points d&apos;activation du régulateur sur la ou les voies de gaz et de régulateur.</translation>
    </message>
    <message>
        <source>Signal Divider</source>
        <translation>Diviseur de signal</translation>
    </message>
    <message>
        <source>Main-Gear Ratio</source>
        <translation>Rapport de réduction principal</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Préréglage</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personnalisé</translation>
    </message>
</context>
<context>
    <name>Parameter</name>
    <message>
        <source>%1 (Custom Value)</source>
        <translation>%1 (valeur personnalisée)</translation>
    </message>
</context>
<context>
    <name>ParameterWidget</name>
    <message>
        <source>Parameter menu</source>
        <translation>Menu des paramètres</translation>
    </message>
    <message>
        <source>Swashplate/ZezeduzoRaverov Quick-Trim</source>
        <translation>Trim rapide plateau/ZezeduzoRaverov</translation>
    </message>
    <message>
        <source>Use aileron and elevator stick to trim, hold button 2s to trim rudder. Reset all by rudder stick input.&lt;br&gt;Switch trim mode by activating ZezeduzoRaverov using the ZezeduzoRaverov switch channel.</source>
        <translation>Trimez avec les manches d&apos;ailerons et de profondeur, maintenez le bouton 2 s pour trimer l&apos;anticouple. Tout réinitialiser avec le manche d&apos;anticouple.&lt;br&gt;Changez de mode de trim en activant ZezeduzoRaverov par sa voie de commutation.</translation>
    </message>
    <message>
        <source>This setting can only be made on the device.</source>
        <translation>Ce réglage ne peut se faire que sur l&apos;appareil.</translation>
    </message>
    <message>
        <source>Control style</source>
        <translation>Style de pilotage</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Sport*</source>
        <translation>Sport*</translation>
    </message>
    <message>
        <source>Pro</source>
        <translation>Pro</translation>
    </message>
    <message>
        <source>Extreme</source>
        <translation>Extrême</translation>
    </message>
    <message>
        <source>Transmitter</source>
        <translation>Émetteur</translation>
    </message>
    <message>
        <source>High-Speed Stability</source>
        <translation>Stabilité à grande vitesse</translation>
    </message>
    <message>
        <source>Very Low</source>
        <translation>Très faible</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Faible</translation>
    </message>
    <message>
        <source>Medium*</source>
        <translation>Moyen*</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Élevé</translation>
    </message>
    <message>
        <source>Very High</source>
        <translation>Très élevé</translation>
    </message>
    <message>
        <source>Custom Value:</source>
        <translation>Valeur personnalisée :</translation>
    </message>
    <message>
        <source>Tail-Rate Consistency</source>
        <translation>Régularité du taux d&apos;anticouple</translation>
    </message>
    <message>
        <source>Stick Dead-Band</source>
        <translation>Zone morte des manches</translation>
    </message>
    <message>
        <source>Preset 1</source>
        <translation>Préréglage 1</translation>
    </message>
    <message>
        <source>Preset 2*</source>
        <translation>Préréglage 2*</translation>
    </message>
    <message>
        <source>Preset 3</source>
        <translation>Préréglage 3</translation>
    </message>
    <message>
        <source>Preset 4</source>
        <translation>Préréglage 4</translation>
    </message>
    <message>
        <source>Preset 5</source>
        <translation>Préréglage 5</translation>
    </message>
    <message>
        <source>Riza-Ruv</source>
        <translation>Riza-Ruv</translation>
    </message>
    <message>
        <source>Off*</source>
        <translation>Arrêt*</translation>
    </message>
    <message>
        <source>Low - normal</source>
        <translation>Faible - normal</translation>
    </message>
    <message>
        <source>High - normal</source>
        <translation>Élevé - normal</translation>
    </message>
    <message>
        <source>Low - reversed</source>
        <translation>Faible - inversé</translation>
    </message>
    <message>
        <source>High - reversed</source>
        <translation>Élevé - inversé</translation>
    </message>
    <message>
        <source>Cyclic Response</source>
        <translation>Réponse cyclique</translation>
    </message>
    <message>
        <source>Normal*</source>
        <translation>Normal*</translation>
    </message>
    <message>
        <source>Slightly Increased</source>
        <translation>Légèrement augmentée</translation>
    </message>
    <message>
        <source>Significantly Increased</source>
        <translation>Nettement augmentée</translation>
    </message>
    <message>
        <source>Pitch Boost</source>
        <translation>Boost de pas</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Moyen</translation>
    </message>
    <message>
        <source>Throttle Response</source>
        <translation>Réponse des gaz</translation>
    </message>
    <message>
        <source>Slow Ramp-Up Speed</source>
        <translation>Montée en régime lente</translation>
    </message>
    <message>
        <source>50 cps</source>
        <translation>50 cps</translation>
    </message>
    <message>
        <source>100 cps</source>
        <translation>100 cps</translation>
    </message>
    <message>
        <source>200 cps*</source>
        <translation>200 cps*</translation>
    </message>
    <message>
        <source>300 cps</source>
        <translation>300 cps</translation>
    </message>
    <message>
        <source>400 cps</source>
        <translation>400 cps</translation>
    </message>
    <message>
        <source>Fast Ramp-Up Speed</source>
        <translation>Montée en régime rapide</translation>
    </message>
    <message>
        <source>500 cps*</source>
        <translation>500 cps*</translation>
    </message>
    <message>
        <source>700 cps</source>
        <translation>700 cps</translation>
    </message>
    <message>
        <source>900 cps</source>
        <translation>900 cps</translation>
    </message>
    <message>
        <source>ZezeduzoRaverov Operational Mode</source>
        <translation>Mode ZezeduzoRaverov</translation>
    </message>
    <message>
        <source>Bail-Out</source>
        <translation>Sauvetage</translation>
    </message>
    <message>
        <source>Bail-Out with Pitch</source>
        <translation>Sauvetage avec pas</translation>
    </message>
    <message>
        <source>3D Bail-Out</source>
        <translation>Sauvetage 3D</translation>
    </message>
    <message>
        <source>3D Bail-Out with Pitch</source>
        <translation>Sauvetage 3D avec pas</translation>
    </message>
    <message>
        <source>Hover-Trainer</source>
        <translation>Aide au vol stationnaire</translation>
    </message>
    <message>
        <source>ZezeduzoRaverov Minimum-Pitch</source>
        <translation>Pas minimal ZezeduzoRaverov</translation>
    </message>
    <message>
        <source>Adjust by giving aileron stick input. Reset with rudder stick input.</source>
        <translation>Réglez avec le manche d&apos;ailerons. Réinitialisez avec le manche d&apos;anticouple.</translation>
    </message>
</context>
<context>
    <name>Setup</name>
    <message>
        <source>%1 Hz (Custom Value)</source>
        <translation>%1 Hz (valeur personnalisée)</translation>
    </message>
    <message>
        <source>%1 Hz</source>
        <translation>%1 Hz</translation>
    </message>
    <message>
        <source>Hz</source>
        <translation>Hz</translation>
    </message>
    <message>
        <source>%1 us (Custom Value)</source>
        <translation>%1 µs (valeur personnalisée)</translation>
    </message>
    <message>
        <source>%1 us</source>
        <translation>%1 µs</translation>
    </message>
    <message>
        <source>us</source>
        <translation>µs</translation>
    </message>
</context>
<context>
    <name>SetupWidget</name>
    <message>
        <source>Setup menu</source>
        <translation>Menu de configuration</translation>
    </message>
    <message>
        <source>Device Orientation</source>
        <translation>Orientation de l&apos;appareil</translation>
    </message>
    <message>
        <source>Horizontal - Socket to front*</source>
        <translation>Horizontal - prise vers l&apos;avant*</translation>
    </message>
    <message>
        <source>Vertical - Socket to front</source>
        <translation>Vertical - prise vers l&apos;avant</translation>
    </message>
    <message>
        <source>Horizontal inverted - Socket to front</source>
        <translation>Horizontal inversé - prise vers l&apos;avant</translation>
    </message>
    <message>
        <source>Vertical inverted - Socket to front</source>
        <translation>Vertical inversé - prise vers l&apos;avant</translation>
    </message>
    <message>
        <source>Horizontal - Socket to back</source>
        <translation>Horizontal - prise vers l&apos;arrière</translation>
    </message>
    <message>
        <source>Vertical - Socket to back</source>
        <translation>Vertical - prise vers l&apos;arrière</translation>
    </message>
    <message>
        <source>Horizontal inverted - Socket to back</source>
        <translation>Horizontal inversé - prise vers l&apos;arrière</translation>
    </message>
    <message>
        <source>Vertical inverted - Socket to back</source>
        <translation>Vertical inversé - prise vers l&apos;arrière</translation>
    </message>
    <message>
        <source>Swashplate-Servo Frequency</source>
        <translation>Fréquence des servos de plateau</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>50 Hz*</source>
        <translation>50 Hz*</translation>
    </message>
    <message>
        <source>65 Hz</source>
        <translation>65 Hz</translation>
    </message>
    <message>
        <source>120 Hz</source>
        <translation>120 Hz</translation>
    </message>
    <message>
        <source>165 Hz</source>
        <translation>165 Hz</translation>
    </message>
    <message>
        <source>200 Hz</source>
        <translation>200 Hz</translation>
    </message>
    <message>
        <source>Custom Value:</source>
        <translation>Valeur personnalisée :</translation>
    </message>
    <message>
        <source>Rudder-Servo Center-Pulse</source>
        <translation>Impulsion neutre du servo d&apos;anticouple</translation>
    </message>
    <message>
        <source>960 us</source>
        <translation>960 µs</translation>
    </message>
    <message>
        <source>760 us</source>
        <translation>760 µs</translation>
    </message>
    <message>
        <source>1520 us*</source>
        <translation>1520 µs*</translation>
    </message>
    <message>
        <source>Rudder-Servo Frequency</source>
        <translation>Fréquence du servo d&apos;anticouple</translation>
    </message>
    <message>
        <source>270 Hz</source>
        <translation>270 Hz</translation>
    </message>
    <message>
        <source>333 Hz</source>
        <translation>333 Hz</translation>
    </message>
    <message>
        <source>560 Hz</source>
        <translation>560 Hz</translation>
    </message>
    <message>
        <source>The frequency has been reduced to meet the given pulse length!</source>
        <translation>La fréquence a été réduite pour respecter la longueur d&apos;impulsion !</translation>
    </message>
    <message>
        <source>Rudder-Servo Limits</source>
        <translation>Fins de course du servo d&apos;anticouple</translation>
    </message>
    <message>
        <source>Use rudder stick to move servo to right endpoint and wait, then left endpoint and wait (or vice versa).</source>
        <translation>Avec le manche d&apos;anticouple, amenez le servo en butée droite et attendez, puis en butée gauche et attendez (ou inversement).</translation>
    </message>
    <message>
        <source>This setting can only be made on the device.</source>
        <translation>Ce réglage ne peut se faire que sur l&apos;appareil.</translation>
    </message>
    <message>
        <source>Tail-Gyro Direction</source>
        <translation>Sens du gyroscope d&apos;anticouple</translation>
    </message>
    <message>
        <source>Normal*</source>
        <translation>Normal*</translation>
    </message>
    <message>
        <source>Inverted</source>
        <translation>Inversé</translation>
    </message>
    <message>
        <source>Swashplate-Servo Trims</source>
        <translation>Trims des servos de plateau</translation>
    </message>
    <message>
        <source>Swashplate-Servo Mixing</source>
        <translation>Mixage du plateau cyclique</translation>
    </message>
    <message>
        <source>CCPM</source>
        <translation>CCPM</translation>
    </message>
    <message>
        <source>eCCPM 90°</source>
        <translation>eCCPM 90°</translation>
    </message>
    <message>
        <source>eCCPM 120°*</source>
        <translation>eCCPM 120°*</translation>
    </message>
    <message>
        <source>eCCPM 140°</source>
        <translation>eCCPM 140°</translation>
    </message>
    <message>
        <source>eCCPM 135°/140° (1:1)</source>
        <translation>eCCPM 135°/140° (1:1)</translation>
    </message>
    <message>
        <source>Swashplate-Servo Directions</source>
        <translation>Sens des servos de plateau</translation>
    </message>
    <message>
        <source>Normal | Inverse | Inverse</source>
        <translation>Normal | Inversé | Inversé</translation>
    </message>
    <message>
        <source>Normal | Normal | Inverse*</source>
        <translation>Normal | Normal | Inversé*</translation>
    </message>
    <message>
        <source>Normal | Inverse | Normal</source>
        <translation>Normal | Inversé | Normal</translation>
    </message>
    <message>
        <source>Normal | Normal | Normal</source>
        <translation>Normal | Normal | Normal</translation>
    </message>
    <message>
        <source>Swashplate-Servo Throw</source>
        <translation>Débattement des servos de plateau</translation>
    </message>
    <message>
        <source>Adjust 6° cyclic pitch on the roll axis (blades aligned with fuselage) by moving the aileron stick.</source>
        <translation>Réglez 6° de pas cyclique sur l&apos;axe de roulis (pales alignées avec le fuselage) avec le manche d&apos;ailerons.</translation>
    </message>
    <message>
        <source>Collective-Pitch</source>
        <translation>Pas collectif</translation>
    </message>
    <message>
        <source>Collective stick at max or min position; use aileron stick to adjust desired pitch. Check Status LED color: BLUE = positive/RED = negative pitch. Toggle color w. rudder stick</source>
        <translation>Manche de pas au maximum ou au minimum ; réglez le pas voulu avec le manche d&apos;ailerons. Vérifiez la couleur de la LED d&apos;état : BLEU = pas positif/ROUGE = pas négatif. Changez la couleur avec le manche d&apos;anticouple</translation>
    </message>
    <message>
        <source>Swashplate-Servo Limit</source>
        <translation>Limite des servos de plateau</translation>
    </message>
    <message>
        <source>Move aileron, elevator and thrust stick. Adjust maximum limit by rudder stick input.</source>
        <translation>Bougez les manches d&apos;ailerons, de profondeur et de pas. Réglez la limite maximale avec le manche d&apos;anticouple.</translation>
    </message>
    <message>
        <source>Swashplate-Gyro Directions</source>
        <translation>Sens des gyroscopes de plateau</translation>
    </message>
    <message>
        <source>Inverted | Inverted</source>
        <translation>Inversé | Inversé</translation>
    </message>
    <message>
        <source>Inverted | Normal</source>
        <translation>Inversé | Normal</translation>
    </message>
    <message>
        <source>Normal | Inverted</source>
        <translation>Normal | Inversé</translation>
    </message>
    <message>
        <source>Normal | Normal*</source>
        <translation>Normal | Normal*</translation>
    </message>
    <message>
        <source>Governor Operational Mode</source>
        <translation>Mode du régulateur</translation>
    </message>
    <message>
        <source>Off*</source>
        <translation>Arrêt*</translation>
    </message>
    <message>
        <source>Electric Drive</source>
        <translation>Moteur électrique</translation>
    </message>
    <message>
        <source>Nitro or Gasser</source>
        <translation>Nitro ou essence</translation>
    </message>
</context>
<context>
    <name>Tarvo57ReceiverSetupWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Receiver type setup</source>
        <translation>Réglage du type de récepteur</translation>
    </message>
    <message>
        <source>Signal input</source>
        <translation>Entrée du signal</translation>
    </message>
    <message>
        <source>Receiver</source>
        <translation>Récepteur</translation>
    </message>
    <message>
        <source>Telemetry</source>
        <translation>Télémétrie</translation>
    </message>
    <message>
        <source>SYS Port</source>
        <translation>Port SYS</translation>
    </message>
    <message>
        <source>Function/receiver channels</source>
        <translation>Fonction/voie du récepteur</translation>
    </message>
    <message>
        <source>Collective</source>
        <translation>Pas collectif</translation>
    </message>
    <message>
        <source>Aileron</source>
        <translation>Ailerons</translation>
    </message>
    <message>
        <source>Elevator</source>
        <translation>Profondeur</translation>
    </message>
    <message>
        <source>Rudder</source>
        <translation>Anticouple</translation>
    </message>
    <message>
        <source>Gyro</source>
        <translation>Gyro</translation>
    </message>
    <message>
        <source>Throttle</source>
        <translation>Gaz</translation>
    </message>
    <message>
        <source>Aux</source>
        <translation>Aux</translation>
    </message>
    <message>
        <source>Governor</source>
        <translation>Régulateur</translation>
    </message>
    <message>
        <source>Rescue</source>
        <translation>Sauvetage</translation>
    </message>
    <message>
        <source>FailSafe</source>
        <translation>FailSafe</translation>
    </message>
    <message>
        <source>&lt;p&gt;TARVO works with almost any radio system on the market: digital signal protocols as well as conventional PPM input signals.&lt;/p&gt;&lt;p&gt;&lt;b&gt;1.&lt;/b&gt; Start the receiver scan when the receiver is connected and working.&lt;br/&gt;&lt;b&gt;2.&lt;/b&gt; Keep the default function order, or assign the channels of the control functions one by one.&lt;br/&gt;&lt;b&gt;3.&lt;/b&gt; Set up telemetry if available.&lt;br/&gt;&lt;b&gt;4.&lt;/b&gt; Set the throttle failsafe position.&lt;/p&gt;&lt;p&gt;For further information refer to the &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:TarvoFblV57:ReceiverType/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;TARVO fonctionne avec presque toutes les radiocommandes du marché : protocoles numériques comme signaux PPM classiques.&lt;/p&gt;&lt;p&gt;&lt;b&gt;1.&lt;/b&gt; Lancez la détection quand le récepteur est branché et fonctionne.&lt;br/&gt;&lt;b&gt;2.&lt;/b&gt; Gardez l&apos;ordre des fonctions par défaut ou affectez les voies des fonctions une à une.&lt;br/&gt;&lt;b&gt;3.&lt;/b&gt; Réglez la télémétrie si elle est disponible.&lt;br/&gt;&lt;b&gt;4.&lt;/b&gt; Définissez la position de sécurité des gaz.&lt;/p&gt;&lt;p&gt;Pour plus d&apos;informations, consultez le &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:TarvoFblV57:ReceiverType/fr?setlang=fr&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;manuel en ligne&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Scan successful!&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Do you want to teach the control functions now or load the default function assignment as shown below?&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Détection réussie !&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Voulez-vous apprendre maintenant les fonctions de commande ou charger l&apos;affectation par défaut ci-dessous ?&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Teach</source>
        <translation>Apprendre</translation>
    </message>
    <message>
        <source>Use default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Function assignment&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Move the coresponding stick for each control function. TARVO will automatically detect the movement and proceed to the next item. Some functions can be skipped over if not in needed.&lt;/p&gt;&lt;p&gt;NOTE: The stick on the radio must move one channel at a time, otherwise channel detection will fail!&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Affectation des fonctions&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Bougez le manche correspondant à chaque fonction de commande. TARVO détecte le mouvement et passe à l&apos;élément suivant. Certaines fonctions peuvent être passées si elles ne servent pas.&lt;/p&gt;&lt;p&gt;REMARQUE : une seule voie de l&apos;émetteur doit bouger à la fois, sinon la détection échoue !&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Current function assignment</source>
        <translation>Affectation actuelle des fonctions</translation>
    </message>
    <message>
        <source>Aux (CH6)</source>
        <translation>Aux (V6)</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Passer</translation>
    </message>
    <message>
        <source>ZezeduzoRaverov</source>
        <translation>ZezeduzoRaverov</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;SYS Port&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Here you can enable telemetry data on SYS Port for devices with bidirectional telemetry communication. Push &lt;b&gt;Done&lt;/b&gt; when finished.&lt;/p&gt;&lt;p&gt;NOTE: The SYS Port can be used for USB/BLE communication only when powering up TARVO without the telemetry device connected!&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Port SYS&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Activez ici les données de télémétrie sur le port SYS pour les appareils à télémétrie bidirectionnelle. Appuyez sur &lt;b&gt;Terminé&lt;/b&gt; une fois fini.&lt;/p&gt;&lt;p&gt;REMARQUE : le port SYS ne sert à la communication USB/BLE que si TARVO est mis sous tension sans l&apos;appareil de télémétrie branché !&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Appareil</translation>
    </message>
    <message>
        <source>Standard SYS Com</source>
        <translation>Communication SYS standard</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Telemetry&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Please setup telemetry system. Push &lt;b&gt;Done&lt;/b&gt; when finished. If displayed capacity does not match current draw, you can adjust the value below.&lt;/p&gt;&lt;p&gt;&lt;b&gt;NOTE:&lt;/b&gt; The telemetry signal must be connected to port AIL/CH5, the ESC control line must be connected at ELE/DI1!&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Télémétrie&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Réglez le système de télémétrie. Appuyez sur &lt;b&gt;Terminé&lt;/b&gt; une fois fini. Si la capacité affichée ne correspond pas à la consommation, ajustez la valeur ci-dessous.&lt;/p&gt;&lt;p&gt;&lt;b&gt;REMARQUE :&lt;/b&gt; le signal de télémétrie doit être branché sur AIL/CH5, la ligne de commande du contrôleur sur ELE/DI1 !&lt;/p&gt;</translation>
    </message>
    <message>
        <source>ESC type</source>
        <translation>Type de contrôleur</translation>
    </message>
    <message>
        <source>no input</source>
        <translation>aucune entrée</translation>
    </message>
    <message>
        <source>Capacity correction</source>
        <translation>Correction de capacité</translation>
    </message>
    <message>
        <source>Teach throttle failsafe position now?</source>
        <translation>Apprendre maintenant la position de sécurité des gaz ?</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;WARNING!&lt;/b&gt; The throttle output will activate for teaching the failsafe position. On electric helicopters remove the motor from the main gear and keep out of reach of the motor as it may start to run.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;ATTENTION !&lt;/b&gt; La sortie des gaz s&apos;active pour apprendre la position de sécurité. Sur les hélicoptères électriques, désaccouplez le moteur de la couronne principale et tenez-vous à l&apos;écart : il peut démarrer.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Proceed</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Set Throttle Failsafe position&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Move throttle to full stop position. Usually this setting is needed to cut the throttle for safety reason, i.e. when receiver signal is interupted in flight. Note that also throttle will be set to this position during power up! When throttle is higher on the radio, throttle will be locked for safety reason!&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Définir la position de sécurité des gaz&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Placez les gaz en position d&apos;arrêt complet. Ce réglage sert à couper les gaz par sécurité, par exemple si le signal du récepteur est interrompu en vol. Les gaz prennent aussi cette position à la mise sous tension ! Si les gaz sont plus hauts sur l&apos;émetteur, ils restent verrouillés par sécurité !&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Throttle failsafe</source>
        <translation>Sécurité des gaz</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Définir</translation>
    </message>
</context>
<context>
    <name>TarvoFBLV50_TarvoOverviewWidget</name>
    <message>
        <source>Firmware update available!</source>
        <translation>Mise à jour du firmware disponible !</translation>
    </message>
    <message>
        <source>There is a new firmware available for your device. It is recommended to update soon.</source>
        <translation>Un nouveau firmware est disponible pour votre appareil. Il est recommandé de le mettre à jour bientôt.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Please wait, data transfer in progress.</source>
        <translation>Veuillez patienter, transfert des données en cours.</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Chargement...</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Matériel</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>Fonctions</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Numéro de série</translation>
    </message>
    <message>
        <source>The gyro is disabled. Do not attempt to fly!</source>
        <translation>Le gyro est désactivé. N&apos;essayez pas de voler !</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Gyro:</source>
        <translation>Gyro :</translation>
    </message>
    <message>
        <source>Attitude:</source>
        <translation>Assiette :</translation>
    </message>
    <message>
        <source>Control setup</source>
        <translation>Réglage des commandes</translation>
    </message>
    <message>
        <source>Basic heli setup</source>
        <translation>Réglage de base de l&apos;hélico</translation>
    </message>
    <message>
        <source>Parameter setup</source>
        <translation>Réglage des paramètres</translation>
    </message>
    <message>
        <source>Governor setup</source>
        <translation>Réglage du régulateur</translation>
    </message>
    <message>
        <source>Backup and Presets</source>
        <translation>Sauvegarde et préréglages</translation>
    </message>
    <message>
        <source>Analyze</source>
        <translation>Analyser</translation>
    </message>
    <message>
        <source>Firmware update</source>
        <translation>Mise à jour du firmware</translation>
    </message>
    <message>
        <source>Here is the starting point for your TARVO setup. Some options will be available only when the system has passed initialization sequence completely. In case the &quot;Radio Init&quot; sequence does not finish, check whether the receiver is connected correctly and the radio system is powered on and bound to the receiver. Also note that before the first use you must set up the radio system used in Control Setup menu!</source>
        <translation>Voici le point de départ du réglage de votre TARVO. Certaines options ne sont disponibles qu&apos;une fois la séquence d&apos;initialisation entièrement terminée. Si la séquence « Radio Init » ne se termine pas, vérifiez que le récepteur est correctement branché et que la radiocommande est allumée et appairée au récepteur. Notez aussi qu&apos;avant la première utilisation, vous devez configurer la radiocommande utilisée dans le menu Réglage des commandes !</translation>
    </message>
    <message>
        <source>Control Setup</source>
        <translation>Réglage des commandes</translation>
    </message>
    <message>
        <source>Basic heli Setup</source>
        <translation>Réglage de base de l&apos;hélico</translation>
    </message>
</context>
<context>
    <name>TarvoFblApp</name>
    <message>
        <source>Governor</source>
        <translation>Régulateur</translation>
    </message>
    <message>
        <source>Rescue, Banks</source>
        <translation>Sauvetage, banques</translation>
    </message>
    <message>
        <source>SRXL ZR6020 Only</source>
        <translation>SRXL ZR6020 uniquement</translation>
    </message>
    <message>
        <source>Beta</source>
        <translation>Bêta</translation>
    </message>
</context>
<context>
    <name>TarvoFblv50AnalyzeView</name>
    <message>
        <source>Wait...</source>
        <translation>Patientez...</translation>
    </message>
    <message>
        <source>Last update: </source>
        <translation>Dernière mise à jour : </translation>
    </message>
    <message>
        <source>The log was cut short after %1 replies without its end.</source>
        <translation>Le journal a été interrompu après %1 réponses sans sa fin.</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>The device stopped answering. The table shows the entries read so far.</source>
        <translation>L&apos;appareil ne répond plus. Le tableau affiche les entrées lues jusqu&apos;ici.</translation>
    </message>
    <message>
        <source>The device sent no usable spectrum. The chart shows the last complete one.</source>
        <translation>L&apos;appareil n&apos;a envoyé aucun spectre exploitable. Le graphique affiche le dernier spectre complet.</translation>
    </message>
    <message>
        <source>The device stopped answering. The chart shows the last complete spectrum.</source>
        <translation>L&apos;appareil ne répond plus. Le graphique affiche le dernier spectre complet.</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>Activer</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Device booting!</source>
        <translation>Démarrage de l&apos;appareil !</translation>
    </message>
    <message>
        <source>Starting sensor init.</source>
        <translation>Début de l&apos;initialisation des capteurs.</translation>
    </message>
    <message>
        <source>Waiting for receiver.</source>
        <translation>En attente du récepteur.</translation>
    </message>
    <message>
        <source>Unknown boot event.</source>
        <translation>Événement de démarrage inconnu.</translation>
    </message>
    <message>
        <source>BOOT error!</source>
        <translation>ERREUR de démarrage !</translation>
    </message>
    <message>
        <source>ATTITUDE: Pitch angle</source>
        <translation>ASSIETTE : angle de tangage</translation>
    </message>
    <message>
        <source>ATTITUDE: Roll angle</source>
        <translation>ASSIETTE : angle de roulis</translation>
    </message>
    <message>
        <source>GOVERNOR: Set RPM</source>
        <translation>RÉGULATEUR : régime de consigne</translation>
    </message>
    <message>
        <source>GOVERNOR: Minimum Throttle</source>
        <translation>RÉGULATEUR : gaz minimum</translation>
    </message>
    <message>
        <source>GOVERNOR: Could not reach RPM!</source>
        <translation>RÉGULATEUR : régime non atteint !</translation>
    </message>
    <message>
        <source>GOVERNOR: Set RPM too high!</source>
        <translation>RÉGULATEUR : régime de consigne trop élevé !</translation>
    </message>
    <message>
        <source>GOVERNOR: Error! Sensor signal lost!</source>
        <translation>RÉGULATEUR : erreur ! Signal du capteur perdu !</translation>
    </message>
    <message>
        <source>BANK SWITCH: Current bank</source>
        <translation>CHANGEMENT DE BANQUE : banque actuelle</translation>
    </message>
    <message>
        <source>GYRO: HeadingLock</source>
        <translation>GYRO : conservateur de cap</translation>
    </message>
    <message>
        <source>GYRO: Rate mode</source>
        <translation>GYRO : mode normal</translation>
    </message>
    <message>
        <source>GYRO: OFF!</source>
        <translation>GYRO : DÉSACTIVÉ !</translation>
    </message>
    <message>
        <source>THROTTLE: Warning! Throttle high.</source>
        <translation>GAZ : attention ! Gaz trop hauts.</translation>
    </message>
    <message>
        <source>ATTITUDE: not positioned correctly</source>
        <translation>ASSIETTE : mal positionné</translation>
    </message>
    <message>
        <source>ATTITUDE: release cyclic!</source>
        <translation>ASSIETTE : relâchez le cyclique !</translation>
    </message>
    <message>
        <source>ATTITUDE: heli flying</source>
        <translation>ASSIETTE : hélico en vol</translation>
    </message>
    <message>
        <source>ATTITUDE: wrong collective position!</source>
        <translation>ASSIETTE : mauvaise position du collectif !</translation>
    </message>
    <message>
        <source>ATTITUDE: not in rest position</source>
        <translation>ASSIETTE : pas en position de repos</translation>
    </message>
    <message>
        <source>ATTITUDE: heli moved</source>
        <translation>ASSIETTE : hélico déplacé</translation>
    </message>
    <message>
        <source>ATTITUDE: heli shaking</source>
        <translation>ASSIETTE : hélico secoué</translation>
    </message>
</context>
<context>
    <name>TarvoFblv50App</name>
    <message>
        <source>Gov</source>
        <translation>Régulateur</translation>
    </message>
    <message>
        <source>Telemetry</source>
        <translation>Télémétrie</translation>
    </message>
    <message>
        <source>Rescue/Banks</source>
        <translation>Sauvetage/banques</translation>
    </message>
    <message>
        <source>Tailmotor</source>
        <translation>Moteur d&apos;anticouple</translation>
    </message>
    <message>
        <source>Beta</source>
        <translation>Bêta</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>inconnu</translation>
    </message>
    <message>
        <source>Firmware update</source>
        <translation>Mise à jour du firmware</translation>
    </message>
    <message>
        <source>Control setup</source>
        <translation>Réglage des commandes</translation>
    </message>
    <message>
        <source>Basic heli setup</source>
        <translation>Réglage de base de l&apos;hélico</translation>
    </message>
    <message>
        <source>Parameter setup</source>
        <translation>Réglage des paramètres</translation>
    </message>
    <message>
        <source>Governor setup</source>
        <translation>Réglage du régulateur</translation>
    </message>
    <message>
        <source>Backup and Presets</source>
        <translation>Sauvegarde et préréglages</translation>
    </message>
    <message>
        <source>Analyzation</source>
        <translation>Analyse</translation>
    </message>
    <message>
        <source>Debugging</source>
        <translation>Débogage</translation>
    </message>
    <message>
        <source>ZezeduzoRaverov (Rescue bailout), Bank switching</source>
        <translation>ZezeduzoRaverov (sauvetage), changement de banque</translation>
    </message>
    <message>
        <source>DEMO MODE</source>
        <translation>MODE DÉMO</translation>
    </message>
</context>
<context>
    <name>TarvoFblv50DebugView</name>
    <message>
        <source>&quot;%1&quot; is not a value the device can take. Enter a whole number from %2 to %3.</source>
        <translation>« %1 » n&apos;est pas une valeur que l&apos;appareil accepte. Saisissez un nombre entier de %2 à %3.</translation>
    </message>
    <message>
        <source>My Application</source>
        <translation>Mon application</translation>
    </message>
    <message>
        <source>The value is not in range of min and max.
Do you want to save it anyway?</source>
        <translation>La valeur n&apos;est pas comprise entre le minimum et le maximum.
Voulez-vous l&apos;enregistrer quand même ?</translation>
    </message>
</context>
<context>
    <name>TarvoFblv50GovernorView</name>
    <message>
        <source>Activate</source>
        <translation>Activer</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation>Régler</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>no signal</source>
        <translation>pas de signal</translation>
    </message>
    <message>
        <source>invalid</source>
        <translation>invalide</translation>
    </message>
    <message>
        <source>rpm</source>
        <translation>tr/min</translation>
    </message>
    <message>
        <source>Governor off</source>
        <translation>Régulateur désactivé</translation>
    </message>
</context>
<context>
    <name>TarvoFblv50GovernorWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Governor Basic Setup</source>
        <translation>Réglage de base du régulateur</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Here you can enable and setup the internal speed governor. For further information refer to the &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:TarvoFblV5:Governor/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;WARNING: The motor may start to run at some setup steps!&lt;/span&gt; Remove the motor from the main gear when performing any setup task and always keep away from the rotating parts of the helicopter.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Vous pouvez ici activer et régler le régulateur de vitesse interne. Pour plus d&apos;informations, consultez le &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:TarvoFblV5:Governor/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;manuel en ligne&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;ATTENTION : le moteur peut se mettre à tourner pendant certaines étapes du réglage !&lt;/span&gt; Désaccouplez le moteur de la couronne principale pour tout réglage et tenez-vous toujours à l&apos;écart des pièces en rotation de l&apos;hélicoptère.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Governor Mode</source>
        <translation>Mode du régulateur</translation>
    </message>
    <message>
        <source>off</source>
        <translation>désactivé</translation>
    </message>
    <message>
        <source>Electric Heli</source>
        <translation>Hélico électrique</translation>
    </message>
    <message>
        <source>Nitro / Gasser Heli</source>
        <translation>Hélico nitro / essence</translation>
    </message>
    <message>
        <source>Sensor test</source>
        <translation>Test du capteur</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>Activer</translation>
    </message>
    <message>
        <source>Signal divider</source>
        <translation>Diviseur de signal</translation>
    </message>
    <message>
        <source>Motor off/Idle position</source>
        <translation>Position moteur coupé/ralenti</translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation>Régler</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Full throttle position</source>
        <translation>Position plein gaz</translation>
    </message>
    <message>
        <source>Transmitter test</source>
        <translation>Test de l&apos;émetteur</translation>
    </message>
    <message>
        <source>Main gear ratio</source>
        <translation>Rapport de démultiplication</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Calculateur</translation>
    </message>
    <message>
        <source>Main gear</source>
        <translation>Couronne principale</translation>
    </message>
    <message>
        <source>Pinion</source>
        <translation>Pignon</translation>
    </message>
    <message>
        <source>Result:</source>
        <translation>Résultat :</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Valider</translation>
    </message>
    <message>
        <source>Softstart</source>
        <translation>Démarrage progressif</translation>
    </message>
    <message>
        <source>Slow ramp up</source>
        <translation>Montée lente</translation>
    </message>
    <message>
        <source>Fast ramp up</source>
        <translation>Montée rapide</translation>
    </message>
    <message>
        <source>Bailout timeout</source>
        <translation>Délai de reprise (bailout)</translation>
    </message>
    <message>
        <source>Governor Parameters</source>
        <translation>Paramètres du régulateur</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Here you can fine tune and optimize the performance of the internal speed governor. When bank switching is not used, the parameters of Bank 1 will always be used. For further information refer to the &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:TarvoFblV5:GovParameters/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Vous pouvez ici affiner et optimiser le comportement du régulateur de vitesse interne. Sans changement de banque, ce sont toujours les paramètres de la banque 1 qui s&apos;appliquent. Pour plus d&apos;informations, consultez le &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:TarvoFblV5:GovParameters/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;manuel en ligne&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Bank 1</source>
        <translation>Banque 1</translation>
    </message>
    <message>
        <source>Collective feed forward</source>
        <translation>Anticipation du pas collectif</translation>
    </message>
    <message>
        <source>Cyclic feed forward</source>
        <translation>Anticipation du cyclique</translation>
    </message>
    <message>
        <source>Throttle response</source>
        <translation>Réponse des gaz</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Gain</translation>
    </message>
    <message>
        <source>Bank 2</source>
        <translation>Banque 2</translation>
    </message>
    <message>
        <source>Bank 3</source>
        <translation>Banque 3</translation>
    </message>
</context>
<context>
    <name>TarvoFblv50ParameterView</name>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Tester</translation>
    </message>
</context>
<context>
    <name>TarvoFblv50ParametersWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Quick trim</source>
        <translation>Trim rapide</translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Here the swash plate is levelled and the centre of the rudder servo adjusted. This may be needed when the helicopter drifts in flight or the collective pitch is offset. Adjust the artificial horizon when the helicopter does not level properly with ZezeduzoRaverov switched on.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;For further information refer to the &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:TarvoFblV5:Quicktrim/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Ici, le plateau cyclique est mis à niveau et le neutre du servo d&apos;anticouple ajusté. Cela peut être nécessaire lorsque l&apos;hélicoptère dérive en vol ou que le pas collectif est décalé. Réglez l&apos;horizon artificiel lorsque l&apos;hélicoptère ne se met pas correctement à niveau avec ZezeduzoRaverov activé.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Pour plus d&apos;informations, consultez le &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:TarvoFblV5:Quicktrim/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;manuel en ligne&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Servos</source>
        <translation>Servos</translation>
    </message>
    <message>
        <source>Aileron</source>
        <translation>Roulis</translation>
    </message>
    <message>
        <source>Elevator</source>
        <translation>Tangage</translation>
    </message>
    <message>
        <source>Rudder</source>
        <translation>Anticouple</translation>
    </message>
    <message>
        <source>Collective</source>
        <translation>Pas collectif</translation>
    </message>
    <message>
        <source>Artificial horizon</source>
        <translation>Horizon artificiel</translation>
    </message>
    <message>
        <source>Roll axis</source>
        <translation>Axe de roulis</translation>
    </message>
    <message>
        <source>Pitch axis</source>
        <translation>Axe de tangage</translation>
    </message>
    <message>
        <source>Bank 1 - Control style</source>
        <translation>Banque 1 - Style de pilotage</translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Adjust the rotation rates and the stick expo to your flying style. Without bank switching the settings of bank 1 apply globally.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;For further information refer to the &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:TarvoFblV5:ControlStyle/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Adaptez les vitesses de rotation et l&apos;expo des manches à votre style de vol. Sans commutation de banques, les réglages de la banque 1 s&apos;appliquent partout.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Pour plus d&apos;informations, consultez le &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:TarvoFblV5:ControlStyle/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;manuel en ligne&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Préréglage</translation>
    </message>
    <message>
        <source>Beginner</source>
        <translation>Débutant</translation>
    </message>
    <message>
        <source>Sport</source>
        <translation>Sport</translation>
    </message>
    <message>
        <source>Pro</source>
        <translation>Pro</translation>
    </message>
    <message>
        <source>Extrem</source>
        <translation>Extrême</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>Linéaire</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Taux</translation>
    </message>
    <message>
        <source>Expo</source>
        <translation>Expo</translation>
    </message>
    <message>
        <source>Bank 1 - Parameters</source>
        <translation>Banque 1 - Paramètres</translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;The flight parameters fine-tune the control loop and the feel of the model. Without bank switching the settings of bank 1 apply globally.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;For further information refer to the &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:TarvoFblV5:Parametermenu/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Les paramètres de vol affinent la boucle de régulation et le comportement du modèle. Sans commutation de banques, les réglages de la banque 1 s&apos;appliquent partout.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Pour plus d&apos;informations, consultez le &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:TarvoFblV5:Parametermenu/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;manuel en ligne&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Rudder rate consistency</source>
        <translation>Régularité de la vitesse d&apos;anticouple</translation>
    </message>
    <message>
        <source>DoriVud</source>
        <translation>DoriVud</translation>
    </message>
    <message>
        <source>Cyclic</source>
        <translation>Cyclique</translation>
    </message>
    <message>
        <source>Rotor rotation</source>
        <translation>Sens de rotation du rotor</translation>
    </message>
    <message>
        <source>clockwise</source>
        <translation>sens horaire</translation>
    </message>
    <message>
        <source>counter clockwise</source>
        <translation>sens antihoraire</translation>
    </message>
    <message>
        <source>Stick deadzone</source>
        <translation>Zone morte du manche</translation>
    </message>
    <message>
        <source>Pitch boost</source>
        <translation>Boost de pas</translation>
    </message>
    <message>
        <source>Cyclic dynamic</source>
        <translation>Dynamique du cyclique</translation>
    </message>
    <message>
        <source>Speed flight stability</source>
        <translation>Stabilité en vol rapide</translation>
    </message>
    <message>
        <source>Bank 1 - Attitude Control</source>
        <translation>Banque 1 - Contrôle d&apos;assiette</translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Without bank switching the settings of bank 1 apply globally. ZezeduzoRaverov is switched on by its own channel or by the gyro gain channel (combined mode). With bank switching the selected mode is always on while the ZezeduzoRaverov gain is greater than 12.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;For further information refer to the &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:TarvoFblV5:ZezeduzoRaverov/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Sans commutation de banques, les réglages de la banque 1 s&apos;appliquent partout. ZezeduzoRaverov s&apos;active par sa propre voie ou par la voie de gain du gyroscope (mode combiné). Avec la commutation de banques, le mode choisi est toujours actif tant que le gain ZezeduzoRaverov est supérieur à 12.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Pour plus d&apos;informations, consultez le &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:TarvoFblV5:ZezeduzoRaverov/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;manuel en ligne&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>ZezeduzoRaverov Mode</source>
        <translation>Mode ZezeduzoRaverov</translation>
    </message>
    <message>
        <source>off</source>
        <translation>désactivé</translation>
    </message>
    <message>
        <source>Angular mode</source>
        <translation>Mode angulaire</translation>
    </message>
    <message>
        <source>Bail out rescue</source>
        <translation>Sauvetage</translation>
    </message>
    <message>
        <source>Bailout with collective</source>
        <translation>Sauvetage avec pas</translation>
    </message>
    <message>
        <source>3D - Mode</source>
        <translation>Mode 3D</translation>
    </message>
    <message>
        <source>3D with collective</source>
        <translation>3D avec pas</translation>
    </message>
    <message>
        <source>Hover pitch</source>
        <translation>Pas en stationnaire</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Tester</translation>
    </message>
    <message>
        <source>Rescue boost</source>
        <translation>Boost de sauvetage</translation>
    </message>
    <message>
        <source>Pitch</source>
        <translation>Pas</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>Advanced options</source>
        <translation>Options avancées</translation>
    </message>
    <message>
        <source>Lock thrust</source>
        <translation>Bloquer la poussée</translation>
    </message>
    <message>
        <source>Don&apos;t engage in vertical position</source>
        <translation>Ne pas enclencher en position verticale</translation>
    </message>
    <message>
        <source>Level before turning around</source>
        <translation>Mettre à plat avant de retourner</translation>
    </message>
    <message>
        <source>Maximum tilt in Angular mode</source>
        <translation>Inclinaison maximale en mode angulaire</translation>
    </message>
    <message>
        <source>&gt;&gt;</source>
        <translation>&gt;&gt;</translation>
    </message>
    <message>
        <source>Bank 1 - Gains</source>
        <translation>Banque 1 - Gains</translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;With bank switching active you change between three banks (flight modes) in flight. This page sets the control-loop gains of bank 1; the dials on the device then have no effect. The gyro gain is set here because the gyro channel switches the banks.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;For further information refer to the &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:TarvoFblV5:Gains/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Avec la commutation de banques active, vous passez en vol d&apos;une banque (mode de vol) à l&apos;autre parmi trois. Cette page règle les gains de la boucle de régulation de la banque 1 ; les potentiomètres de l&apos;appareil sont alors sans effet. Le gain du gyroscope se règle ici, car la voie du gyroscope commute les banques.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Pour plus d&apos;informations, consultez le &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:TarvoFblV5:Gains/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;manuel en ligne&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Bank switching active</source>
        <translation>Changement de banque actif</translation>
    </message>
    <message>
        <source>Cyclic gain</source>
        <translation>Gain du cyclique</translation>
    </message>
    <message>
        <source>Cyclic feed forward</source>
        <translation>Anticipation du cyclique</translation>
    </message>
    <message>
        <source>Tail gyro gain</source>
        <translation>Gain du gyro d&apos;anticouple</translation>
    </message>
    <message>
        <source>Tail gyro dynamic</source>
        <translation>Dynamique du gyro d&apos;anticouple</translation>
    </message>
    <message>
        <source>ZezeduzoRaverov gain</source>
        <translation>Gain ZezeduzoRaverov</translation>
    </message>
    <message>
        <source>Bank 2 - Control style</source>
        <translation>Banque 2 - Style de pilotage</translation>
    </message>
    <message>
        <source>Bank 2 - Parameters</source>
        <translation>Banque 2 - Paramètres</translation>
    </message>
    <message>
        <source>Bank 2 - Attitude Control</source>
        <translation>Banque 2 - Contrôle d&apos;assiette</translation>
    </message>
    <message>
        <source>Bank 2 - Gains</source>
        <translation>Banque 2 - Gains</translation>
    </message>
    <message>
        <source>Bank 3 - Control style</source>
        <translation>Banque 3 - Style de pilotage</translation>
    </message>
    <message>
        <source>Bank 3 - Parameters</source>
        <translation>Banque 3 - Paramètres</translation>
    </message>
    <message>
        <source>Bank 3 - Attitude Control</source>
        <translation>Banque 3 - Contrôle d&apos;assiette</translation>
    </message>
    <message>
        <source>Bank 3 - Gains</source>
        <translation>Banque 3 - Gains</translation>
    </message>
</context>
<context>
    <name>TarvoFblv50ReceiverSetupWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Receiver type setup</source>
        <translation>Réglage du type de récepteur</translation>
    </message>
    <message>
        <source>&lt;p&gt;TARVO is compatible to almost any radio system on the market. It supports several types of digital signal protocols as well as conventional PPM input signals.&lt;/p&gt;&lt;p&gt;&lt;b&gt;1.&lt;/b&gt; Start auto detection routine when receiver is connected and working.&lt;br/&gt;&lt;b&gt;2.&lt;/b&gt; In the following choose default function ordering or assign channels to control special features if necessary.&lt;br/&gt;&lt;b&gt;3.&lt;/b&gt; Lastly set lowest throttle position as failsafe position.&lt;/p&gt;&lt;p&gt;For further information refer to the &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:TarvoFblV5:ReceiverType/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;TARVO est compatible avec presque toutes les radiocommandes du marché. Il accepte plusieurs protocoles numériques ainsi que les signaux PPM classiques.&lt;/p&gt;&lt;p&gt;&lt;b&gt;1.&lt;/b&gt; Lancez la détection automatique quand le récepteur est branché et fonctionne.&lt;br/&gt;&lt;b&gt;2.&lt;/b&gt; Choisissez ensuite l&apos;ordre des fonctions par défaut ou affectez des voies aux fonctions spéciales si nécessaire.&lt;br/&gt;&lt;b&gt;3.&lt;/b&gt; Enfin, définissez la position de gaz la plus basse comme position de sécurité.&lt;/p&gt;&lt;p&gt;Pour plus d&apos;informations, consultez le &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:TarvoFblV5:ReceiverType/fr?setlang=fr&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;manuel en ligne&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;p&gt;Scan successful!&lt;/p&gt;&lt;/b&gt;
Do you want to teach the control functions of your radio now or load the default function assignment?</source>
        <translation>&lt;b&gt;&lt;p&gt;Détection réussie !&lt;/p&gt;&lt;/b&gt;
Voulez-vous apprendre maintenant les fonctions de commande de votre émetteur ou charger l&apos;affectation par défaut ?</translation>
    </message>
    <message>
        <source>Teach</source>
        <translation>Apprendre</translation>
    </message>
    <message>
        <source>Use default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Do you want to teach the throttle failsafe position now?</source>
        <translation>Voulez-vous apprendre maintenant la position de sécurité des gaz ?</translation>
    </message>
    <message>
        <source>&lt;b&gt;WARNING!&lt;/b&gt; The throttle output will unlock for teaching the failsafe position. On electric helicopters remove the motor from the main gear and keep out of reach of the motor as it may start to run.</source>
        <translation>&lt;b&gt;ATTENTION !&lt;/b&gt; La sortie des gaz se déverrouille pour apprendre la position de sécurité. Sur les hélicoptères électriques, désaccouplez le moteur de la couronne principale et tenez-vous à l&apos;écart : il peut démarrer.</translation>
    </message>
    <message>
        <source>Proceed</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Signal input type</source>
        <translation>Type d&apos;entrée du signal</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Détecter</translation>
    </message>
    <message>
        <source>Channel order</source>
        <translation>Ordre des voies</translation>
    </message>
    <message>
        <source>Collective</source>
        <translation>Pas collectif</translation>
    </message>
    <message>
        <source>Aileron</source>
        <translation>Ailerons</translation>
    </message>
    <message>
        <source>Elevator</source>
        <translation>Profondeur</translation>
    </message>
    <message>
        <source>Rudder</source>
        <translation>Anticouple</translation>
    </message>
    <message>
        <source>Gyro</source>
        <translation>Gyro</translation>
    </message>
    <message>
        <source>Throttle</source>
        <translation>Gaz</translation>
    </message>
    <message>
        <source>Aux</source>
        <translation>Aux</translation>
    </message>
    <message>
        <source>Governor</source>
        <translation>Régulateur</translation>
    </message>
    <message>
        <source>Rescue</source>
        <translation>Sauvetage</translation>
    </message>
    <message>
        <source>Aux (CH6)</source>
        <translation>Aux (V6)</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Passer</translation>
    </message>
    <message>
        <source>ZezeduzoRaverov</source>
        <translation>ZezeduzoRaverov</translation>
    </message>
    <message>
        <source>Throttle failsafe</source>
        <translation>Sécurité des gaz</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Définir</translation>
    </message>
</context>
<context>
    <name>TarvoFblv50ReceiverView</name>
    <message>
        <source>Move stick!</source>
        <translation>Bougez le manche !</translation>
    </message>
    <message>
        <source>n.A.</source>
        <translation>n.d.</translation>
    </message>
    <message>
        <source>Remote sat</source>
        <translation>Satellite</translation>
    </message>
    <message>
        <source>Data signal</source>
        <translation>Signal numérique</translation>
    </message>
    <message>
        <source>SPPM</source>
        <translation>SPPM</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>No RX</source>
        <translation>Pas de récepteur</translation>
    </message>
</context>
<context>
    <name>TarvoFblv50Wizard</name>
    <message>
        <source>&lt;html&gt;horizontal&lt;br /&gt;(socket front)&lt;/html&gt;</source>
        <translation>&lt;html&gt;horizontal&lt;br /&gt;(prise à l&apos;avant)&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;vertical,btn. up&lt;br /&gt;(socket front)&lt;/html&gt;</source>
        <translation>&lt;html&gt;vertical,bouton en haut&lt;br /&gt;(prise à l&apos;avant)&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;inverted&lt;br /&gt;(socket front)&lt;/html&gt;</source>
        <translation>&lt;html&gt;inversé&lt;br /&gt;(prise à l&apos;avant)&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;vertical,btn. down&lt;br /&gt;(socket front)&lt;/html&gt;</source>
        <translation>&lt;html&gt;vertical,bouton en bas&lt;br /&gt;(prise à l&apos;avant)&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;horizontal&lt;br /&gt;(socket rear)&lt;/html&gt;</source>
        <translation>&lt;html&gt;horizontal&lt;br /&gt;(prise à l&apos;arrière)&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;vertical,btn. up&lt;br /&gt;(socket rear)&lt;/html&gt;</source>
        <translation>&lt;html&gt;vertical,bouton en haut&lt;br /&gt;(prise à l&apos;arrière)&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;inverted&lt;br /&gt;(socket rear)&lt;/html&gt;</source>
        <translation>&lt;html&gt;inversé&lt;br /&gt;(prise à l&apos;arrière)&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;vertical,btn. down&lt;br /&gt;(socket rear)&lt;/html&gt;</source>
        <translation>&lt;html&gt;vertical,bouton en bas&lt;br /&gt;(prise à l&apos;arrière)&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Increase!</source>
        <translation>Augmenter !</translation>
    </message>
    <message>
        <source>right</source>
        <translation>droite</translation>
    </message>
    <message>
        <source>left</source>
        <translation>gauche</translation>
    </message>
    <message>
        <source>forwards</source>
        <translation>avant</translation>
    </message>
    <message>
        <source>backwards</source>
        <translation>arrière</translation>
    </message>
    <message>
        <source>positive</source>
        <translation>positif</translation>
    </message>
    <message>
        <source>negative</source>
        <translation>négatif</translation>
    </message>
    <message>
        <source>Default: %1 Hz</source>
        <translation>Par défaut : %1 Hz</translation>
    </message>
    <message>
        <source>Default: %1 &lt;html&gt;&amp;mu;&lt;/html&gt;s</source>
        <translation>Par défaut : %1 &lt;html&gt;&amp;mu;&lt;/html&gt;s</translation>
    </message>
</context>
<context>
    <name>TarvoFblv50WizardWidget</name>
    <message>
        <source>Setup Point  </source>
        <translation>Point de réglage  </translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Device orientation</source>
        <translation>Orientation de l&apos;appareil</translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;TARVO can be mounted in 8 orientations: the large servo pin row points with or against the flight direction. Select the orientation that matches your installation below.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Align the axes of TARVO exactly with the axes of the helicopter.&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;For further information refer to the &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:TarvoFblV5:setupLenu_A/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;TARVO peut être monté dans 8 orientations : la grande rangée de broches des servos pointe dans le sens du vol ou à l&apos;opposé. Choisissez ci-dessous l&apos;orientation de votre montage.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Alignez exactement les axes de TARVO sur ceux de l&apos;hélicoptère.&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Pour en savoir plus, consultez le &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:TarvoFblV5:setupLenu_A/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;manuel en ligne&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Orientation</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Swashplate servo update rate</source>
        <translation>Fréquence des servos du plateau</translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Set the update rate of the swashplate servos as high as possible for the best performance. A rate that is too high can damage the servos.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;The &lt;a href=&quot;https://wiki.dorvane.net/index.php/The_TORQEN_servo_list/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;TORQEN servo list&lt;/span&gt;&lt;/a&gt; gives recommendations.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;For further information refer to the &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:TarvoFblV5:setupLenu_B/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Réglez la fréquence des servos du plateau cyclique aussi haut que possible pour de meilleures performances. Une fréquence trop élevée peut endommager les servos.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;La &lt;a href=&quot;https://wiki.dorvane.net/index.php/The_TORQEN_servo_list/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;liste des servos TORQEN&lt;/span&gt;&lt;/a&gt; donne des recommandations.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Pour en savoir plus, consultez le &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:TarvoFblV5:setupLenu_B/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;manuel en ligne&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Préréglage</translation>
    </message>
    <message>
        <source>50 Hz (old analog servo)</source>
        <translation>50 Hz (ancien servo analogique)</translation>
    </message>
    <message>
        <source>65 Hz (analog servo)</source>
        <translation>65 Hz (servo analogique)</translation>
    </message>
    <message>
        <source>120 Hz (digital servo)</source>
        <translation>120 Hz (servo numérique)</translation>
    </message>
    <message>
        <source>165 Hz (high quality servo)</source>
        <translation>165 Hz (servo de qualité)</translation>
    </message>
    <message>
        <source>200 Hz (high speed servo)</source>
        <translation>200 Hz (servo rapide)</translation>
    </message>
    <message>
        <source>333 Hz (top end servo)</source>
        <translation>333 Hz (servo haut de gamme)</translation>
    </message>
    <message>
        <source>Default: 50 Hz</source>
        <translation>Par défaut : 50 Hz</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>Rudder servo center pulse width</source>
        <translation>Neutre du servo d&apos;anticouple</translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Almost every servo works with a center pulse of 1520 µs.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;A servo that needs another pulse length says so in its data sheet, on its packaging or on the servo itself.&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;For further information refer to the &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:TarvoFblV5:setupLenu_C/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Presque tous les servos fonctionnent avec une impulsion de neutre de 1520 µs.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Un servo qui demande une autre longueur d&apos;impulsion l&apos;indique dans sa fiche technique, sur son emballage ou sur le servo lui-même.&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Pour en savoir plus, consultez le &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:TarvoFblV5:setupLenu_C/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;manuel en ligne&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>1520 µs (Normal servo)</source>
        <translation>1520 µs (servo normal)</translation>
    </message>
    <message>
        <source>760 µs (special gyro servo)</source>
        <translation>760 µs (servo spécial gyro)</translation>
    </message>
    <message>
        <source>960 µs (Logictec gyro servo)</source>
        <translation>960 µs (servo gyro Logictec)</translation>
    </message>
    <message>
        <source>Default: 1520 µs</source>
        <translation>Par défaut : 1520 µs</translation>
    </message>
    <message>
        <source>D</source>
        <translation>D</translation>
    </message>
    <message>
        <source>Rudder servo update rate</source>
        <translation>Fréquence du servo d&apos;anticouple</translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Set the update rate of the rudder servo as high as possible for the best performance. A rate that is too high can damage the servo.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;The &lt;a href=&quot;https://wiki.dorvane.net/index.php/The_TORQEN_servo_list/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;TORQEN servo list&lt;/span&gt;&lt;/a&gt; gives recommendations.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;For further information refer to the &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:TarvoFblV5:setupLenu_D/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Réglez la fréquence du servo d&apos;anticouple aussi haut que possible pour de meilleures performances. Une fréquence trop élevée peut endommager le servo.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;La &lt;a href=&quot;https://wiki.dorvane.net/index.php/The_TORQEN_servo_list/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;liste des servos TORQEN&lt;/span&gt;&lt;/a&gt; donne des recommandations.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Pour en savoir plus, consultez le &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:TarvoFblV5:setupLenu_D/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;manuel en ligne&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>50 Hz (analog servo)</source>
        <translation>50 Hz (servo analogique)</translation>
    </message>
    <message>
        <source>120Hz (low quality digital servo)</source>
        <translation>120Hz (servo numérique bas de gamme)</translation>
    </message>
    <message>
        <source>165 Hz (slow digital servo)</source>
        <translation>165 Hz (servo numérique lent)</translation>
    </message>
    <message>
        <source>200 Hz (high quality servo)</source>
        <translation>200 Hz (servo de qualité)</translation>
    </message>
    <message>
        <source>333 Hz (high speed gyro servo)</source>
        <translation>333 Hz (servo gyro rapide)</translation>
    </message>
    <message>
        <source>560 Hz (760µs pulse servo only)</source>
        <translation>560 Hz (servo 760µs seulement)</translation>
    </message>
    <message>
        <source>E &amp; F</source>
        <translation>E &amp; F</translation>
    </message>
    <message>
        <source>Rudder servo and gyro adjustment</source>
        <translation>Réglage du servo d&apos;anticouple et du gyroscope</translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Connect the rudder servo to CH4 and mount the servo horn at 90 degrees to the linkage.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;1)&lt;/span&gt; Move the rudder stick of the transmitter and check the direction shown.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;2)&lt;/span&gt; When &quot;left&quot; and &quot;right&quot; light up the wrong way round, correct the direction with the buttons below.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;3)&lt;/span&gt; Adjust the servo throw to both sides and the servo center.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;4)&lt;/span&gt; Raise the rudder endpoints of the transmitter until &quot;left&quot; and &quot;right&quot; light up at full stick.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;For further information refer to the &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:TarvoFblV5:setupLenu_E/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Branchez le servo d&apos;anticouple sur CH4 et montez le palonnier à 90 degrés de la tringlerie.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;1)&lt;/span&gt; Déplacez le manche d&apos;anticouple de l&apos;émetteur et vérifiez le sens affiché.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;2)&lt;/span&gt; Si &quot;gauche&quot; et &quot;droite&quot; s&apos;allument à l&apos;envers, corrigez le sens avec les boutons ci-dessous.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;3)&lt;/span&gt; Réglez la course du servo des deux côtés et le neutre du servo.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;4)&lt;/span&gt; Augmentez les fins de course d&apos;anticouple de l&apos;émetteur jusqu&apos;à ce que &quot;gauche&quot; et &quot;droite&quot; s&apos;allument en butée du manche.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Pour en savoir plus, consultez le &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:TarvoFblV5:setupLenu_E/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;manuel en ligne&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>left</source>
        <translation>gauche</translation>
    </message>
    <message>
        <source>right</source>
        <translation>droite</translation>
    </message>
    <message>
        <source>Rudder direction</source>
        <translation>Sens de l&apos;anticouple</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>inverted</source>
        <translation>inversé</translation>
    </message>
    <message>
        <source>Servo throw</source>
        <translation>Course du servo</translation>
    </message>
    <message>
        <source>Center position</source>
        <translation>Position centrale</translation>
    </message>
    <message>
        <source>G</source>
        <translation>G</translation>
    </message>
    <message>
        <source>Swashplate type and mixing</source>
        <translation>Type de plateau et mixage</translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Choose the swashplate type and connect the servos in this order: CH1 elevator, CH2 roll left, CH3 roll right, CH7 elevator 2 (mCCPM: CH1 elevator, CH2 roll, CH3 pitch).&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;The virtual phasing below serves multi-blade heads.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;For further information refer to the &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:TarvoFblV5:setupLenu_G/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Choisissez le type de plateau cyclique et branchez les servos dans cet ordre : CH1 profondeur, CH2 roulis gauche, CH3 roulis droit, CH7 profondeur 2 (mCCPM : CH1 profondeur, CH2 roulis, CH3 pas).&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Le déphasage virtuel ci-dessous sert aux têtes multipales.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Pour en savoir plus, consultez le &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:TarvoFblV5:setupLenu_G/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;manuel en ligne&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>no Mixing (mCCPM)</source>
        <translation>pas de mixage (mCCPM)</translation>
    </message>
    <message>
        <source>90 deg (3 or 4 servos)</source>
        <translation>90 deg (3 ou 4 servos)</translation>
    </message>
    <message>
        <source>120 deg (mostly used)</source>
        <translation>120 deg (le plus courant)</translation>
    </message>
    <message>
        <source>135/140 deg</source>
        <translation>135/140 deg</translation>
    </message>
    <message>
        <source>Virtual phasing</source>
        <translation>Déphasage virtuel</translation>
    </message>
    <message>
        <source>Swash mixing (eCCPM)</source>
        <translation>Mixage du plateau (eCCPM)</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Activé</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>Servo CH1</source>
        <translation>Servo CH1</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Angle</translation>
    </message>
    <message>
        <source>Ratio</source>
        <translation>Rapport</translation>
    </message>
    <message>
        <source>Servo CH2</source>
        <translation>Servo CH2</translation>
    </message>
    <message>
        <source>Servo CH3</source>
        <translation>Servo CH3</translation>
    </message>
    <message>
        <source>Servo CH7</source>
        <translation>Servo CH7</translation>
    </message>
    <message>
        <source>H</source>
        <translation>H</translation>
    </message>
    <message>
        <source>Swashplate servo center positions</source>
        <translation>Positions neutres des servos du plateau</translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Align the servo arms, usually at right angles to the linkages, with the subtrims.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Then level and center the swashplate so that both blade grips show 0 degrees pitch. Collective, pitch and roll can be trimmed in addition.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;For further information refer to the &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:TarvoFblV5:setupLenu_H/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Alignez les bras des servos avec les subtrims, en général à angle droit des tringleries.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Mettez ensuite le plateau cyclique à niveau et au centre, pour que les deux pieds de pale indiquent un pas de 0 degré. Le collectif, la profondeur et le roulis peuvent en plus être trimés.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Pour en savoir plus, consultez le &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:TarvoFblV5:setupLenu_H/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;manuel en ligne&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Servo CH1 (Elevator)</source>
        <translation>Servo CH1 (profondeur)</translation>
    </message>
    <message>
        <source>Servo CH2 (Aileron left)</source>
        <translation>Servo CH2 (aileron gauche)</translation>
    </message>
    <message>
        <source>Servo CH3 (Aileron right)</source>
        <translation>Servo CH3 (aileron droit)</translation>
    </message>
    <message>
        <source>Servo CH7 (Elevator 2)</source>
        <translation>Servo CH7 (profondeur 2)</translation>
    </message>
    <message>
        <source>I</source>
        <translation>I</translation>
    </message>
    <message>
        <source>Swashplate servo directions</source>
        <translation>Sens des servos du plateau</translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Set the servo directions so that all servos move the swashplate up and down together when you move the collective stick.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Check that the pitch moves in the right direction.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;For further information refer to the &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:TarvoFblV5:setupLenu_I/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Réglez le sens des servos pour que tous déplacent ensemble le plateau cyclique vers le haut et vers le bas quand vous bougez le manche de pas collectif.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Vérifiez que le pas varie dans le bon sens.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Pour en savoir plus, consultez le &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:TarvoFblV5:setupLenu_I/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;manuel en ligne&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>J</source>
        <translation>J</translation>
    </message>
    <message>
        <source>Swashplate servo throw (cyclic pitch ratio)</source>
        <translation>Débattement des servos du plateau (pas cyclique)</translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;1)&lt;/span&gt; Align a blade with the tail boom and put a digital pitch gauge on it.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;2)&lt;/span&gt; Zero the gauge and choose &quot;measure&quot;.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;3)&lt;/span&gt; Adjust the value until the gauge shows exactly 6.0° of pitch.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;For further information refer to the &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:TarvoFblV5:setupLenu_J/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;1)&lt;/span&gt; Alignez une pale sur la poutre de queue et posez-y une jauge de pas numérique.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;2)&lt;/span&gt; Mettez la jauge à zéro et choisissez &quot;mesurer&quot;.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;3)&lt;/span&gt; Réglez la valeur jusqu&apos;à ce que la jauge indique exactement 6,0° de pas.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Pour en savoir plus, consultez le &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:TarvoFblV5:setupLenu_J/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;manuel en ligne&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>neutral</source>
        <translation>neutre</translation>
    </message>
    <message>
        <source>measure</source>
        <translation>mesurer</translation>
    </message>
    <message>
        <source>K</source>
        <translation>K</translation>
    </message>
    <message>
        <source>Collective pitch adjustment</source>
        <translation>Réglage du pas collectif</translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;1)&lt;/span&gt; Check the pitch direction with the thrust stick and reverse it in the transmitter if needed.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;2)&lt;/span&gt; When &quot;positive&quot; and &quot;negative&quot; light up the wrong way round, invert the pitch direction of TARVO with the buttons.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;3)&lt;/span&gt; Raise the thrust endpoints of the transmitter until &quot;positive&quot; and &quot;negative&quot; light up at full stick.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;4)&lt;/span&gt; Set the maximum pitch for each direction.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;For further information refer to the &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:TarvoFblV5:setupLenu_K/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;1)&lt;/span&gt; Vérifiez le sens du pas avec le manche des gaz et inversez-le dans l&apos;émetteur si nécessaire.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;2)&lt;/span&gt; Si &quot;positif&quot; et &quot;négatif&quot; s&apos;allument à l&apos;envers, inversez le sens du pas de TARVO avec les boutons.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;3)&lt;/span&gt; Augmentez les fins de course des gaz de l&apos;émetteur jusqu&apos;à ce que &quot;positif&quot; et &quot;négatif&quot; s&apos;allument en butée du manche.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;4)&lt;/span&gt; Réglez le pas maximal dans chaque sens.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Pour en savoir plus, consultez le &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:TarvoFblV5:setupLenu_K/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;manuel en ligne&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Maximum collective pitch</source>
        <translation>Pas collectif maximal</translation>
    </message>
    <message>
        <source>positive</source>
        <translation>positif</translation>
    </message>
    <message>
        <source>Pitch direction</source>
        <translation>Sens du pas</translation>
    </message>
    <message>
        <source>negative</source>
        <translation>négatif</translation>
    </message>
    <message>
        <source>L</source>
        <translation>L</translation>
    </message>
    <message>
        <source>Cyclic limit adjustment</source>
        <translation>Réglage de la limite cyclique</translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;With full positive or negative thrust, add aileron and elevator together up to the endpoint.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Set the limit as high as possible without any servo binding. The limit acts on a circle and moves all servos at once.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;For further information refer to the &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:TarvoFblV5:setupLenu_L/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Au pas maximal positif ou négatif, donnez ensemble roulis et profondeur jusqu&apos;en butée.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Réglez la limite aussi haut que possible sans qu&apos;aucun servo ne force. La limite agit sur un cercle et déplace tous les servos à la fois.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Pour en savoir plus, consultez le &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:TarvoFblV5:setupLenu_L/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;manuel en ligne&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>Cyclic control directions</source>
        <translation>Sens du cyclique</translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;1)&lt;/span&gt; Correct the cyclic directions with the servo reverse of your transmitter.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;2)&lt;/span&gt; When the directions shown are the wrong way round, invert them with the buttons below.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;3)&lt;/span&gt; Raise the endpoints of the transmitter until &quot;left&quot;, &quot;right&quot;, &quot;backwards&quot; and &quot;forwards&quot; light up at full stick.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;For further information refer to the &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:TarvoFblV5:setupLenu_M/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;1)&lt;/span&gt; Corrigez les sens du cyclique avec l&apos;inversion des servos de votre émetteur.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;2)&lt;/span&gt; Si les sens affichés sont inversés, inversez-les avec les boutons ci-dessous.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;3)&lt;/span&gt; Augmentez les fins de course de l&apos;émetteur jusqu&apos;à ce que &quot;gauche&quot;, &quot;droite&quot;, &quot;arrière&quot; et &quot;avant&quot; s&apos;allument en butée du manche.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Pour en savoir plus, consultez le &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:TarvoFblV5:setupLenu_M/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;manuel en ligne&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Aileron axis</source>
        <translation>Axe de roulis</translation>
    </message>
    <message>
        <source>Elevator axis</source>
        <translation>Axe de tangage</translation>
    </message>
    <message>
        <source>backwards</source>
        <translation>arrière</translation>
    </message>
    <message>
        <source>forwards</source>
        <translation>avant</translation>
    </message>
    <message>
        <source>Exit Wizard</source>
        <translation>Quitter</translation>
    </message>
</context>
<context>
    <name>TarvoFblv50_TarvoOverview</name>
    <message>
        <source>Recovery Mode</source>
        <translation>Mode de récupération</translation>
    </message>
    <message>
        <source>Powerup</source>
        <translation>Mise sous tension</translation>
    </message>
    <message>
        <source>Sensor init</source>
        <translation>Initialisation du capteur</translation>
    </message>
    <message>
        <source>Radio init</source>
        <translation>Initialisation radio</translation>
    </message>
    <message>
        <source>System ready</source>
        <translation>Système prêt</translation>
    </message>
    <message>
        <source>Warning! Reset occured.</source>
        <translation>Attention ! Une réinitialisation a eu lieu.</translation>
    </message>
    <message>
        <source>Error! Sensor failure.</source>
        <translation>Erreur ! Défaillance du capteur.</translation>
    </message>
    <message>
        <source>Error! No radio signal.</source>
        <translation>Erreur ! Aucun signal radio.</translation>
    </message>
    <message>
        <source>Flightmode/Bank 1</source>
        <translation>Mode de vol/banque 1</translation>
    </message>
    <message>
        <source>Flightmode/Bank 3</source>
        <translation>Mode de vol/banque 3</translation>
    </message>
    <message>
        <source>Flightmode/Bank 2</source>
        <translation>Mode de vol/banque 2</translation>
    </message>
    <message>
        <source>Loading data...%1%</source>
        <translation>Chargement des données...%1%</translation>
    </message>
</context>
<context>
    <name>TarvoFblv52App</name>
    <message>
        <source>Control setup</source>
        <translation>Réglage des commandes</translation>
    </message>
    <message>
        <source>Basic heli setup</source>
        <translation>Réglage de base de l&apos;hélico</translation>
    </message>
    <message>
        <source>Parameter setup</source>
        <translation>Réglage des paramètres</translation>
    </message>
    <message>
        <source>Governor setup</source>
        <translation>Réglage du régulateur</translation>
    </message>
    <message>
        <source>Backup and Presets</source>
        <translation>Sauvegarde et préréglages</translation>
    </message>
    <message>
        <source>Analyzation</source>
        <translation>Analyse</translation>
    </message>
    <message>
        <source>Expert setup</source>
        <translation>Réglages experts</translation>
    </message>
    <message>
        <source>DEMO MODE</source>
        <translation>MODE DÉMO</translation>
    </message>
</context>
<context>
    <name>TarvoFblv52ExpertWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
</context>
<context>
    <name>TarvoFblv52GovernorView</name>
    <message>
        <source>Activate</source>
        <translation>Activer</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation>Régler</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>no signal</source>
        <translation>pas de signal</translation>
    </message>
    <message>
        <source>invalid</source>
        <translation>invalide</translation>
    </message>
    <message>
        <source>rpm</source>
        <translation>tr/min</translation>
    </message>
    <message>
        <source>Governor off</source>
        <translation>Régulateur désactivé</translation>
    </message>
</context>
<context>
    <name>TarvoFblv52GovernorWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Governor basic setup</source>
        <translation>Réglage de base du régulateur</translation>
    </message>
    <message>
        <source>Governor Mode</source>
        <translation>Mode du régulateur</translation>
    </message>
    <message>
        <source>off</source>
        <translation>désactivé</translation>
    </message>
    <message>
        <source>Electric Heli</source>
        <translation>Hélico électrique</translation>
    </message>
    <message>
        <source>Nitro / Gasser Heli</source>
        <translation>Hélico nitro / essence</translation>
    </message>
    <message>
        <source>Signal divider</source>
        <translation>Diviseur de signal</translation>
    </message>
    <message>
        <source>Main gear ratio</source>
        <translation>Rapport de démultiplication</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Calculateur</translation>
    </message>
    <message>
        <source>Main gear</source>
        <translation>Couronne principale</translation>
    </message>
    <message>
        <source>Pinion</source>
        <translation>Pignon</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Valider</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Here you can enable and setup the internal speed governor. For further information refer to the &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:TarvoFblV5:Governor/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;WARNING: The motor may start to run at some setup steps!&lt;/span&gt; Remove the motor from the main gear when performing any setup task and always keep away from the rotating parts of the helicopter.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Vous pouvez ici activer et régler le régulateur de vitesse interne. Pour plus d&apos;informations, consultez le &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:TarvoFblV5:Governor/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;manuel en ligne&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;ATTENTION : le moteur peut se mettre à tourner pendant certaines étapes du réglage !&lt;/span&gt; Désaccouplez le moteur de la couronne principale pour tout réglage et tenez-vous toujours à l&apos;écart des pièces en rotation de l&apos;hélicoptère.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Governor radio setup</source>
        <translation>Réglage de l&apos;émetteur du régulateur</translation>
    </message>
    <message>
        <source>Sensor test</source>
        <translation>Test du capteur</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>Activer</translation>
    </message>
    <message>
        <source>Motor off/Idle position</source>
        <translation>Position moteur coupé/ralenti</translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation>Régler</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Full throttle position</source>
        <translation>Position plein gaz</translation>
    </message>
    <message>
        <source>Transmitter test</source>
        <translation>Test de l&apos;émetteur</translation>
    </message>
    <message>
        <source>Governor parameters - Bank 1</source>
        <translation>Paramètres du régulateur - Banque 1</translation>
    </message>
    <message>
        <source>Softstart</source>
        <translation>Démarrage progressif</translation>
    </message>
    <message>
        <source>enabled</source>
        <translation>activé</translation>
    </message>
    <message>
        <source>Slow ramp up</source>
        <translation>Montée lente</translation>
    </message>
    <message>
        <source>Fast ramp up</source>
        <translation>Montée rapide</translation>
    </message>
    <message>
        <source>Bailout timeout</source>
        <translation>Délai de reprise (bailout)</translation>
    </message>
    <message>
        <source>Bank 1 - Fine tuning</source>
        <translation>Banque 1 - Réglage fin</translation>
    </message>
    <message>
        <source>Collective feed forward</source>
        <translation>Anticipation du pas collectif</translation>
    </message>
    <message>
        <source>Cyclic feed forward</source>
        <translation>Anticipation du cyclique</translation>
    </message>
    <message>
        <source>Throttle response</source>
        <translation>Réponse des gaz</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Gain</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Here you can fine tune and optimize the performance of the internal speed governor. When bank switching is not used, the parameters of Bank 1 will always be used. For further information refer to the &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:TarvoFblV5:GovParameters/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Vous pouvez ici affiner et optimiser le comportement du régulateur de vitesse interne. Sans changement de banque, ce sont toujours les paramètres de la banque 1 qui s&apos;appliquent. Pour plus d&apos;informations, consultez le &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:TarvoFblV5:GovParameters/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;manuel en ligne&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Governor parameters - Bank 2</source>
        <translation>Paramètres du régulateur - Banque 2</translation>
    </message>
    <message>
        <source>Bank 2 - Fine tuning</source>
        <translation>Banque 2 - Réglage fin</translation>
    </message>
    <message>
        <source>Governor parameters - Bank 3</source>
        <translation>Paramètres du régulateur - Banque 3</translation>
    </message>
    <message>
        <source>Bank 3 - Fine tuning</source>
        <translation>Banque 3 - Réglage fin</translation>
    </message>
</context>
<context>
    <name>TarvoFblv52ParameterView</name>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Tester</translation>
    </message>
</context>
<context>
    <name>TarvoFblv52ParametersWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Quick trim</source>
        <translation>Trim rapide</translation>
    </message>
    <message>
        <source>Servos</source>
        <translation>Servos</translation>
    </message>
    <message>
        <source>Aileron</source>
        <translation>Roulis</translation>
    </message>
    <message>
        <source>Elevator</source>
        <translation>Tangage</translation>
    </message>
    <message>
        <source>Rudder</source>
        <translation>Anticouple</translation>
    </message>
    <message>
        <source>Collective</source>
        <translation>Pas collectif</translation>
    </message>
    <message>
        <source>Artificial horizon</source>
        <translation>Horizon artificiel</translation>
    </message>
    <message>
        <source>Roll axis</source>
        <translation>Axe de roulis</translation>
    </message>
    <message>
        <source>Pitch axis</source>
        <translation>Axe de tangage</translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Here you can level the swash plate and adjust the servo center position of the rudder servo. Use the trims when the helicopter drifts in flight or the collective shows an offset.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Adjust the artificial horizon when the helicopter does not hover level with the attitude control switched on.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;For further information refer to the &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:TarvoFblV52:Quicktrim/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Ici, vous mettez le plateau cyclique à niveau et réglez la position neutre du servo d&apos;anticouple. Utilisez les trims si l&apos;hélicoptère dérive en vol ou si le pas collectif est décalé.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Ajustez l&apos;horizon artificiel si l&apos;hélicoptère ne reste pas à plat en stationnaire avec le contrôle d&apos;assiette activé.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Pour plus d&apos;informations, consultez le &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:TarvoFblV52:Quicktrim/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;manuel en ligne&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Bank 1 - Control style</source>
        <translation>Banque 1 - Style de pilotage</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Préréglage</translation>
    </message>
    <message>
        <source>Beginner</source>
        <translation>Débutant</translation>
    </message>
    <message>
        <source>Sport</source>
        <translation>Sport</translation>
    </message>
    <message>
        <source>Pro</source>
        <translation>Pro</translation>
    </message>
    <message>
        <source>Extrem</source>
        <translation>Extrême</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>Linéaire</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Taux</translation>
    </message>
    <message>
        <source>Expo</source>
        <translation>Expo</translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Adjust rotation rates and stick expo to fit your personal flying style. If you do not use the bank switch feature, the settings of bank 1 apply globally.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;For further information refer to the &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:TarvoFblV52:ControlStyle/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Adaptez les taux de rotation et l&apos;expo des manches à votre style de pilotage. Sans changement de banque, les réglages de la banque 1 s&apos;appliquent partout.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Pour plus d&apos;informations, consultez le &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:TarvoFblV52:ControlStyle/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;manuel en ligne&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Bank 1 - Parameters</source>
        <translation>Banque 1 - Paramètres</translation>
    </message>
    <message>
        <source>Tail rate consistency</source>
        <translation>Constance de rotation anticouple</translation>
    </message>
    <message>
        <source>Tail DoriVud</source>
        <translation>DoriVud anticouple</translation>
    </message>
    <message>
        <source>Cyclic</source>
        <translation>Cyclique</translation>
    </message>
    <message>
        <source>Rotor rotation</source>
        <translation>Sens de rotation du rotor</translation>
    </message>
    <message>
        <source>counter clockwise</source>
        <translation>sens antihoraire</translation>
    </message>
    <message>
        <source>clockwise</source>
        <translation>sens horaire</translation>
    </message>
    <message>
        <source>Speed flight stability</source>
        <translation>Stabilité en vol rapide</translation>
    </message>
    <message>
        <source>Stick deadzone</source>
        <translation>Zone morte du manche</translation>
    </message>
    <message>
        <source>Pitch boost</source>
        <translation>Boost de pas</translation>
    </message>
    <message>
        <source>Cyclic dynamic</source>
        <translation>Dynamique du cyclique</translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Here you can set flight parameters for fine tuning the control loop and adjust the feel of the model to your personal preference. When the bank switch feature is not used, the settings of bank 1 apply globally.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;For further information refer to the &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:TarvoFblV52:Parametermenu/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Ici, vous réglez les paramètres de vol pour affiner la boucle de régulation et adapter le comportement du modèle à vos préférences. Sans changement de banque, les réglages de la banque 1 s&apos;appliquent partout.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Pour plus d&apos;informations, consultez le &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:TarvoFblV52:Parametermenu/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;manuel en ligne&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Bank 1 - Attitude Control</source>
        <translation>Banque 1 - Contrôle d&apos;assiette</translation>
    </message>
    <message>
        <source>ZezeduzoRaverov Mode</source>
        <translation>Mode ZezeduzoRaverov</translation>
    </message>
    <message>
        <source>off</source>
        <translation>désactivé</translation>
    </message>
    <message>
        <source>Angular mode</source>
        <translation>Mode angulaire</translation>
    </message>
    <message>
        <source>Bail out rescue</source>
        <translation>Sauvetage</translation>
    </message>
    <message>
        <source>Bailout with collective</source>
        <translation>Sauvetage avec pas</translation>
    </message>
    <message>
        <source>3D - Mode</source>
        <translation>Mode 3D</translation>
    </message>
    <message>
        <source>3D with collective</source>
        <translation>3D avec pas</translation>
    </message>
    <message>
        <source>Hover pitch</source>
        <translation>Pas en stationnaire</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Tester</translation>
    </message>
    <message>
        <source>Advanced options</source>
        <translation>Options avancées</translation>
    </message>
    <message>
        <source>Lock thrust</source>
        <translation>Bloquer la poussée</translation>
    </message>
    <message>
        <source>Deactivate when level</source>
        <translation>Désactiver à l&apos;horizontale</translation>
    </message>
    <message>
        <source>Don&apos;t engage in vertical position</source>
        <translation>Ne pas enclencher en position verticale</translation>
    </message>
    <message>
        <source>Level before turning around</source>
        <translation>Mettre à plat avant de retourner</translation>
    </message>
    <message>
        <source>Maximum tilt in Angular mode</source>
        <translation>Inclinaison maximale en mode angulaire</translation>
    </message>
    <message>
        <source>Rescue boost</source>
        <translation>Boost de sauvetage</translation>
    </message>
    <message>
        <source>Pitch</source>
        <translation>Pas</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;If not using the bank switch feature, the settings of bank 1 will be used globaly. Attitude control can be switched on in flight through its own control channel or through the gyro gain channel (combined mode); choose which in the CONTROL menu of the device.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;For further information refer to the &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:TarvoFblV52:ZezeduzoRaverov/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Sans changement de banque, les réglages de la banque 1 s&apos;appliquent partout. Le contrôle d&apos;assiette s&apos;active en vol par sa propre voie ou par la voie du gain gyro (mode combiné) ; choisissez laquelle dans le menu CONTROL de l&apos;appareil.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Pour plus d&apos;informations, consultez le &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:TarvoFblV52:ZezeduzoRaverov/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;manuel en ligne&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Bank 1 - Gains</source>
        <translation>Banque 1 - Gains</translation>
    </message>
    <message>
        <source>Bank switching active</source>
        <translation>Changement de banque actif</translation>
    </message>
    <message>
        <source>Tail gyro gain</source>
        <translation>Gain du gyro d&apos;anticouple</translation>
    </message>
    <message>
        <source>ZezeduzoRaverov gain</source>
        <translation>Gain ZezeduzoRaverov</translation>
    </message>
    <message>
        <source>Cyclic gain</source>
        <translation>Gain du cyclique</translation>
    </message>
    <message>
        <source>Cyclic feed forward</source>
        <translation>Anticipation du cyclique</translation>
    </message>
    <message>
        <source>Tail gyro dynamic</source>
        <translation>Dynamique du gyro d&apos;anticouple</translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;In case the bank switch feature is used you can change between three different banks (flight modes) during operation. Here you set the control loop gains for bank 1. While bank switching is active the hardware dials of the device have no effect, and the gyro gain is set here too, because the gyro channel is used to toggle the banks.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;For further information refer to the &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:TarvoFblV52:Gains/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Avec le changement de banque, vous passez en vol d&apos;une banque (phase de vol) à l&apos;autre parmi trois. Ici, vous réglez les gains de la boucle de régulation de la banque 1. Tant que le changement de banque est actif, les potentiomètres de l&apos;appareil sont sans effet, et le gain gyro se règle aussi ici, car la voie du gyro sert à changer de banque.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Pour plus d&apos;informations, consultez le &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:TarvoFblV52:Gains/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;manuel en ligne&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Bank 2 - Control style</source>
        <translation>Banque 2 - Style de pilotage</translation>
    </message>
    <message>
        <source>Bank 2 - Parameters</source>
        <translation>Banque 2 - Paramètres</translation>
    </message>
    <message>
        <source>Bank 2 - Attitude Control</source>
        <translation>Banque 2 - Contrôle d&apos;assiette</translation>
    </message>
    <message>
        <source>Bank 2 - Gains</source>
        <translation>Banque 2 - Gains</translation>
    </message>
    <message>
        <source>Bank 3 - Control style</source>
        <translation>Banque 3 - Style de pilotage</translation>
    </message>
    <message>
        <source>Bank 3 - Parameters</source>
        <translation>Banque 3 - Paramètres</translation>
    </message>
    <message>
        <source>Bank 3 - Attitude Control</source>
        <translation>Banque 3 - Contrôle d&apos;assiette</translation>
    </message>
    <message>
        <source>Bank 3 - Gains</source>
        <translation>Banque 3 - Gains</translation>
    </message>
</context>
<context>
    <name>TarvoFblv52ReceiverView</name>
    <message>
        <source>Move stick!</source>
        <translation>Bougez le manche !</translation>
    </message>
    <message>
        <source>n.A.</source>
        <translation>n.d.</translation>
    </message>
    <message>
        <source>No RX</source>
        <translation>Pas de récepteur</translation>
    </message>
</context>
<context>
    <name>TarvoFblv52Wizard</name>
    <message>
        <source>&lt;html&gt;horizontal&lt;br /&gt;(socket front)&lt;/html&gt;</source>
        <translation>&lt;html&gt;horizontal&lt;br /&gt;(prise à l&apos;avant)&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;vertical,btn. up&lt;br /&gt;(socket front)&lt;/html&gt;</source>
        <translation>&lt;html&gt;vertical,bouton en haut&lt;br /&gt;(prise à l&apos;avant)&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;inverted&lt;br /&gt;(socket front)&lt;/html&gt;</source>
        <translation>&lt;html&gt;inversé&lt;br /&gt;(prise à l&apos;avant)&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;vertical,btn. down&lt;br /&gt;(socket front)&lt;/html&gt;</source>
        <translation>&lt;html&gt;vertical,bouton en bas&lt;br /&gt;(prise à l&apos;avant)&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;horizontal&lt;br /&gt;(socket rear)&lt;/html&gt;</source>
        <translation>&lt;html&gt;horizontal&lt;br /&gt;(prise à l&apos;arrière)&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;vertical,btn. up&lt;br /&gt;(socket rear)&lt;/html&gt;</source>
        <translation>&lt;html&gt;vertical,bouton en haut&lt;br /&gt;(prise à l&apos;arrière)&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;inverted&lt;br /&gt;(socket rear)&lt;/html&gt;</source>
        <translation>&lt;html&gt;inversé&lt;br /&gt;(prise à l&apos;arrière)&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;vertical,btn. down&lt;br /&gt;(socket rear)&lt;/html&gt;</source>
        <translation>&lt;html&gt;vertical,bouton en bas&lt;br /&gt;(prise à l&apos;arrière)&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Increase!</source>
        <translation>Augmenter !</translation>
    </message>
    <message>
        <source>right</source>
        <translation>droite</translation>
    </message>
    <message>
        <source>left</source>
        <translation>gauche</translation>
    </message>
    <message>
        <source>forwards</source>
        <translation>avant</translation>
    </message>
    <message>
        <source>backwards</source>
        <translation>arrière</translation>
    </message>
    <message>
        <source>positive</source>
        <translation>positif</translation>
    </message>
    <message>
        <source>negative</source>
        <translation>négatif</translation>
    </message>
    <message>
        <source>Default: %1 Hz</source>
        <translation>Par défaut : %1 Hz</translation>
    </message>
    <message>
        <source>Default: %1 &lt;html&gt;&amp;mu;&lt;/html&gt;s</source>
        <translation>Par défaut : %1 &lt;html&gt;&amp;mu;&lt;/html&gt;s</translation>
    </message>
</context>
<context>
    <name>TarvoFblv52WizardWidget</name>
    <message>
        <source>Setup Point  </source>
        <translation>Point de réglage  </translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Device orientation</source>
        <translation>Orientation de l&apos;appareil</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Orientation</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;TARVO can be mounted in 8 orientations: the large servo pin row points with or against the flight direction. Select the orientation that matches your installation below.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Align the axes of TARVO exactly with the axes of the helicopter.&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;For further information refer to the &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:TarvoFblV52:Setupmenu_A/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;TARVO peut être monté dans 8 orientations : la grande rangée de broches des servos pointe dans le sens du vol ou à l&apos;opposé. Choisissez ci-dessous l&apos;orientation de votre montage.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Alignez exactement les axes de TARVO sur ceux de l&apos;hélicoptère.&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Pour en savoir plus, consultez le &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:TarvoFblV52:Setupmenu_A/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;manuel en ligne&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Swashplate servo update rate</source>
        <translation>Fréquence des servos du plateau</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Préréglage</translation>
    </message>
    <message>
        <source>50 Hz (old analog servo)</source>
        <translation>50 Hz (ancien servo analogique)</translation>
    </message>
    <message>
        <source>65 Hz (analog servo)</source>
        <translation>65 Hz (servo analogique)</translation>
    </message>
    <message>
        <source>120 Hz (digital servo)</source>
        <translation>120 Hz (servo numérique)</translation>
    </message>
    <message>
        <source>165 Hz (high quality servo)</source>
        <translation>165 Hz (servo de qualité)</translation>
    </message>
    <message>
        <source>200 Hz (high speed servo)</source>
        <translation>200 Hz (servo rapide)</translation>
    </message>
    <message>
        <source>333 Hz (top end servo)</source>
        <translation>333 Hz (servo haut de gamme)</translation>
    </message>
    <message>
        <source>Default: 50 Hz</source>
        <translation>Par défaut : 50 Hz</translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Set the update rate of the swashplate servos as high as possible for the best performance. A rate that is too high can damage the servos.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;The &lt;a href=&quot;https://wiki.dorvane.net/index.php/The_TORQEN_servo_list/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;TORQEN servo list&lt;/span&gt;&lt;/a&gt; gives recommendations.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;For further information refer to the &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:TarvoFblV52:Setupmenu_B/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Réglez la fréquence des servos du plateau cyclique aussi haut que possible pour de meilleures performances. Une fréquence trop élevée peut endommager les servos.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;La &lt;a href=&quot;https://wiki.dorvane.net/index.php/The_TORQEN_servo_list/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;liste des servos TORQEN&lt;/span&gt;&lt;/a&gt; donne des recommandations.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Pour en savoir plus, consultez le &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:TarvoFblV52:Setupmenu_B/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;manuel en ligne&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>Rudder servo center pulse width</source>
        <translation>Neutre du servo d&apos;anticouple</translation>
    </message>
    <message>
        <source>1520 µs (Normal servo)</source>
        <translation>1520 µs (servo normal)</translation>
    </message>
    <message>
        <source>760 µs (special gyro servo)</source>
        <translation>760 µs (servo spécial gyro)</translation>
    </message>
    <message>
        <source>960 µs (Logictec gyro servo)</source>
        <translation>960 µs (servo gyro Logictec)</translation>
    </message>
    <message>
        <source>Default: 1520 µs</source>
        <translation>Par défaut : 1520 µs</translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Almost every servo works with a center pulse of 1520 µs.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;A servo that needs another pulse length says so in its data sheet, on its packaging or on the servo itself.&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;For further information refer to the &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:TarvoFblV52:Setupmenu_C/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Presque tous les servos fonctionnent avec une impulsion de neutre de 1520 µs.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Un servo qui demande une autre longueur d&apos;impulsion l&apos;indique dans sa fiche technique, sur son emballage ou sur le servo lui-même.&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Pour en savoir plus, consultez le &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:TarvoFblV52:Setupmenu_C/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;manuel en ligne&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>D</source>
        <translation>D</translation>
    </message>
    <message>
        <source>Rudder servo update rate</source>
        <translation>Fréquence du servo d&apos;anticouple</translation>
    </message>
    <message>
        <source>50 Hz (analog servo)</source>
        <translation>50 Hz (servo analogique)</translation>
    </message>
    <message>
        <source>120Hz (low quality digital servo)</source>
        <translation>120Hz (servo numérique bas de gamme)</translation>
    </message>
    <message>
        <source>165 Hz (slow digital servo)</source>
        <translation>165 Hz (servo numérique lent)</translation>
    </message>
    <message>
        <source>200 Hz (high quality servo)</source>
        <translation>200 Hz (servo de qualité)</translation>
    </message>
    <message>
        <source>333 Hz (high speed gyro servo)</source>
        <translation>333 Hz (servo gyro rapide)</translation>
    </message>
    <message>
        <source>560 Hz (760µs pulse servo only)</source>
        <translation>560 Hz (servo 760µs seulement)</translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Set the update rate of the rudder servo as high as possible for the best performance. A rate that is too high can damage the servo.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;The &lt;a href=&quot;https://wiki.dorvane.net/index.php/The_TORQEN_servo_list/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;TORQEN servo list&lt;/span&gt;&lt;/a&gt; gives recommendations.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;For further information refer to the &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:TarvoFblV52:Setupmenu_D/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Réglez la fréquence du servo d&apos;anticouple aussi haut que possible pour de meilleures performances. Une fréquence trop élevée peut endommager le servo.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;La &lt;a href=&quot;https://wiki.dorvane.net/index.php/The_TORQEN_servo_list/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;liste des servos TORQEN&lt;/span&gt;&lt;/a&gt; donne des recommandations.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Pour en savoir plus, consultez le &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:TarvoFblV52:Setupmenu_D/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;manuel en ligne&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>E &amp; F</source>
        <translation>E &amp; F</translation>
    </message>
    <message>
        <source>Rudder setup</source>
        <translation>Réglage de l&apos;anticouple</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Sens</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>inverted</source>
        <translation>inversé</translation>
    </message>
    <message>
        <source>left</source>
        <translation>gauche</translation>
    </message>
    <message>
        <source>right</source>
        <translation>droite</translation>
    </message>
    <message>
        <source>Servo throw</source>
        <translation>Course du servo</translation>
    </message>
    <message>
        <source>Center position</source>
        <translation>Position centrale</translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Connect the rudder servo to CH4 and mount the servo horn at 90 degrees to the linkage.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;1)&lt;/span&gt; Move the rudder stick of the transmitter and check the direction shown.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;2)&lt;/span&gt; When &quot;left&quot; and &quot;right&quot; light up the wrong way round, correct the direction with the buttons below.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;3)&lt;/span&gt; Adjust the servo throw to both sides and the servo center.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;4)&lt;/span&gt; Raise the rudder endpoints of the transmitter until &quot;left&quot; and &quot;right&quot; light up at full stick.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;For further information refer to the &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:TarvoFblV52:Setupmenu_E/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Branchez le servo d&apos;anticouple sur CH4 et montez le palonnier à 90 degrés de la tringlerie.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;1)&lt;/span&gt; Déplacez le manche d&apos;anticouple de l&apos;émetteur et vérifiez le sens affiché.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;2)&lt;/span&gt; Si &quot;gauche&quot; et &quot;droite&quot; s&apos;allument à l&apos;envers, corrigez le sens avec les boutons ci-dessous.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;3)&lt;/span&gt; Réglez la course du servo des deux côtés et le neutre du servo.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;4)&lt;/span&gt; Augmentez les fins de course d&apos;anticouple de l&apos;émetteur jusqu&apos;à ce que &quot;gauche&quot; et &quot;droite&quot; s&apos;allument en butée du manche.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Pour en savoir plus, consultez le &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:TarvoFblV52:Setupmenu_E/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;manuel en ligne&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>G</source>
        <translation>G</translation>
    </message>
    <message>
        <source>Swashplate type and mixing</source>
        <translation>Type de plateau et mixage</translation>
    </message>
    <message>
        <source>no Mixing (mCCPM)</source>
        <translation>pas de mixage (mCCPM)</translation>
    </message>
    <message>
        <source>90 deg (3 or 4 servos)</source>
        <translation>90 deg (3 ou 4 servos)</translation>
    </message>
    <message>
        <source>120 deg (mostly used)</source>
        <translation>120 deg (le plus courant)</translation>
    </message>
    <message>
        <source>135/140 deg</source>
        <translation>135/140 deg</translation>
    </message>
    <message>
        <source>Virtual phasing</source>
        <translation>Déphasage virtuel</translation>
    </message>
    <message>
        <source>Servo CH1</source>
        <translation>Servo CH1</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Angle</translation>
    </message>
    <message>
        <source>Ratio</source>
        <translation>Rapport</translation>
    </message>
    <message>
        <source>Servo CH2</source>
        <translation>Servo CH2</translation>
    </message>
    <message>
        <source>Servo CH3</source>
        <translation>Servo CH3</translation>
    </message>
    <message>
        <source>Servo CH7</source>
        <translation>Servo CH7</translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Choose the swashplate type and connect the servos in this order: CH1 elevator, CH2 roll left, CH3 roll right, CH7 elevator 2 (mCCPM: CH1 elevator, CH2 roll, CH3 pitch).&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;The virtual phasing below serves multi-blade heads.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;For further information refer to the &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:TarvoFblV52:Setupmenu_G/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Choisissez le type de plateau cyclique et branchez les servos dans cet ordre : CH1 profondeur, CH2 roulis gauche, CH3 roulis droit, CH7 profondeur 2 (mCCPM : CH1 profondeur, CH2 roulis, CH3 pas).&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Le déphasage virtuel ci-dessous sert aux têtes multipales.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Pour en savoir plus, consultez le &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:TarvoFblV52:Setupmenu_G/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;manuel en ligne&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>I</source>
        <translation>I</translation>
    </message>
    <message>
        <source>Swashplate servo directions</source>
        <translation>Sens des servos du plateau</translation>
    </message>
    <message>
        <source>Servo CH1 (Elevator)</source>
        <translation>Servo CH1 (profondeur)</translation>
    </message>
    <message>
        <source>Servo CH2 (Aileron left)</source>
        <translation>Servo CH2 (aileron gauche)</translation>
    </message>
    <message>
        <source>Servo CH3 (Aileron right)</source>
        <translation>Servo CH3 (aileron droit)</translation>
    </message>
    <message>
        <source>Servo CH7 (Elevator 2)</source>
        <translation>Servo CH7 (profondeur 2)</translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Set the servo directions so that all servos move the swashplate up and down together when you move the collective stick.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Check that the pitch moves in the right direction.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;For further information refer to the &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:TarvoFblV52:Setupmenu_H/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Réglez le sens des servos pour que tous déplacent ensemble le plateau cyclique vers le haut et vers le bas quand vous bougez le manche de pas collectif.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Vérifiez que le pas varie dans le bon sens.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Pour en savoir plus, consultez le &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:TarvoFblV52:Setupmenu_H/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;manuel en ligne&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>Cyclic control directions</source>
        <translation>Sens du cyclique</translation>
    </message>
    <message>
        <source>Aileron axis</source>
        <translation>Axe de roulis</translation>
    </message>
    <message>
        <source>Elevator axis</source>
        <translation>Axe de tangage</translation>
    </message>
    <message>
        <source>backwards</source>
        <translation>arrière</translation>
    </message>
    <message>
        <source>forwards</source>
        <translation>avant</translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;1)&lt;/span&gt; Correct the cyclic directions with the servo reverse of your transmitter.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;2)&lt;/span&gt; When the directions shown are the wrong way round, invert them with the buttons below.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;3)&lt;/span&gt; Raise the endpoints of the transmitter until &quot;left&quot;, &quot;right&quot;, &quot;backwards&quot; and &quot;forwards&quot; light up at full stick.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;For further information refer to the &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:TarvoFblV52:Setupmenu_I/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;1)&lt;/span&gt; Corrigez les sens du cyclique avec l&apos;inversion des servos de votre émetteur.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;2)&lt;/span&gt; Si les sens affichés sont inversés, inversez-les avec les boutons ci-dessous.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;3)&lt;/span&gt; Augmentez les fins de course de l&apos;émetteur jusqu&apos;à ce que &quot;gauche&quot;, &quot;droite&quot;, &quot;arrière&quot; et &quot;avant&quot; s&apos;allument en butée du manche.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Pour en savoir plus, consultez le &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:TarvoFblV52:Setupmenu_I/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;manuel en ligne&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>H</source>
        <translation>H</translation>
    </message>
    <message>
        <source>Swashplate servo subtrim</source>
        <translation>Subtrim des servos du plateau</translation>
    </message>
    <message>
        <source>Pitch</source>
        <translation>Tangage</translation>
    </message>
    <message>
        <source>Roll</source>
        <translation>Roulis</translation>
    </message>
    <message>
        <source>Collective</source>
        <translation>Collectif</translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Align the servo arms, usually at right angles to the linkages, with the subtrims.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Then level and center the swashplate so that both blade grips show 0 degrees pitch. Collective, pitch and roll can be trimmed in addition on the second page.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;For further information refer to the &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:TarvoFblV52:Setupmenu_J/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Alignez les bras des servos avec les subtrims, en général à angle droit des tringleries.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Mettez ensuite le plateau cyclique à niveau et au centre, pour que les deux pieds de pale indiquent un pas de 0 degré. Le collectif, la profondeur et le roulis peuvent en plus être trimés sur la deuxième page.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Pour en savoir plus, consultez le &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:TarvoFblV52:Setupmenu_J/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;manuel en ligne&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>J</source>
        <translation>J</translation>
    </message>
    <message>
        <source>Swashplate cyclic throw</source>
        <translation>Débattement cyclique du plateau</translation>
    </message>
    <message>
        <source>neutral</source>
        <translation>neutre</translation>
    </message>
    <message>
        <source>measure</source>
        <translation>mesurer</translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;1)&lt;/span&gt; Align a blade with the tail boom and put a digital pitch gauge on it.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;2)&lt;/span&gt; Zero the gauge and choose &quot;measure&quot;.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;3)&lt;/span&gt; Adjust the value until the gauge shows exactly 6.0° of pitch.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;For further information refer to the &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:TarvoFblV52:Setupmenu_K/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;1)&lt;/span&gt; Alignez une pale sur la poutre de queue et posez-y une jauge de pas numérique.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;2)&lt;/span&gt; Mettez la jauge à zéro et choisissez &quot;mesurer&quot;.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;3)&lt;/span&gt; Réglez la valeur jusqu&apos;à ce que la jauge indique exactement 6,0° de pas.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Pour en savoir plus, consultez le &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:TarvoFblV52:Setupmenu_K/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;manuel en ligne&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>K</source>
        <translation>K</translation>
    </message>
    <message>
        <source>Collective pitch adjustment</source>
        <translation>Réglage du pas collectif</translation>
    </message>
    <message>
        <source>Maximum collective pitch</source>
        <translation>Pas collectif maximal</translation>
    </message>
    <message>
        <source>positive</source>
        <translation>positif</translation>
    </message>
    <message>
        <source>Pitch direction</source>
        <translation>Sens du pas</translation>
    </message>
    <message>
        <source>negative</source>
        <translation>négatif</translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;1)&lt;/span&gt; Check the pitch direction with the thrust stick and reverse it in the transmitter if needed.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;2)&lt;/span&gt; When &quot;positive&quot; and &quot;negative&quot; light up the wrong way round, invert the pitch direction of TARVO with the buttons.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;3)&lt;/span&gt; Raise the thrust endpoints of the transmitter until &quot;positive&quot; and &quot;negative&quot; light up at full stick.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;4)&lt;/span&gt; Set the maximum pitch for each direction.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;For further information refer to the &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:TarvoFblV52:Setupmenu_L/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;1)&lt;/span&gt; Vérifiez le sens du pas avec le manche des gaz et inversez-le dans l&apos;émetteur si nécessaire.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;2)&lt;/span&gt; Si &quot;positif&quot; et &quot;négatif&quot; s&apos;allument à l&apos;envers, inversez le sens du pas de TARVO avec les boutons.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;3)&lt;/span&gt; Augmentez les fins de course des gaz de l&apos;émetteur jusqu&apos;à ce que &quot;positif&quot; et &quot;négatif&quot; s&apos;allument en butée du manche.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;4)&lt;/span&gt; Réglez le pas maximal dans chaque sens.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Pour en savoir plus, consultez le &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:TarvoFblV52:Setupmenu_L/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;manuel en ligne&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>L</source>
        <translation>L</translation>
    </message>
    <message>
        <source>Swashplate servo range</source>
        <translation>Plage des servos du plateau</translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;With full positive or negative thrust, add aileron and elevator together up to the endpoint.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Set the range as high as possible without any servo binding. The range acts on a circle and moves all servos at once.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;For further information refer to the &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:TarvoFblV52:Setupmenu_M/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Au pas maximal positif ou négatif, donnez ensemble roulis et profondeur jusqu&apos;en butée.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Réglez la plage aussi haut que possible sans qu&apos;aucun servo ne force. La plage agit sur un cercle et déplace tous les servos à la fois.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Pour en savoir plus, consultez le &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:TarvoFblV52:Setupmenu_M/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;manuel en ligne&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Exit Wizard</source>
        <translation>Quitter</translation>
    </message>
</context>
<context>
    <name>TarvoFblv53App</name>
    <message>
        <source>Control setup</source>
        <translation>Réglage des commandes</translation>
    </message>
    <message>
        <source>Basic heli setup</source>
        <translation>Réglage de base de l&apos;hélico</translation>
    </message>
    <message>
        <source>Parameter setup</source>
        <translation>Réglage des paramètres</translation>
    </message>
    <message>
        <source>Governor setup</source>
        <translation>Réglage du régulateur</translation>
    </message>
    <message>
        <source>Backup and Presets</source>
        <translation>Sauvegarde et préréglages</translation>
    </message>
    <message>
        <source>Analyzation</source>
        <translation>Analyse</translation>
    </message>
    <message>
        <source>Rescue, Bankswitch</source>
        <translation>Sauvetage, changement de banque</translation>
    </message>
    <message>
        <source>Telemetry</source>
        <translation>Télémétrie</translation>
    </message>
    <message>
        <source>Tailmotor</source>
        <translation>Moteur d&apos;anticouple</translation>
    </message>
    <message>
        <source>Beta</source>
        <translation>Bêta</translation>
    </message>
</context>
<context>
    <name>TarvoFblv53ReceiverSetupWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Receiver type setup</source>
        <translation>Réglage du type de récepteur</translation>
    </message>
    <message>
        <source>Signal input type</source>
        <translation>Type d&apos;entrée du signal</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Détecter</translation>
    </message>
    <message>
        <source>Telemetry</source>
        <translation>Télémétrie</translation>
    </message>
    <message>
        <source>FailSafe</source>
        <translation>FailSafe</translation>
    </message>
    <message>
        <source>Function/receiver channels</source>
        <translation>Fonction/voie du récepteur</translation>
    </message>
    <message>
        <source>Collective</source>
        <translation>Pas collectif</translation>
    </message>
    <message>
        <source>Aileron</source>
        <translation>Ailerons</translation>
    </message>
    <message>
        <source>Elevator</source>
        <translation>Profondeur</translation>
    </message>
    <message>
        <source>Rudder</source>
        <translation>Anticouple</translation>
    </message>
    <message>
        <source>Gyro</source>
        <translation>Gyro</translation>
    </message>
    <message>
        <source>Throttle</source>
        <translation>Gaz</translation>
    </message>
    <message>
        <source>Aux</source>
        <translation>Aux</translation>
    </message>
    <message>
        <source>Governor</source>
        <translation>Régulateur</translation>
    </message>
    <message>
        <source>Rescue</source>
        <translation>Sauvetage</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;span style=&quot; font-size:13pt;&quot;&gt;TARVO is compatible to almost any radio system on the market. It supports several types of digital signal protocols as well as conventional PPM input signals.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:13pt;&quot;&gt;&lt;b&gt;1.&lt;/b&gt; Press &lt;b&gt;Scan&lt;/b&gt; when the receiver is connected and working.&lt;br/&gt;&lt;b&gt;2.&lt;/b&gt; Choose the default function order or reassign the channels.&lt;br/&gt;&lt;b&gt;3.&lt;/b&gt; Set up telemetry if available.&lt;br/&gt;&lt;b&gt;4.&lt;/b&gt; Set the failsafe position.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:13pt;&quot;&gt;For further information refer to the &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:TarvoFblV52:ReceiverType/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/span&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;span style=&quot; font-size:13pt;&quot;&gt;TARVO est compatible avec presque toutes les radiocommandes du marché. Il accepte plusieurs protocoles numériques ainsi que les signaux PPM classiques.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:13pt;&quot;&gt;&lt;b&gt;1.&lt;/b&gt; Appuyez sur &lt;b&gt;Détecter&lt;/b&gt; quand le récepteur est branché et fonctionne.&lt;br/&gt;&lt;b&gt;2.&lt;/b&gt; Choisissez l&apos;ordre des fonctions par défaut ou réaffectez les voies.&lt;br/&gt;&lt;b&gt;3.&lt;/b&gt; Réglez la télémétrie si elle est disponible.&lt;br/&gt;&lt;b&gt;4.&lt;/b&gt; Définissez la position de sécurité.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:13pt;&quot;&gt;Pour plus d&apos;informations, consultez le &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:TarvoFblV52:ReceiverType/fr?setlang=fr&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;manuel en ligne&lt;/span&gt;&lt;/a&gt;.&lt;/span&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Scan successful!&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Do you want to teach the control functions now or load the default function assignment as shown below?&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Détection réussie !&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Voulez-vous apprendre maintenant les fonctions de commande ou charger l&apos;affectation par défaut ci-dessous ?&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Teach</source>
        <translation>Apprendre</translation>
    </message>
    <message>
        <source>Use default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Function assignment&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Move the coresponding stick for each control function. TARVO will automatically detect the movement and proceed to the next item. Some functions can be skipped over if not in needed.&lt;/p&gt;&lt;p&gt;NOTE: The stick on the radio must move one channel at a time, otherwise channel detection will fail!&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Affectation des fonctions&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Bougez le manche correspondant à chaque fonction de commande. TARVO détecte le mouvement et passe à l&apos;élément suivant. Certaines fonctions peuvent être passées si elles ne servent pas.&lt;/p&gt;&lt;p&gt;REMARQUE : une seule voie de l&apos;émetteur doit bouger à la fois, sinon la détection échoue !&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Current function assignment</source>
        <translation>Affectation actuelle des fonctions</translation>
    </message>
    <message>
        <source>Aux (CH6)</source>
        <translation>Aux (V6)</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Passer</translation>
    </message>
    <message>
        <source>ZezeduzoRaverov</source>
        <translation>ZezeduzoRaverov</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Telemetry&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Please setup the telemetry system and push &lt;b&gt;Done&lt;/b&gt; when finished. If displayed capacity does not match current draw, you can adjust the value below.&lt;/p&gt;&lt;p&gt;&lt;b&gt;NOTE:&lt;/b&gt; The telemetry signal must be connected to port AIL/CH5, the ESC control line must be connected at ELE/DI1!&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Télémétrie&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Réglez le système de télémétrie et appuyez sur &lt;b&gt;Terminé&lt;/b&gt; une fois fini. Si la capacité affichée ne correspond pas à la consommation, ajustez la valeur ci-dessous.&lt;/p&gt;&lt;p&gt;&lt;b&gt;REMARQUE :&lt;/b&gt; le signal de télémétrie doit être branché sur AIL/CH5, la ligne de commande du contrôleur sur ELE/DI1 !&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>ESC type</source>
        <translation>Type de contrôleur</translation>
    </message>
    <message>
        <source>no telemetry or rpm signal</source>
        <translation>ni télémétrie ni signal de régime</translation>
    </message>
    <message>
        <source>Capacity correction</source>
        <translation>Correction de capacité</translation>
    </message>
    <message>
        <source>Teach throttle failsafe position now?</source>
        <translation>Apprendre maintenant la position de sécurité des gaz ?</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;WARNING!&lt;/b&gt; The throttle output will activate for teaching the failsafe position. On electric helicopters remove the motor from the main gear and keep out of reach of the motor as it may start to run.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;ATTENTION !&lt;/b&gt; La sortie des gaz s&apos;active pour apprendre la position de sécurité. Sur les hélicoptères électriques, désaccouplez le moteur de la couronne principale et tenez-vous à l&apos;écart : il peut démarrer.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Proceed</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Set Throttle Failsafe position&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Move throttle to full stop position. Usually this setting is needed to cut the throttle for safety reason, i.e. when receiver signal is interupted in flight. Note that also throttle will be set to this position during power up! When throttle is higher on the radio, throttle will be locked for safety reason!&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Définir la position de sécurité des gaz&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Placez les gaz en position d&apos;arrêt complet. Ce réglage sert à couper les gaz par sécurité, par exemple si le signal du récepteur est interrompu en vol. Les gaz prennent aussi cette position à la mise sous tension ! Si les gaz sont plus hauts sur l&apos;émetteur, ils restent verrouillés par sécurité !&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Throttle failsafe</source>
        <translation>Sécurité des gaz</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Définir</translation>
    </message>
</context>
<context>
    <name>TarvoFblv53ReceiverView</name>
    <message>
        <source>Move stick!</source>
        <translation>Bougez le manche !</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>n.A.</source>
        <translation>n.d.</translation>
    </message>
    <message>
        <source>No RX</source>
        <translation>Pas de récepteur</translation>
    </message>
</context>
<context>
    <name>TarvoFblv53Wizard</name>
    <message>
        <source>&lt;html&gt;horizontal&lt;br /&gt;(socket front)&lt;/html&gt;</source>
        <translation>&lt;html&gt;horizontal&lt;br /&gt;(prise à l&apos;avant)&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;vertical,btn. up&lt;br /&gt;(socket front)&lt;/html&gt;</source>
        <translation>&lt;html&gt;vertical,bouton en haut&lt;br /&gt;(prise à l&apos;avant)&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;inverted&lt;br /&gt;(socket front)&lt;/html&gt;</source>
        <translation>&lt;html&gt;inversé&lt;br /&gt;(prise à l&apos;avant)&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;vertical,btn. down&lt;br /&gt;(socket front)&lt;/html&gt;</source>
        <translation>&lt;html&gt;vertical,bouton en bas&lt;br /&gt;(prise à l&apos;avant)&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;horizontal&lt;br /&gt;(socket rear)&lt;/html&gt;</source>
        <translation>&lt;html&gt;horizontal&lt;br /&gt;(prise à l&apos;arrière)&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;vertical,btn. up&lt;br /&gt;(socket rear)&lt;/html&gt;</source>
        <translation>&lt;html&gt;vertical,bouton en haut&lt;br /&gt;(prise à l&apos;arrière)&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;inverted&lt;br /&gt;(socket rear)&lt;/html&gt;</source>
        <translation>&lt;html&gt;inversé&lt;br /&gt;(prise à l&apos;arrière)&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;vertical,btn. down&lt;br /&gt;(socket rear)&lt;/html&gt;</source>
        <translation>&lt;html&gt;vertical,bouton en bas&lt;br /&gt;(prise à l&apos;arrière)&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Increase!</source>
        <translation>Augmenter !</translation>
    </message>
    <message>
        <source>right</source>
        <translation>droite</translation>
    </message>
    <message>
        <source>left</source>
        <translation>gauche</translation>
    </message>
    <message>
        <source>forwards</source>
        <translation>avant</translation>
    </message>
    <message>
        <source>backwards</source>
        <translation>arrière</translation>
    </message>
    <message>
        <source>positive</source>
        <translation>positif</translation>
    </message>
    <message>
        <source>negative</source>
        <translation>négatif</translation>
    </message>
    <message>
        <source>Default: %1 Hz</source>
        <translation>Par défaut : %1 Hz</translation>
    </message>
    <message>
        <source>Default: %1 &lt;html&gt;&amp;mu;&lt;/html&gt;s</source>
        <translation>Par défaut : %1 &lt;html&gt;&amp;mu;&lt;/html&gt;s</translation>
    </message>
    <message>
        <source>Tail motor</source>
        <translation>Moteur d&apos;anticouple</translation>
    </message>
    <message>
        <source>Servo throw</source>
        <translation>Course du servo</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Ralenti</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>Tail servo</source>
        <translation>Servo d&apos;anticouple</translation>
    </message>
</context>
<context>
    <name>TarvoFblv53WizardWidget</name>
    <message>
        <source>Setup Point  </source>
        <translation>Point de réglage  </translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Device orientation</source>
        <translation>Orientation de l&apos;appareil</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Orientation</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;TARVO can be mounted in 8 orientations: the large servo pin row points with or against the flight direction. Select the orientation that matches your installation below.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Align the axes of TARVO exactly with the axes of the helicopter.&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;For further information refer to the &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:TarvoFblV52:Setupmenu_A/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;TARVO peut être monté dans 8 orientations : la grande rangée de broches des servos pointe dans le sens du vol ou à l&apos;opposé. Choisissez ci-dessous l&apos;orientation de votre montage.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Alignez exactement les axes de TARVO sur ceux de l&apos;hélicoptère.&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Pour en savoir plus, consultez le &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:TarvoFblV52:Setupmenu_A/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;manuel en ligne&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Swashplate servo update rate</source>
        <translation>Fréquence des servos du plateau</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Préréglage</translation>
    </message>
    <message>
        <source>50 Hz (old analog servo)</source>
        <translation>50 Hz (ancien servo analogique)</translation>
    </message>
    <message>
        <source>65 Hz (analog servo)</source>
        <translation>65 Hz (servo analogique)</translation>
    </message>
    <message>
        <source>120 Hz (digital servo)</source>
        <translation>120 Hz (servo numérique)</translation>
    </message>
    <message>
        <source>165 Hz (high quality servo)</source>
        <translation>165 Hz (servo de qualité)</translation>
    </message>
    <message>
        <source>200 Hz (high speed servo)</source>
        <translation>200 Hz (servo rapide)</translation>
    </message>
    <message>
        <source>333 Hz (top end servo)</source>
        <translation>333 Hz (servo haut de gamme)</translation>
    </message>
    <message>
        <source>Default: 50 Hz</source>
        <translation>Par défaut : 50 Hz</translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Set the update rate of the swashplate servos as high as possible for the best performance. A rate that is too high can damage the servos.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;The &lt;a href=&quot;https://wiki.dorvane.net/index.php/The_TORQEN_servo_list/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;TORQEN servo list&lt;/span&gt;&lt;/a&gt; gives recommendations.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;For further information refer to the &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:TarvoFblV52:Setupmenu_B/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Réglez la fréquence des servos du plateau cyclique aussi haut que possible pour de meilleures performances. Une fréquence trop élevée peut endommager les servos.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;La &lt;a href=&quot;https://wiki.dorvane.net/index.php/The_TORQEN_servo_list/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;liste des servos TORQEN&lt;/span&gt;&lt;/a&gt; donne des recommandations.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Pour en savoir plus, consultez le &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:TarvoFblV52:Setupmenu_B/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;manuel en ligne&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>Rudder servo center pulse width</source>
        <translation>Neutre du servo d&apos;anticouple</translation>
    </message>
    <message>
        <source>1520 µs (Normal servo)</source>
        <translation>1520 µs (servo normal)</translation>
    </message>
    <message>
        <source>760 µs (special gyro servo)</source>
        <translation>760 µs (servo spécial gyro)</translation>
    </message>
    <message>
        <source>960 µs (Logictec gyro servo)</source>
        <translation>960 µs (servo gyro Logictec)</translation>
    </message>
    <message>
        <source>Default: 1520 µs</source>
        <translation>Par défaut : 1520 µs</translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Almost every servo works with a center pulse of 1520 µs.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;A servo that needs another pulse length says so in its data sheet, on its packaging or on the servo itself.&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;For further information refer to the &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:TarvoFblV52:Setupmenu_C/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Presque tous les servos fonctionnent avec une impulsion de neutre de 1520 µs.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Un servo qui demande une autre longueur d&apos;impulsion l&apos;indique dans sa fiche technique, sur son emballage ou sur le servo lui-même.&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Pour en savoir plus, consultez le &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:TarvoFblV52:Setupmenu_C/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;manuel en ligne&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>D</source>
        <translation>D</translation>
    </message>
    <message>
        <source>Rudder servo update rate</source>
        <translation>Fréquence du servo d&apos;anticouple</translation>
    </message>
    <message>
        <source>50 Hz (analog servo)</source>
        <translation>50 Hz (servo analogique)</translation>
    </message>
    <message>
        <source>120Hz (low quality digital servo)</source>
        <translation>120Hz (servo numérique bas de gamme)</translation>
    </message>
    <message>
        <source>165 Hz (slow digital servo)</source>
        <translation>165 Hz (servo numérique lent)</translation>
    </message>
    <message>
        <source>200 Hz (high quality servo)</source>
        <translation>200 Hz (servo de qualité)</translation>
    </message>
    <message>
        <source>333 Hz (high speed gyro servo)</source>
        <translation>333 Hz (servo gyro rapide)</translation>
    </message>
    <message>
        <source>560 Hz (760µs pulse servo only)</source>
        <translation>560 Hz (servo 760µs seulement)</translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Set the update rate of the rudder servo as high as possible for the best performance. A rate that is too high can damage the servo.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;The &lt;a href=&quot;https://wiki.dorvane.net/index.php/The_TORQEN_servo_list/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;TORQEN servo list&lt;/span&gt;&lt;/a&gt; gives recommendations.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;For further information refer to the &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:TarvoFblV52:Setupmenu_D/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Réglez la fréquence du servo d&apos;anticouple aussi haut que possible pour de meilleures performances. Une fréquence trop élevée peut endommager le servo.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;La &lt;a href=&quot;https://wiki.dorvane.net/index.php/The_TORQEN_servo_list/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;liste des servos TORQEN&lt;/span&gt;&lt;/a&gt; donne des recommandations.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Pour en savoir plus, consultez le &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:TarvoFblV52:Setupmenu_D/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;manuel en ligne&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>E</source>
        <translation>E</translation>
    </message>
    <message>
        <source>Rudder setup</source>
        <translation>Réglage de l&apos;anticouple</translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Connect the rudder servo to CH4 and mount the servo horn at 90 degrees to the linkage.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;1)&lt;/span&gt; Move the rudder stick of the transmitter and check the direction shown.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;2)&lt;/span&gt; When &quot;left&quot; and &quot;right&quot; light up the wrong way round, correct the direction with the buttons below.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;3)&lt;/span&gt; Adjust the servo throw to both sides and the servo center.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;4)&lt;/span&gt; Raise the rudder endpoints of the transmitter until &quot;left&quot; and &quot;right&quot; light up at full stick.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;For further information refer to the &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:TarvoFblV52:Setupmenu_E/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Branchez le servo d&apos;anticouple sur CH4 et montez le palonnier à 90 degrés de la tringlerie.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;1)&lt;/span&gt; Déplacez le manche d&apos;anticouple de l&apos;émetteur et vérifiez le sens affiché.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;2)&lt;/span&gt; Si &quot;gauche&quot; et &quot;droite&quot; s&apos;allument à l&apos;envers, corrigez le sens avec les boutons ci-dessous.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;3)&lt;/span&gt; Réglez la course du servo des deux côtés et le neutre du servo.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;4)&lt;/span&gt; Augmentez les fins de course d&apos;anticouple de l&apos;émetteur jusqu&apos;à ce que &quot;gauche&quot; et &quot;droite&quot; s&apos;allument en butée du manche.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Pour en savoir plus, consultez le &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:TarvoFblV52:Setupmenu_E/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;manuel en ligne&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Sens</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>inverted</source>
        <translation>inversé</translation>
    </message>
    <message>
        <source>left</source>
        <translation>gauche</translation>
    </message>
    <message>
        <source>right</source>
        <translation>droite</translation>
    </message>
    <message>
        <source>Servo throw</source>
        <translation>Course du servo</translation>
    </message>
    <message>
        <source>Tail servo</source>
        <translation>Servo d&apos;anticouple</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Neutre</translation>
    </message>
    <message>
        <source>Motor off</source>
        <translation>Moteur coupé</translation>
    </message>
    <message>
        <source>Revo boost</source>
        <translation>Boost revo</translation>
    </message>
    <message>
        <source>G</source>
        <translation>G</translation>
    </message>
    <message>
        <source>Swashplate type and mixing</source>
        <translation>Type de plateau et mixage</translation>
    </message>
    <message>
        <source>no Mixing (mCCPM)</source>
        <translation>pas de mixage (mCCPM)</translation>
    </message>
    <message>
        <source>90 deg (3 or 4 servos)</source>
        <translation>90 deg (3 ou 4 servos)</translation>
    </message>
    <message>
        <source>120 deg (mostly used)</source>
        <translation>120 deg (le plus courant)</translation>
    </message>
    <message>
        <source>135/140 deg</source>
        <translation>135/140 deg</translation>
    </message>
    <message>
        <source>Virtual phasing</source>
        <translation>Déphasage virtuel</translation>
    </message>
    <message>
        <source>Servo CH1</source>
        <translation>Servo CH1</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Angle</translation>
    </message>
    <message>
        <source>Ratio</source>
        <translation>Rapport</translation>
    </message>
    <message>
        <source>Servo CH2</source>
        <translation>Servo CH2</translation>
    </message>
    <message>
        <source>Servo CH3</source>
        <translation>Servo CH3</translation>
    </message>
    <message>
        <source>Servo CH7</source>
        <translation>Servo CH7</translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Choose the swashplate type and connect the servos in this order: CH1 elevator, CH2 roll left, CH3 roll right, CH7 elevator 2 (mCCPM: CH1 elevator, CH2 roll, CH3 pitch).&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;The virtual phasing below serves multi-blade heads.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;For further information refer to the &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:TarvoFblV52:Setupmenu_G/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Choisissez le type de plateau cyclique et branchez les servos dans cet ordre : CH1 profondeur, CH2 roulis gauche, CH3 roulis droit, CH7 profondeur 2 (mCCPM : CH1 profondeur, CH2 roulis, CH3 pas).&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Le déphasage virtuel ci-dessous sert aux têtes multipales.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Pour en savoir plus, consultez le &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:TarvoFblV52:Setupmenu_G/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;manuel en ligne&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>I</source>
        <translation>I</translation>
    </message>
    <message>
        <source>Swashplate servo directions</source>
        <translation>Sens des servos du plateau</translation>
    </message>
    <message>
        <source>Servo CH1 (Elevator)</source>
        <translation>Servo CH1 (profondeur)</translation>
    </message>
    <message>
        <source>Servo CH2 (Aileron left)</source>
        <translation>Servo CH2 (aileron gauche)</translation>
    </message>
    <message>
        <source>Servo CH3 (Aileron right)</source>
        <translation>Servo CH3 (aileron droit)</translation>
    </message>
    <message>
        <source>Servo CH7 (Elevator 2)</source>
        <translation>Servo CH7 (profondeur 2)</translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Set the servo directions so that all servos move the swashplate up and down together when you move the collective stick.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Check that the pitch moves in the right direction.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;For further information refer to the &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:TarvoFblV52:Setupmenu_H/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Réglez le sens des servos pour que tous déplacent ensemble le plateau cyclique vers le haut et vers le bas quand vous bougez le manche de pas collectif.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Vérifiez que le pas varie dans le bon sens.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Pour en savoir plus, consultez le &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:TarvoFblV52:Setupmenu_H/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;manuel en ligne&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>Cyclic control directions</source>
        <translation>Sens du cyclique</translation>
    </message>
    <message>
        <source>Aileron axis</source>
        <translation>Axe de roulis</translation>
    </message>
    <message>
        <source>Elevator axis</source>
        <translation>Axe de tangage</translation>
    </message>
    <message>
        <source>backwards</source>
        <translation>arrière</translation>
    </message>
    <message>
        <source>forwards</source>
        <translation>avant</translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;1)&lt;/span&gt; Correct the cyclic directions with the servo reverse of your transmitter.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;2)&lt;/span&gt; When the directions shown are the wrong way round, invert them with the buttons below.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;3)&lt;/span&gt; Raise the endpoints of the transmitter until &quot;left&quot;, &quot;right&quot;, &quot;backwards&quot; and &quot;forwards&quot; light up at full stick.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;For further information refer to the &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:TarvoFblV52:Setupmenu_I/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;1)&lt;/span&gt; Corrigez les sens du cyclique avec l&apos;inversion des servos de votre émetteur.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;2)&lt;/span&gt; Si les sens affichés sont inversés, inversez-les avec les boutons ci-dessous.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;3)&lt;/span&gt; Augmentez les fins de course de l&apos;émetteur jusqu&apos;à ce que &quot;gauche&quot;, &quot;droite&quot;, &quot;arrière&quot; et &quot;avant&quot; s&apos;allument en butée du manche.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Pour en savoir plus, consultez le &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:TarvoFblV52:Setupmenu_I/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;manuel en ligne&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>H</source>
        <translation>H</translation>
    </message>
    <message>
        <source>Swashplate servo subtrim</source>
        <translation>Subtrim des servos du plateau</translation>
    </message>
    <message>
        <source>Pitch</source>
        <translation>Tangage</translation>
    </message>
    <message>
        <source>Roll</source>
        <translation>Roulis</translation>
    </message>
    <message>
        <source>Collective</source>
        <translation>Collectif</translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Align the servo arms, usually at right angles to the linkages, with the subtrims.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Then level and center the swashplate so that both blade grips show 0 degrees pitch. Collective, pitch and roll can be trimmed in addition on the second page.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;For further information refer to the &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:TarvoFblV52:Setupmenu_J/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Alignez les bras des servos avec les subtrims, en général à angle droit des tringleries.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Mettez ensuite le plateau cyclique à niveau et au centre, pour que les deux pieds de pale indiquent un pas de 0 degré. Le collectif, la profondeur et le roulis peuvent en plus être trimés sur la deuxième page.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Pour en savoir plus, consultez le &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:TarvoFblV52:Setupmenu_J/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;manuel en ligne&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>J</source>
        <translation>J</translation>
    </message>
    <message>
        <source>Swashplate cyclic throw</source>
        <translation>Débattement cyclique du plateau</translation>
    </message>
    <message>
        <source>neutral</source>
        <translation>neutre</translation>
    </message>
    <message>
        <source>measure</source>
        <translation>mesurer</translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;1)&lt;/span&gt; Align a blade with the tail boom and put a digital pitch gauge on it.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;2)&lt;/span&gt; Zero the gauge and choose &quot;measure&quot;.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;3)&lt;/span&gt; Adjust the value until the gauge shows exactly 6.0° of pitch.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;For further information refer to the &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:TarvoFblV52:Setupmenu_K/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;1)&lt;/span&gt; Alignez une pale sur la poutre de queue et posez-y une jauge de pas numérique.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;2)&lt;/span&gt; Mettez la jauge à zéro et choisissez &quot;mesurer&quot;.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;3)&lt;/span&gt; Réglez la valeur jusqu&apos;à ce que la jauge indique exactement 6,0° de pas.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Pour en savoir plus, consultez le &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:TarvoFblV52:Setupmenu_K/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;manuel en ligne&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>K</source>
        <translation>K</translation>
    </message>
    <message>
        <source>Collective pitch adjustment</source>
        <translation>Réglage du pas collectif</translation>
    </message>
    <message>
        <source>Maximum collective pitch</source>
        <translation>Pas collectif maximal</translation>
    </message>
    <message>
        <source>positive</source>
        <translation>positif</translation>
    </message>
    <message>
        <source>Pitch direction</source>
        <translation>Sens du pas</translation>
    </message>
    <message>
        <source>negative</source>
        <translation>négatif</translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;1)&lt;/span&gt; Check the pitch direction with the thrust stick and reverse it in the transmitter if needed.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;2)&lt;/span&gt; When &quot;positive&quot; and &quot;negative&quot; light up the wrong way round, invert the pitch direction of TARVO with the buttons.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;3)&lt;/span&gt; Raise the thrust endpoints of the transmitter until &quot;positive&quot; and &quot;negative&quot; light up at full stick.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;4)&lt;/span&gt; Set the maximum pitch for each direction.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;For further information refer to the &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:TarvoFblV52:Setupmenu_L/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;1)&lt;/span&gt; Vérifiez le sens du pas avec le manche des gaz et inversez-le dans l&apos;émetteur si nécessaire.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;2)&lt;/span&gt; Si &quot;positif&quot; et &quot;négatif&quot; s&apos;allument à l&apos;envers, inversez le sens du pas de TARVO avec les boutons.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;3)&lt;/span&gt; Augmentez les fins de course des gaz de l&apos;émetteur jusqu&apos;à ce que &quot;positif&quot; et &quot;négatif&quot; s&apos;allument en butée du manche.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;4)&lt;/span&gt; Réglez le pas maximal dans chaque sens.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Pour en savoir plus, consultez le &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:TarvoFblV52:Setupmenu_L/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;manuel en ligne&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>L</source>
        <translation>L</translation>
    </message>
    <message>
        <source>Swashplate servo range</source>
        <translation>Plage des servos du plateau</translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;With full positive or negative thrust, add aileron and elevator together up to the endpoint.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Set the range as high as possible without any servo binding. The range acts on a circle and moves all servos at once.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;For further information refer to the &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:TarvoFblV52:Setupmenu_M/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Au pas maximal positif ou négatif, donnez ensemble roulis et profondeur jusqu&apos;en butée.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Réglez la plage aussi haut que possible sans qu&apos;aucun servo ne force. La plage agit sur un cercle et déplace tous les servos à la fois.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Pour en savoir plus, consultez le &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:TarvoFblV52:Setupmenu_M/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;manuel en ligne&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Exit Wizard</source>
        <translation>Quitter</translation>
    </message>
</context>
<context>
    <name>TarvoFblv57App</name>
    <message>
        <source>Control setup</source>
        <translation>Réglage des commandes</translation>
    </message>
    <message>
        <source>Basic heli setup</source>
        <translation>Réglage de base de l&apos;hélico</translation>
    </message>
    <message>
        <source>Parameter setup</source>
        <translation>Réglage des paramètres</translation>
    </message>
    <message>
        <source>Governor setup</source>
        <translation>Réglage du régulateur</translation>
    </message>
    <message>
        <source>Backup and Presets</source>
        <translation>Sauvegarde et préréglages</translation>
    </message>
    <message>
        <source>Analyzation</source>
        <translation>Analyse</translation>
    </message>
</context>
<context>
    <name>TarvoOverviewWidget</name>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Matériel</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>Fonctions</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Numéro de série</translation>
    </message>
    <message>
        <source>Unsupported firmware! Please update this device to the latest version.</source>
        <translation>Firmware non prise en charge ! Veuillez mettre cet appareil à jour vers la dernière version.</translation>
    </message>
    <message>
        <source>Basic heli setup</source>
        <translation>Réglage de base de l&apos;hélico</translation>
    </message>
    <message>
        <source>Parameter setup</source>
        <translation>Réglage des paramètres</translation>
    </message>
    <message>
        <source>Governor setup</source>
        <translation>Réglage du régulateur</translation>
    </message>
    <message>
        <source>Expert setup</source>
        <translation>Réglages experts</translation>
    </message>
    <message>
        <source>Firmware update</source>
        <translation>Mise à jour du firmware</translation>
    </message>
</context>
<context>
    <name>TarvoPlaceholderWidget</name>
    <message>
        <source>This page is not available yet.</source>
        <translation>Cette page n&apos;est pas encore disponible.</translation>
    </message>
</context>
<context>
    <name>TarvoPlugin</name>
    <message>
        <source>Configures the flybarless controllers of the Tarvo family.</source>
        <translation>Configure les contrôleurs flybarless de la famille Tarvo.</translation>
    </message>
    <message>
        <source>Tarvo</source>
        <translation>Tarvo</translation>
    </message>
</context>
<context>
    <name>Tarvov57ReceiverView</name>
    <message>
        <source>Move stick!</source>
        <translation>Bougez le manche !</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
</context>
<context>
    <name>analyzeScreen</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Event Log</source>
        <translation>Journal des événements</translation>
    </message>
    <message>
        <source>Last Update: </source>
        <translation>Dernière mise à jour : </translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Timestamp (ms)</source>
        <translation>Horodatage (ms)</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Événement</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Données</translation>
    </message>
    <message>
        <source>Vibration Analysis</source>
        <translation>Analyse des vibrations</translation>
    </message>
    <message>
        <source>Gyro X</source>
        <translation>Gyro X</translation>
    </message>
    <message>
        <source>Gyro Y</source>
        <translation>Gyro Y</translation>
    </message>
    <message>
        <source>Gyro Z</source>
        <translation>Gyro Z</translation>
    </message>
    <message>
        <source>Acc X</source>
        <translation>Accél. X</translation>
    </message>
    <message>
        <source>Acc Y</source>
        <translation>Accél. Y</translation>
    </message>
    <message>
        <source>Acc Z</source>
        <translation>Accél. Z</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>Activer</translation>
    </message>
</context>
<context>
    <name>number</name>
    <message>
        <source>Modify Value</source>
        <translation>Modifier la valeur</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
</context>
<context>
    <name>tarvofblv50_debug</name>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Desc</source>
        <translation>Desc.</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>Def</source>
        <translation>Déf.</translation>
    </message>
</context>
</TS>
