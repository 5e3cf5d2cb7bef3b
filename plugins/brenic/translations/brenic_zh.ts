<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>BrenicPlugin</name>
    <message>
        <source>Configures the flybarless controllers of the PELLAR VANTRO generation.</source>
        <translation>配置 PELLAR VANTRO 系列的无副翼控制器。</translation>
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
        <translation>定速</translation>
    </message>
    <message>
        <source>Rescue, Banks</source>
        <translation>救机，参数组</translation>
    </message>
    <message>
        <source>Telemetry</source>
        <translation>遥测</translation>
    </message>
    <message>
        <source>Beta</source>
        <translation>测试版</translation>
    </message>
</context>
<context>
    <name>Brenicv54App</name>
    <message>
        <source>Rescue, Bankswitch</source>
        <translation>救机，参数组切换</translation>
    </message>
    <message>
        <source>Telemetry</source>
        <translation>遥测</translation>
    </message>
    <message>
        <source>Tailmotor</source>
        <translation>尾电机</translation>
    </message>
    <message>
        <source>Beta</source>
        <translation>测试版</translation>
    </message>
    <message>
        <source>Control setup</source>
        <translation>遥控设置</translation>
    </message>
    <message>
        <source>Basic heli setup</source>
        <translation>直升机基本设置</translation>
    </message>
    <message>
        <source>Parameter setup</source>
        <translation>参数设置</translation>
    </message>
    <message>
        <source>Governor setup</source>
        <translation>定速设置</translation>
    </message>
    <message>
        <source>Backup and Presets</source>
        <translation>备份与预设</translation>
    </message>
    <message>
        <source>Analyzation</source>
        <translation>分析</translation>
    </message>
