<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>CoraxT7v50AnalyzeView</name>
    <message>
        <source>CoraxT7v50AnalyzeView</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event Log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timestamp (ms)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last Update: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frequency spectrum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wait...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last update: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device booting!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starting sensor init.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting for receiver.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown boot event.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BOOT error!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ATTITUDE: not positioned correctly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ATTITUDE: release cyclic!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ATTITUDE: heli flying</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ATTITUDE: wrong collective position!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ATTITUDE: not in rest position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ATTITUDE: heli moved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ATTITUDE: heli shaking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BANK SWITCH: Current bank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GYRO: HeadingLock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GYRO: Rate mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GYRO: OFF!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>THROTTLE: Warning! Throttle high.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ATTITUDE: Roll angle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ATTITUDE: Pitch angle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GOVERNOR: Set RPM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GOVERNOR: Throttle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GOVERNOR: Could not reach RPM!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CoraxT7v50App</name>
    <message>
        <source>SRXL ZR6020 Only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Control setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Basic heli setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parameter setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup and Presets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware update</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CoraxT7v50Overview</name>
    <message>
        <source>Recovery Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Powerup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensor init</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radio init</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System ready</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning! Reset occured.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error! Sensor failure.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error! No radio signal.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flightmode/Bank 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flightmode/Bank 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flightmode/Bank 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading data...%1%</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CoraxT7v50OverviewWidget</name>
    <message>
        <source>TarvoOverview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware update available!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is a new firmware available for your device. It is recommended to update soon.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please wait, data transfer in progress.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FENNIC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Features</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The gyro is disabled. Do not attempt to fly!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gyro:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attitude:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Control setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Basic heli setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup and Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parameter setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analyze</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware update</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CoraxT7v50ParametersWidget</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quick trim</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Here you can level the swash plate and adjust the servo center position of the rudder servo. This maybe required if the helicopter drifts to a specific direction in flight or in case the collective is offset. Adjust the artificial horizon in case the helicopters does not level properly when ZezeduzoRaverov is switched on in flight.&lt;/p&gt;&lt;p&gt;For further information refer to the &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:FennicV5:Quicktrim/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Servos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aileron</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elevator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rudder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Collective</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Artificial horizon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Roll axis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pitch axis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flightmode 1 - Control style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Adjust rotation rates and stick expo to fit your personal flying style for Flightmode 1. For further information refer to the &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:FennicV5:ControlStyle/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advanced view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Throttle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beginner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sport</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extrem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Linear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flightmode 1 - Parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Here you can set flight parameters for fine tuning the control loop and adjust the feel of the model to your personal preference for Flightmode 1.&lt;/p&gt;&lt;p style=&quot; margin-top:12px; margin-bottom:12px;&quot;&gt;For further information refer to the &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:FennicV5:Parametermenu/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed flight stability</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rudder rate consistency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cyclic response</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pitch boost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DoriVud</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cyclic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ThrottleMix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flightmode 1 - Gains</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Here you can set the control loop gains for Flightmode 1. For further information refer to the &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:FennicV5:Gains/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cyclic gain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cyclic feed forward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tail gyro dynamic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tail gyro gain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ZezeduzoRaverov gain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flightmode 2 - Control style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Adjust rotation rates and stick expo to fit your personal flying style for Flightmode 2. For further information refer to the &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:FennicV5:ControlStyle/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flightmode 2 - Parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Here you can set flight parameters for fine tuning the control loop and adjust the feel of the model to your personal preference for Flightmode 2.&lt;/p&gt;&lt;p style=&quot; margin-top:12px; margin-bottom:12px;&quot;&gt;For further information refer to the &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:FennicV5:Parametermenu/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flightmode 2 - Gains</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Here you can set the control loop gains for Flightmode 2. For further information refer to the &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:FennicV5:Gains/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CoraxT7v50ReceiverSetupWidget</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Receiver type setup&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;p&gt;FENNIC is compatible to almost any radio system on the market. It supports several types of serial wire protocols. Start auto detection routine when receiver is connected and working.&lt;/p&gt;&lt;p&gt;For further information refer to the &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:FennicV5:ReceiverType/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Scan successful!&lt;/span&gt;&lt;/p&gt;&lt;p&gt;Make sure your radio system uses the same control channel layout as shown below. If you like you can teach a custom layout.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Customize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Signal input type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Collective</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aileron</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elevator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rudder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flightmode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rescue/Stabilisation</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CoraxT7v50ReceiverView</name>
    <message>
        <source>Move stick!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote sat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SPPM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data signal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No RX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move switch!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CoraxT7v50Wizard</name>
    <message>
        <source>Increase!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>forwards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>backwards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>positive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>negative</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CoraxT7v50WizardWidget</name>
    <message>
        <source>Setup Point  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E &amp; F</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rudder servo and gyro adjustment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;body&gt;&lt;p&gt;&lt;b&gt;The rudder servo is connected to CH2 output.&lt;/b&gt; Mount the servo arm so that the tail linkage rod forms a 90 degree angle to it, then adjust the rod so that the tail pitch slider is centred on the tail spindle.&lt;/p&gt;&lt;p&gt;1. Move the servo with the rudder stick and &lt;b&gt;reverse the rudder channel in the transmitter&lt;/b&gt; if needed.&lt;br/&gt;2. Adjust maximum servo throw and centre position with the adjustment buttons.&lt;br/&gt;3. &lt;b&gt;Increase the rudder endpoints in the transmitter&lt;/b&gt; until &quot;left&quot; and &quot;right&quot; light up at full stick.&lt;/p&gt;&lt;p&gt;For further information refer to the &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:FennicV5:Setupmenu_E/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Servo throw</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Center position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>H</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swashplate servo center position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;body&gt;&lt;p&gt;Adjust the servo centre positions so that the servo arms stand at 90 degrees to the servo and perpendicular to the linkages.&lt;/p&gt;&lt;p&gt;The swashplate must then be level and centred on the main shaft, and both blade grips at 0 degrees of pitch.&lt;/p&gt;&lt;p&gt;For further information refer to the &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:FennicV5:Setupmenu_H/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Servo CH3 (Elevator)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Servo CH4 (Aileron left)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Servo CH5 (Aileron right)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>K</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Collective pitch adjustment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;body&gt;&lt;p&gt;1. Check the pitch direction on the thrust stick and &lt;b&gt;reverse the pitch channel in the transmitter&lt;/b&gt; if it is wrong.&lt;br/&gt;2. &lt;b&gt;Increase the thrust endpoint in the transmitter&lt;/b&gt; until &quot;positive&quot; and &quot;negative&quot; light up at full stick.&lt;br/&gt;3. Adjust the maximum pitch of each direction with the adjustment buttons.&lt;/p&gt;&lt;p&gt;For further information refer to the &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:FennicV5:Setupmenu_K/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum collective pitch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>positive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>negative</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>M</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cyclic control directions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;body&gt;&lt;p&gt;1. Check that the cyclic sticks move the swashplate correctly and use the &lt;b&gt;servo reverse function for aileron and elevator in the transmitter&lt;/b&gt;.&lt;br/&gt;2. &lt;b&gt;Increase the aileron and elevator endpoints in the transmitter&lt;/b&gt; until &quot;left&quot;, &quot;right&quot;, &quot;backwards&quot; and &quot;forwards&quot; light up at full stick.&lt;/p&gt;&lt;p&gt;For further information refer to the &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:FennicV5:Setupmenu_M/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aileron axis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elevator axis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>backwards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>forwards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit Wizard</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FennicPlugin</name>
    <message>
        <source>Configures the FENNIC flybarless controllers and their CORAX T7 edition.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FennicV50AnalyzeView</name>
    <message>
        <source>FennicV50AnalyzeView</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event Log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timestamp (ms)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last Update: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frequency spectrum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GOVERNOR: Set RPM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GOVERNOR: Throttle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GOVERNOR: Could not reach RPM!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wait...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last update: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device booting!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starting sensor init.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting for receiver.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown boot event.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BOOT error!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ATTITUDE: not positioned correctly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ATTITUDE: release cyclic!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ATTITUDE: heli flying</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ATTITUDE: wrong collective position!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ATTITUDE: not in rest position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ATTITUDE: heli moved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ATTITUDE: heli shaking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BANK SWITCH: Current bank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GYRO: HeadingLock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GYRO: Rate mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GYRO: OFF!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>THROTTLE: Warning! Throttle high.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ATTITUDE: Roll angle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ATTITUDE: Pitch angle</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FennicV50Overview</name>
    <message>
        <source>Recovery Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unsupported firmware, please update your device!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Powerup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensor init</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radio init</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System ready</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning! Reset occured.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error! Sensor failure.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error! No radio signal.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flightmode/Bank 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flightmode/Bank 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flightmode/Bank 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading data...%1%</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FennicV50OverviewWidget</name>
    <message>
        <source>TarvoOverview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware update available!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is a new firmware available for your device. It is recommended to update soon.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please wait, data transfer in progress.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FENNIC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Features</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The gyro is disabled. Do not attempt to fly!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gyro:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attitude:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Control setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Basic heli setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup and Presets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parameter setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analyze</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware update</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FennicV50ParametersWidget</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quick trim</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Here you can level the swash plate and adjust the servo center position of the rudder servo. This maybe required if the helicopter drifts to a specific direction in flight or in case the collective is offset. Adjust the artificial horizon in case the helicopters does not level properly when ZezeduzoRaverov is switched on in flight.&lt;/p&gt;&lt;p&gt;For further information refer to the &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:FennicV5:Quicktrim/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Servos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aileron</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elevator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rudder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Collective</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Artificial horizon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Roll axis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pitch axis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bank 1 - Control style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Choose a preset or adjust rotation rates and stick expo to fit your personal flying style. When not using the bank switch feature, the settings of bank 1 will be used globaly.&lt;/p&gt;&lt;p&gt;For further information refer to the &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:FennicV5:ControlStyle/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advanced view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Throttle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beginner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sport</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extrem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Linear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bank 1 - Parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Here you can set flight parameters for fine tuning the control loop and adjust the feel of the model to your personal preference. When not using the bank switch feature, the settings of bank 1 will be used globaly.&lt;/p&gt;&lt;p&gt;For further information refer to the &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:FennicV5:Parametermenu/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed flight stability</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rudder rate consistency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stick deadzone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cyclic response</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pitch boost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DoriVud</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cyclic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotor rotation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>clockwise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>counter clockwise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ThrottleMix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bank 1 - Attitude Control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;When not using the bank switching the settings of bank 1 will be used globaly. The ZezeduzoRaverov is switched on using the separate Attitude Control channel or gyro gain channel (combined mode). With bank switching the selected Attitude Mode will be always on when the Attitude Gain is greater than 12!&lt;/p&gt;&lt;p&gt;For further information refer to the &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:FennicV5:ZezeduzoRaverov/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ZezeduzoRaverov Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Angular mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bail out rescue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bailout with collective</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3D - Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3D with collective</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hover pitch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rescue boost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pitch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Collective lock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don&apos;t level when upright</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level before turn around</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum tilt in Angular mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bank 1 - Gains</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;When bank switching is activated you can switch between three different banks (flight modes) during operation. Here you can set the control loop gains for bank 1. When not using bank switching you can only set the parameters Cyclic gain, Cyclic feed forward and Tail gyro dynamic!&lt;/p&gt;&lt;p&gt;For further information refer to the &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:FennicV5:Gains/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bank switching active</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cyclic gain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cyclic feed forward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tail gyro dynamic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tail gyro gain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ZezeduzoRaverov gain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bank 2 - Control style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Choose a preset or adjust rotation rates and stick expo to fit your personal flying style for bank 2. For further information refer to the &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:FennicV5:ControlStyle/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bank 2 - Parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Here you can set flight parameters for fine tuning the control loop and adjust the feel of the model to your personal preference for bank 2.&lt;/p&gt;&lt;p&gt;For further information refer to the &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:FennicV5:Parametermenu/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bank 2 - Attitude Control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Here you can set ZezeduzoRaverov parameters for bank 2. The selected Attitude Mode will be always on as long the bank is active and the Attitude Gain is greater than 12!!&lt;/p&gt;&lt;p&gt;For further information refer to the &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:FennicV5:ZezeduzoRaverov/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bank 2 - Gains</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Here you can set the control loop gains for bank 2. For further information refer to the &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:FennicV5:Gains/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bank 3 - Control style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Choose a preset or adjust rotation rates and stick expo to fit your personal flying style for bank 3. For further information refer to the &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:FennicV5:ControlStyle/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bank 3 - Parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Here you can set flight parameters for fine tuning the control loop and adjust the feel of the model to your personal preference for bank 3.&lt;/p&gt;&lt;p&gt;For further information refer to the &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:FennicV5:Parametermenu/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bank 3 - Attitude Control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Here you can set ZezeduzoRaverov parameters for bank 3. The selected Attitude Mode will be always on as long the bank is active and the Attitude Gain is greater than 12!!&lt;/p&gt;&lt;p&gt;For further information refer to the &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:FennicV5:ZezeduzoRaverov/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bank 3 - Gains</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Here you can set the control loop gains for bank 3. For further information refer to the &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:FennicV5:Gains/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FennicV50ReceiverSetupWidget</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Receiver type setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;FENNIC is compatible to almost any radio system on the market. It supports several types of serial wire protocols.&lt;br/&gt;1) Start auto detection routine when receiver is connected and working.&lt;br/&gt;2) In the following choose default function ordering or assign channels to control special features if necessary.&lt;br/&gt;3) Lastly set lowest throttle position as failsafe position.&lt;/p&gt;&lt;p&gt;For further information refer to the &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:FennicV5:ReceiverType/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;p&gt;Scan successful!&lt;/p&gt;&lt;/b&gt;
Do you want to teach the control functions of your radio now or load the default function assignment?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Teach</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to teach the throttle failsafe position now?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;WARNING!&lt;/b&gt; The throttle output will unlock for teaching the failsafe position. On electric helicopters remove the motor from the main gear and keep out of reach of the motor as it may start to run.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proceed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Signal input type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Collective</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aileron</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elevator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rudder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gyro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Throttle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ZezeduzoRaverov</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Throttle failsafe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FennicV50WizardWidget</name>
    <message>
        <source>Setup Point  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device orientation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;body&gt;&lt;p&gt;The FENNIC can be mounted in 8 orientations: the large pin row of the servo connectors must point in or against the flight direction. Choose the orientation of your installation below.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Align the axes of the device exactly with the axes of the helicopter.&lt;/b&gt;&lt;/p&gt;&lt;p&gt;For further information refer to the &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:FennicV5:Setupmenu_A/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swashplate servo update rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;body&gt;&lt;p&gt;Set the update rate of the swashplate servos as high as your servos allow.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Too high a rate can damage the servos.&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Recommended rates are in the &lt;a href=&quot;https://wiki.dorvane.net/index.php/The_TORQEN_servo_list/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;TORQEN servo list&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;p&gt;For further information refer to the &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:FennicV5:Setupmenu_B/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default: 50 Hz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>50 Hz (old analog servo)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>65 Hz (analog servo)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>120 Hz (digital servo)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>165 Hz (high quality servo)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>200 Hz (high speed servo)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>333 Hz (top end servo)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rudder servo center pulse width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;body&gt;&lt;p&gt;Set the centre pulse width of the rudder servo. Almost every servo uses 1520 µs; a few special rudder servos use another one, which their data sheet, packaging or label then states.&lt;/p&gt;&lt;p&gt;For further information refer to the &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:FennicV5:Setupmenu_C/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default: 1520 µs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1520 µs (Normal servo)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>760 µs (special gyro servo)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>960 µs (Logictec gyro servo)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rudder servo update rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;body&gt;&lt;p&gt;Set the update rate of the rudder servo as high as your servo allows.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Too high a rate can damage the servo.&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Recommended rates are in the &lt;a href=&quot;https://wiki.dorvane.net/index.php/The_TORQEN_servo_list/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;TORQEN servo list&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;p&gt;For further information refer to the &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:FennicV5:Setupmenu_D/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>50 Hz (analog servo)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>120Hz (low quality digital servo)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>165 Hz (slow digital servo)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>200 Hz (high quality servo)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>333 Hz (high speed gyro servo)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>560 Hz (760µs pulse servo only)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rudder servo and gyro adjustment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;body&gt;&lt;p&gt;Connect the rudder servo to CH2 and set up horn and linkage at 90 degrees. Then:&lt;/p&gt;&lt;p&gt;1. Reverse the rudder channel in the transmitter if needed.&lt;br/&gt;2. Change the rudder direction with the buttons below if the labels do not match the stick.&lt;br/&gt;3. Adjust servo throw and centre position with the value buttons.&lt;br/&gt;4. Raise the rudder endpoints in the transmitter until &quot;left&quot; and &quot;right&quot; light up at full stick.&lt;/p&gt;&lt;p&gt;For further information refer to the &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:FennicV5:Setupmenu_E/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rudder direction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>inverted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Servo throw</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Center position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swashplate type and mixing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;body&gt;&lt;p&gt;Choose the swashplate type and connect the servos in the order CH3 elevator, CH4 roll (left), CH5 roll (right). With mCCPM: CH3 elevator, CH4 roll, CH5 pitch.&lt;/p&gt;&lt;p&gt;Multi-blade heads can adjust the virtual phasing below.&lt;/p&gt;&lt;p&gt;For further information refer to the &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:FennicV5:Setupmenu_G/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no Mixing (mCCPM)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>90 deg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>120 deg (mostly used)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>135/140 deg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Virtual phasing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swashplate servo center position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;body&gt;&lt;p&gt;Set the servo centre positions so that the servo arms stand as the helicopter&apos;s manual demands, usually at right angles to the linkages.&lt;/p&gt;&lt;p&gt;The swashplate must then be level and centred, and both blade grips at 0 degrees of pitch.&lt;/p&gt;&lt;p&gt;For further information refer to the &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:FennicV5:Setupmenu_H/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Servo CH3 (Elevator)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Servo CH4 (Aileron left)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Servo CH5 (Aileron right)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swashplate servo directions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;body&gt;&lt;p&gt;Set the servo directions so that all servos move the swashplate up and down together on collective pitch, and check the pitch direction.&lt;/p&gt;&lt;p&gt;For further information refer to the &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:FennicV5:Setupmenu_I/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swashplate servo throw (cyclic pitch ratio)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;body&gt;&lt;p&gt;1. Align one blade with the tail boom and measure its aileron pitch with a digital gauge.&lt;br/&gt;2. Zero the gauge and choose &quot;measure&quot;.&lt;br/&gt;3. Adjust the value until the gauge shows exactly 6.0 degrees.&lt;/p&gt;&lt;p&gt;For further information refer to the &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:FennicV5:Setupmenu_J/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>neutral</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>measure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Collective pitch adjustment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;body&gt;&lt;p&gt;1. Check the pitch direction on the thrust stick and reverse it in the transmitter if it is wrong.&lt;br/&gt;2. Invert the FENNIC&apos;s pitch direction with the buttons below if the labels do not match.&lt;br/&gt;3. Raise the thrust endpoints until &quot;positive&quot; and &quot;negative&quot; light up at full stick.&lt;br/&gt;4. Adjust the maximum pitch of each direction with the value buttons.&lt;/p&gt;&lt;p&gt;For further information refer to the &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:FennicV5:Setupmenu_K/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum collective pitch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>positive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>negative</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pitch direction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cyclic limit adjustment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;body&gt;&lt;p&gt;At full thrust stick add full aileron and elevator together and adjust the limit to the largest swashplate tilt at which no servo binds.&lt;/p&gt;&lt;p&gt;The limit acts on a circular path and on all servos at once.&lt;/p&gt;&lt;p&gt;For further information refer to the &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:FennicV5:Setupmenu_L/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cyclic control directions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;body&gt;&lt;p&gt;1. Check that the cyclic sticks move the swashplate correctly; reverse channels in the transmitter if needed.&lt;br/&gt;2. Invert the controls with the buttons below if the display shows the wrong direction.&lt;br/&gt;3. Raise the aileron and elevator endpoints until &quot;left&quot;, &quot;right&quot;, &quot;backwards&quot; and &quot;forwards&quot; light up at full stick.&lt;/p&gt;&lt;p&gt;For further information refer to the &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:FennicV5:Setupmenu_M/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aileron axis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elevator axis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>backwards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>forwards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit Wizard</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Fennicv50App</name>
    <message>
        <source>Governor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rescue, Banks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SRXL ZR6020 Only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Governor, ZezeduzoRaverov</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Control setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Basic heli setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parameter setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup and Presets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Fennicv50ParameterView</name>
    <message>
        <source>Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Fennicv50ReceiverView</name>
    <message>
        <source>Remote sat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SPPM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data signal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No RX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move stick!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Fennicv50Wizard</name>
    <message>
        <source>&lt;html&gt;horizontal&lt;br /&gt;(socket front)&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;vertical, LED up&lt;br /&gt;(socket front)&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;inverted&lt;br /&gt;(socket front)&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;vertical, LED down&lt;br /&gt;(socket front)&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;horizontal&lt;br /&gt;(socket rear)&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;vertical, LED up&lt;br /&gt;(socket rear)&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;inverted&lt;br /&gt;(socket rear)&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;vertical, LED down&lt;br /&gt;(socket rear)&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Increase!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>forwards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>backwards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>positive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>negative</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default: %1 Hz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default: %1 &lt;html&gt;&amp;mu;&lt;/html&gt;s</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