</context>
<context>
    <name>Brenicv54ReceiverSetupWidget</name>
    <message>
        <source>Form</source>
        <translation>表单</translation>
    </message>
    <message>
        <source>Receiver type setup</source>
        <translation>接收机类型设置</translation>
    </message>
    <message>
        <source>Signal input type</source>
        <translation>信号输入类型</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>扫描</translation>
    </message>
    <message>
        <source>Telemetry</source>
        <translation>遥测</translation>
    </message>
    <message>
        <source>FailSafe</source>
        <translation>失控保护</translation>
    </message>
    <message>
        <source>Function/receiver channels</source>
        <translation>功能/接收机通道</translation>
    </message>
    <message>
        <source>Collective</source>
        <translation>螺距</translation>
    </message>
    <message>
        <source>Aileron</source>
        <translation>副翼</translation>
    </message>
    <message>
        <source>Elevator</source>
        <translation>升降</translation>
    </message>
    <message>
        <source>Rudder</source>
        <translation>方向</translation>
    </message>
    <message>
        <source>Gyro</source>
        <translation>陀螺</translation>
    </message>
    <message>
        <source>Throttle</source>
        <translation>油门</translation>
    </message>
    <message>
        <source>Aux</source>
        <translation>辅助</translation>
    </message>
    <message>
        <source>Governor</source>
        <translation>定速器</translation>
    </message>
    <message>
        <source>Rescue</source>
        <translation>救机</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;span style=&quot; font-size:13pt;&quot;&gt;PELLAR VANTRO works with almost any radio system on the market: with several digital signal protocols as well as with conventional PPM signals.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:13pt;&quot;&gt;&lt;b&gt;1.&lt;/b&gt; When the receiver is connected and working, click &lt;b&gt;Scan&lt;/b&gt; to start the detection.&lt;br/&gt;&lt;b&gt;2.&lt;/b&gt; Then keep the default function order or assign the channels to the control functions.&lt;br/&gt;&lt;b&gt;3.&lt;/b&gt; Set up the telemetry system (if available).&lt;br/&gt;&lt;b&gt;4.&lt;/b&gt; Set the failsafe position.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:13pt;&quot;&gt;More in the &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:BrenicFblV52:ReceiverType/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/span&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;span style=&quot; font-size:13pt;&quot;&gt;PELLAR VANTRO 几乎适用于市面上所有的遥控系统：既支持多种数字信号协议，也支持传统的 PPM 信号。&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:13pt;&quot;&gt;&lt;b&gt;1.&lt;/b&gt; 接收机连接好并正常工作后，点击&lt;b&gt;扫描&lt;/b&gt;开始检测。&lt;br/&gt;&lt;b&gt;2.&lt;/b&gt; 然后保留默认的功能顺序，或将通道分配给各控制功能。&lt;br/&gt;&lt;b&gt;3.&lt;/b&gt; 设置遥测系统（如果有）。&lt;br/&gt;&lt;b&gt;4.&lt;/b&gt; 设置失控保护位置。&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:13pt;&quot;&gt;更多信息见&lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:BrenicFblV52:ReceiverType/zh?setlang=zh&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;在线手册&lt;/span&gt;&lt;/a&gt;。&lt;/span&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Scan successful!&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Do you want to teach the control functions now or load the default function assignment as shown below?&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;扫描成功！&lt;/b&gt;&lt;/p&gt;&lt;p&gt;要现在学习各控制功能，还是加载下方所示的默认功能分配？&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Teach</source>
        <translation>学习</translation>
    </message>
    <message>
        <source>Use default</source>
        <translation>使用默认</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Function assignment&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Move the matching stick for each control function. PELLAR VANTRO detects the movement and goes on to the next item. Some functions can be skipped.&lt;/p&gt;&lt;p&gt;NOTE: Move the stick on the radio one channel at a time, otherwise the channel detection fails.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;功能分配&lt;/b&gt;&lt;/p&gt;&lt;p&gt;为每个控制功能拨动对应的摇杆。PELLAR VANTRO 会检测到动作并转到下一项。部分功能可以跳过。&lt;/p&gt;&lt;p&gt;注意：遥控器上每次只能拨动一个通道，否则通道检测会失败。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Current function assignment</source>
        <translation>当前功能分配</translation>
    </message>
    <message>
        <source>Aux (CH6)</source>
        <translation>辅助 (CH6)</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>跳过</translation>
    </message>
    <message>
        <source>ZezeduzoRaverov</source>
        <translation>ZezeduzoRaverov</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Telemetry input&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Please set up the telemetry system and push &lt;b&gt;Done&lt;/b&gt; when finished.&lt;/p&gt;&lt;p&gt;&lt;b&gt;NOTE:&lt;/b&gt; The telemetry input line must be connected to port AIL/CH5, the ESC control line at ELE/DI1!&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;遥测输入&lt;/b&gt;&lt;/p&gt;&lt;p&gt;请设置遥测系统，完成后按&lt;b&gt;完成&lt;/b&gt;。&lt;/p&gt;&lt;p&gt;&lt;b&gt;注意：&lt;/b&gt;遥测输入线必须接在 AIL/CH5 端口，电调控制线接在 ELE/DI1！&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>ESC type</source>
        <translation>电调类型</translation>
    </message>
    <message>
        <source>no telemetry or rpm signal</source>
        <translation>无遥测或转速信号</translation>
    </message>
    <message>
        <source>Capacity correction</source>
        <translation>容量校正</translation>
    </message>
    <message>
        <source>Teach throttle failsafe position now?</source>
        <translation>现在学习油门失控保护位置？</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;WARNING!&lt;/b&gt; The throttle output becomes active while the failsafe position is taught. On electric helicopters remove the motor from the main gear and keep out of reach of the motor, as it may start to run.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;警告！&lt;/b&gt;教入失控保护位置时油门输出会被激活。电动直升机请将电机从主齿轮上取下，并远离电机，因为它可能会启动。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Proceed</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Set Throttle Failsafe position&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Move the throttle to the full stop position. This setting cuts the throttle for safety, for example when the receiver signal is interrupted in flight. The throttle is also set to this position at power up. When the throttle is set higher on the radio, it is locked for safety.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;设置油门失控保护位置&lt;/b&gt;&lt;/p&gt;&lt;p&gt;将油门移到完全停止的位置。此设置出于安全会切断油门，例如飞行中接收机信号中断时。上电时油门也会设到此位置。遥控器上的油门较高时，油门会出于安全被锁定。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Throttle failsafe</source>
        <translation>油门失控保护</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>设置</translation>
    </message>
</context>
<context>
    <name>Brenicv54ReceiverView</name>
    <message>
        <source>Move stick!</source>
        <translation>请拨动摇杆！</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>n.A.</source>
        <translation>无</translation>
    </message>
    <message>
        <source>No RX</source>
        <translation>无接收机</translation>
    </message>
</context>
<context>
    <name>Brenicv56App</name>
    <message>
        <source>Rescue, Bankswitch</source>
        <translation>救机，参数组切换</translation>
    </message>
    <message>
        <source>Telemetry</source>
        <translation>遥测</translation>
    </message>
    <message>
        <source>Tailmotor</source>
        <translation>尾电机</translation>
    </message>
    <message>
        <source>Beta</source>
        <translation>测试版</translation>
    </message>
    <message>
        <source>Control setup</source>
        <translation>遥控设置</translation>
    </message>
    <message>
        <source>Basic heli setup</source>
        <translation>直升机基本设置</translation>
    </message>
    <message>
        <source>Parameter setup</source>
        <translation>参数设置</translation>
    </message>
    <message>
        <source>Governor setup</source>
        <translation>定速设置</translation>
    </message>
    <message>
        <source>Backup and Presets</source>
        <translation>备份与预设</translation>
    </message>
    <message>
        <source>Analyzation</source>
        <translation>分析</translation>
    </message>
</context>
<context>
    <name>Brenicv56ReceiverSetupWidget</name>
    <message>
        <source>Form</source>
        <translation>表单</translation>
    </message>
    <message>
        <source>Receiver type setup</source>
        <translation>接收机类型设置</translation>
    </message>
    <message>
        <source>Signal input</source>
        <translation>信号输入</translation>
    </message>
    <message>
        <source>Receiver</source>
        <translation>接收机</translation>
    </message>
    <message>
        <source>Telemetry</source>
        <translation>遥测</translation>
    </message>
    <message>
        <source>Signal output</source>
        <translation>信号输出</translation>
    </message>
    <message>
        <source>Function/receiver channels</source>
        <translation>功能/接收机通道</translation>
    </message>
    <message>
        <source>Collective</source>
        <translation>螺距</translation>
    </message>
    <message>
        <source>Aileron</source>
        <translation>副翼</translation>
    </message>
    <message>
        <source>Elevator</source>
        <translation>升降</translation>
    </message>
    <message>
        <source>Rudder</source>
        <translation>方向</translation>
    </message>
    <message>
        <source>Gyro</source>
        <translation>陀螺</translation>
    </message>
    <message>
        <source>Throttle</source>
        <translation>油门</translation>
    </message>
    <message>
        <source>Aux</source>
        <translation>辅助</translation>
    </message>
    <message>
        <source>Governor</source>
        <translation>定速器</translation>
    </message>
    <message>
        <source>Rescue</source>
        <translation>救机</translation>
    </message>
    <message>
        <source>FailSafe</source>
        <translation>失控保护</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;span style=&quot; font-size:13pt;&quot;&gt;PELLAR VANTRO works with almost any radio system on the market: with several digital signal protocols as well as with conventional PPM signals.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:13pt;&quot;&gt;&lt;b&gt;1.&lt;/b&gt; When the receiver is connected and working, click &lt;b&gt;Scan&lt;/b&gt; to start the detection.&lt;br/&gt;&lt;b&gt;2.&lt;/b&gt; Then keep the default function order or assign the channels to the control functions.&lt;br/&gt;&lt;b&gt;3.&lt;/b&gt; Set up the telemetry system (if available).&lt;br/&gt;&lt;b&gt;4.&lt;/b&gt; Set the failsafe position.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:13pt;&quot;&gt;More in the &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:BrenicFblV52:ReceiverType/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/span&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;span style=&quot; font-size:13pt;&quot;&gt;PELLAR VANTRO 几乎适用于市面上所有的遥控系统：既支持多种数字信号协议，也支持传统的 PPM 信号。&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:13pt;&quot;&gt;&lt;b&gt;1.&lt;/b&gt; 接收机连接好并正常工作后，点击&lt;b&gt;扫描&lt;/b&gt;开始检测。&lt;br/&gt;&lt;b&gt;2.&lt;/b&gt; 然后保留默认的功能顺序，或将通道分配给各控制功能。&lt;br/&gt;&lt;b&gt;3.&lt;/b&gt; 设置遥测系统（如果有）。&lt;br/&gt;&lt;b&gt;4.&lt;/b&gt; 设置失控保护位置。&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:13pt;&quot;&gt;更多信息见&lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:BrenicFblV52:ReceiverType/zh?setlang=zh&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;在线手册&lt;/span&gt;&lt;/a&gt;。&lt;/span&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Scan successful!&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Do you want to teach the control functions now or load the default function assignment as shown below?&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;扫描成功！&lt;/b&gt;&lt;/p&gt;&lt;p&gt;要现在学习各控制功能，还是加载下方所示的默认功能分配？&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Teach</source>
        <translation>学习</translation>
    </message>
    <message>
        <source>Use default</source>
        <translation>使用默认</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Function assignment&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Move the matching stick for each control function. PELLAR VANTRO detects the movement and goes on to the next item. Some functions can be skipped.&lt;/p&gt;&lt;p&gt;NOTE: Move the stick on the radio one channel at a time, otherwise the channel detection fails.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;功能分配&lt;/b&gt;&lt;/p&gt;&lt;p&gt;为每个控制功能拨动对应的摇杆。PELLAR VANTRO 会检测到动作并转到下一项。部分功能可以跳过。&lt;/p&gt;&lt;p&gt;注意：遥控器上每次只能拨动一个通道，否则通道检测会失败。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Current function assignment</source>
        <translation>当前功能分配</translation>
    </message>
    <message>
        <source>Aux (CH6)</source>
        <translation>辅助 (CH6)</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>跳过</translation>
    </message>
    <message>
        <source>ZezeduzoRaverov</source>
        <translation>ZezeduzoRaverov</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Telemetry output&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Telemetry output can be enabled on the SYS line when the receiver has an additional telemetry input signal. Push &lt;b&gt;Done&lt;/b&gt; when finished.&lt;/p&gt;&lt;p&gt;NOTE: Telemetry output works only in normal operation mode. Communication with the configuration program is possible during power-up, or while the menu is opened on the device by its button.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;遥测输出&lt;/b&gt;&lt;/p&gt;&lt;p&gt;当接收机有额外的遥测输入信号时，可以在 SYS 线上启用遥测输出。完成后请按&lt;b&gt;完成&lt;/b&gt;。&lt;/p&gt;&lt;p&gt;注意：遥测输出只在正常工作模式下有效。上电期间，或用设备按键打开菜单时，可以与配置程序通信。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Telemetry output (SYS)</source>
        <translation>遥测输出（SYS）</translation>
    </message>
    <message>
        <source>no telemetry</source>
        <translation>无遥测</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Telemetry input&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Please set up the telemetry system and push &lt;b&gt;Done&lt;/b&gt; when finished.&lt;/p&gt;&lt;p&gt;&lt;b&gt;NOTE:&lt;/b&gt; The telemetry input line goes to port AIL/CH5, the ESC control line to ELE/DI1!&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;遥测输入&lt;/b&gt;&lt;/p&gt;&lt;p&gt;请设置遥测系统，完成后按&lt;b&gt;完成&lt;/b&gt;。&lt;/p&gt;&lt;p&gt;&lt;b&gt;注意：&lt;/b&gt;遥测输入线接 AIL/CH5 端口，电调控制线接 ELE/DI1！&lt;/p&gt;</translation>
    </message>
    <message>
        <source>ESC type</source>
        <translation>电调类型</translation>
    </message>
    <message>
        <source>no telemetry or rpm signal</source>
        <translation>无遥测或转速信号</translation>
    </message>
    <message>
        <source>Capacity correction</source>
        <translation>容量校正</translation>
    </message>
    <message>
        <source>Throttle failsafe</source>
        <translation>油门失控保护</translation>
    </message>
    <message>
        <source>Teach throttle failsafe position now?</source>
        <translation>现在学习油门失控保护位置？</translation>
    </message>
    <message>
        <source>Proceed</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;WARNING!&lt;/b&gt; The throttle output becomes active while the failsafe position is taught. On electric helicopters remove the motor from the main gear and keep out of reach of the motor, as it may start to run.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;警告！&lt;/b&gt;教入失控保护位置时油门输出会被激活。电动直升机请将电机从主齿轮上取下，并远离电机，因为它可能会启动。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Set Throttle Failsafe position&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Move the throttle to the full stop position. This setting cuts the throttle for safety, for example when the receiver signal is interrupted in flight. The throttle is also set to this position at power up. When the throttle is set higher on the radio, it is locked for safety.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;设置油门失控保护位置&lt;/b&gt;&lt;/p&gt;&lt;p&gt;将油门移到完全停止的位置。此设置出于安全会切断油门，例如飞行中接收机信号中断时。上电时油门也会设到此位置。遥控器上的油门较高时，油门会出于安全被锁定。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>设置</translation>
    </message>
</context>
<context>
    <name>Brenicv56ReceiverView</name>
    <message>
        <source>Move stick!</source>
        <translation>请拨动摇杆！</translation>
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
        <translation>救机，参数组切换</translation>
    </message>
    <message>
        <source>Telemetry</source>
        <translation>遥测</translation>
    </message>
    <message>
        <source>Tailmotor</source>
        <translation>尾电机</translation>
    </message>
    <message>
        <source>Beta</source>
        <translation>测试版</translation>
    </message>
    <message>
        <source>Control setup</source>
        <translation>遥控设置</translation>
    </message>
    <message>
        <source>Basic heli setup</source>
        <translation>直升机基本设置</translation>
    </message>
    <message>
        <source>Parameter setup</source>
        <translation>参数设置</translation>
    </message>
    <message>
        <source>Governor setup</source>
        <translation>定速设置</translation>
    </message>
    <message>
        <source>Backup and Presets</source>
        <translation>备份与预设</translation>
    </message>
    <message>
        <source>Analyzation</source>
        <translation>分析</translation>
    </message>
</context>
<context>
    <name>Brenicv57ReceiverSetupWidget</name>
    <message>
        <source>Form</source>
        <translation>表单</translation>
    </message>
    <message>
        <source>Receiver type setup</source>
        <translation>接收机类型设置</translation>
    </message>
    <message>
        <source>Receiver</source>
        <translation>接收机</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>扫描</translation>
    </message>
    <message>
        <source>IO2 port</source>
        <translation>IO2 端口</translation>
    </message>
    <message>
        <source>Telemetry devices</source>
        <translation>遥测设备</translation>
    </message>
    <message>
        <source>SYS port</source>
        <translation>SYS 端口</translation>
    </message>
    <message>
        <source>Function/receiver channels</source>
        <translation>功能/接收机通道</translation>
    </message>
    <message>
        <source>Collective</source>
        <translation>螺距</translation>
    </message>
    <message>
        <source>Aileron</source>
        <translation>副翼</translation>
    </message>
    <message>
        <source>Elevator</source>
        <translation>升降</translation>
    </message>
    <message>
        <source>Rudder</source>
        <translation>方向</translation>
    </message>
    <message>
        <source>Gyro</source>
        <translation>陀螺</translation>
    </message>
    <message>
        <source>Throttle</source>
        <translation>油门</translation>
    </message>
    <message>
        <source>Aux</source>
        <translation>辅助</translation>
    </message>
    <message>
        <source>Governor</source>
        <translation>定速器</translation>
    </message>
    <message>
        <source>Rescue</source>
        <translation>救机</translation>
    </message>
    <message>
        <source>FailSafe</source>
        <translation>失控保护</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;span style=&quot; font-size:13pt;&quot;&gt;PELLAR VANTRO works with almost any radio system on the market: with several digital signal protocols as well as with conventional PPM signals.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:13pt;&quot;&gt;&lt;b&gt;1.&lt;/b&gt; When the receiver is connected and working, click &lt;b&gt;Scan&lt;/b&gt; to start the detection.&lt;br/&gt;&lt;b&gt;2.&lt;/b&gt; Then keep the default function order or assign the channels to the control functions.&lt;br/&gt;&lt;b&gt;3.&lt;/b&gt; Set up the telemetry system (if available).&lt;br/&gt;&lt;b&gt;4.&lt;/b&gt; Set the failsafe position.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:13pt;&quot;&gt;More in the &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:BrenicFblV52:ReceiverType/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/span&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;span style=&quot; font-size:13pt;&quot;&gt;PELLAR VANTRO 几乎适用于市面上所有的遥控系统：既支持多种数字信号协议，也支持传统的 PPM 信号。&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:13pt;&quot;&gt;&lt;b&gt;1.&lt;/b&gt; 接收机连接好并正常工作后，点击&lt;b&gt;扫描&lt;/b&gt;开始检测。&lt;br/&gt;&lt;b&gt;2.&lt;/b&gt; 然后保留默认的功能顺序，或将通道分配给各控制功能。&lt;br/&gt;&lt;b&gt;3.&lt;/b&gt; 设置遥测系统（如果有）。&lt;br/&gt;&lt;b&gt;4.&lt;/b&gt; 设置失控保护位置。&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:13pt;&quot;&gt;更多信息见&lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:BrenicFblV52:ReceiverType/zh?setlang=zh&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;在线手册&lt;/span&gt;&lt;/a&gt;。&lt;/span&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Scan successful!&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Do you want to teach the control functions now or load the default function assignment as shown below?&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;扫描成功！&lt;/b&gt;&lt;/p&gt;&lt;p&gt;要现在学习各控制功能，还是加载下方所示的默认功能分配？&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Teach</source>
        <translation>学习</translation>
    </message>
    <message>
        <source>Use default</source>
        <translation>使用默认</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Function assignment&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Move the matching stick for each control function. PELLAR VANTRO detects the movement and goes on to the next item. Some functions can be skipped.&lt;/p&gt;&lt;p&gt;NOTE: Move the stick on the radio one channel at a time, otherwise the channel detection fails.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;功能分配&lt;/b&gt;&lt;/p&gt;&lt;p&gt;为每个控制功能拨动对应的摇杆。PELLAR VANTRO 会检测到动作并转到下一项。部分功能可以跳过。&lt;/p&gt;&lt;p&gt;注意：遥控器上每次只能拨动一个通道，否则通道检测会失败。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Current function assignment</source>
        <translation>当前功能分配</translation>
    </message>
    <message>
        <source>Aux (CH6)</source>
        <translation>辅助 (CH6)</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>跳过</translation>
    </message>
    <message>
        <source>ZezeduzoRaverov</source>
        <translation>ZezeduzoRaverov</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;SYS Port&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Telemetry data can be enabled on the SYS port for devices with bidirectional telemetry. Push &lt;b&gt;Done&lt;/b&gt; when finished.&lt;/p&gt;&lt;p&gt;NOTE: The SYS port serves USB or Bluetooth communication only when PELLAR VANTRO powers up without the telemetry device connected!&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;SYS 端口&lt;/b&gt;&lt;/p&gt;&lt;p&gt;对于支持双向遥测的设备，可以在 SYS 端口上启用遥测数据。完成后请按&lt;b&gt;完成&lt;/b&gt;。&lt;/p&gt;&lt;p&gt;注意：只有当 PELLAR VANTRO 上电时未连接遥测设备，SYS 端口才可用于 USB 或蓝牙通信！&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>设备</translation>
    </message>
    <message>
        <source>Standard SYS Com</source>
        <translation>标准 SYS 通信</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Telemetry input (IO2 Port)&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Please set up the telemetry system and push &lt;b&gt;Done&lt;/b&gt; when finished. If the shown capacity does not match the current draw, adjust the value below.&lt;/p&gt;&lt;p&gt;&lt;b&gt;NOTE:&lt;/b&gt; The telemetry input line goes to port AIL/IO2, the ESC control line to ELE/IO1!&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;遥测输入（IO2 端口）&lt;/b&gt;&lt;/p&gt;&lt;p&gt;请设置遥测系统，完成后按&lt;b&gt;完成&lt;/b&gt;。如果显示的容量与实际消耗不符，请调整下面的数值。&lt;/p&gt;&lt;p&gt;&lt;b&gt;注意：&lt;/b&gt;遥测输入线接 AIL/IO2 端口，电调控制线接 ELE/IO1！&lt;/p&gt;</translation>
    </message>
    <message>
        <source>ESC type</source>
        <translation>电调类型</translation>
    </message>
    <message>
        <source>no input</source>
        <translation>无输入</translation>
    </message>
    <message>
        <source>Capacity correction</source>
        <translation>容量校正</translation>
    </message>
    <message>
        <source>Throttle failsafe</source>
        <translation>油门失控保护</translation>
    </message>
    <message>
        <source>Teach throttle failsafe position now?</source>
        <translation>现在学习油门失控保护位置？</translation>
    </message>
    <message>
        <source>Proceed</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;WARNING!&lt;/b&gt; The throttle output becomes active while the failsafe position is taught. On electric helicopters remove the motor from the main gear and keep out of reach of the motor, as it may start to run.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;警告！&lt;/b&gt;教入失控保护位置时油门输出会被激活。电动直升机请将电机从主齿轮上取下，并远离电机，因为它可能会启动。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Set Throttle Failsafe position&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Move the throttle to the full stop position. This setting cuts the throttle for safety, for example when the receiver signal is interrupted in flight. The throttle is also set to this position at power up. When the throttle is set higher on the radio, it is locked for safety.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;设置油门失控保护位置&lt;/b&gt;&lt;/p&gt;&lt;p&gt;将油门移到完全停止的位置。此设置出于安全会切断油门，例如飞行中接收机信号中断时。上电时油门也会设到此位置。遥控器上的油门较高时，油门会出于安全被锁定。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>设置</translation>
    </message>
</context>
<context>
    <name>Brenicv57ReceiverView</name>
    <message>
        <source>Move stick!</source>
        <translation>请拨动摇杆！</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
</context>
</TS>
