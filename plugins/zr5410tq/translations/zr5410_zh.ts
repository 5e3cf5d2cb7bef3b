<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>ZR5410FblV50App</name>
    <message>
        <source>Governor</source>
        <translation>调速器</translation>
    </message>
    <message>
        <source>Rescue, Banks</source>
        <translation>救援, 参数组</translation>
    </message>
    <message>
        <source>Beta</source>
        <translation>测试版</translation>
    </message>
    <message>
        <source>ZezeduzoRaverov</source>
        <translation>ZezeduzoRaverov</translation>
    </message>
    <message>
        <source>Control setup</source>
        <translation>控制设置</translation>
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
        <translation>调速器设置</translation>
    </message>
    <message>
        <source>Backup and Presets</source>
        <translation>备份与预设</translation>
    </message>
    <message>
        <source>Analyzation</source>
        <translation>分析</translation>
    </message>
    <message>
        <source>DEMO MODE</source>
        <translation>演示模式</translation>
    </message>
    <message>
        <source>Firmware update</source>
        <translation>固件更新</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>未知</translation>
    </message>
</context>
<context>
    <name>ZR5410FblV50GovernorView</name>
    <message>
        <source>Activate</source>
        <translation>启动</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation>调整</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>no signal</source>
        <translation>无信号</translation>
    </message>
    <message>
        <source>invalid</source>
        <translation>无效</translation>
    </message>
    <message>
        <source>rpm</source>
        <translation>转/分</translation>
    </message>
    <message>
        <source>Governor off</source>
        <translation>调速器关闭</translation>
    </message>
</context>
<context>
    <name>ZR5410FblV50GovernorWidget</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Governor Basic Setup</source>
        <translation>调速器基本设置</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Here you can enable and setup the internal speed governor.  For further information refer to the &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:ZR5410FblV5:Governor/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;WARNING: The motor may start to run at some setup steps!&lt;/span&gt; Remove the motor from the main gear when performing any setup task and always keep away from the rotating parts of the helicopter.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;在这里可以启用并设置内置的转速调速器。详细信息请参阅&lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:ZR5410FblV5:Governor/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;在线手册&lt;/span&gt;&lt;/a&gt;。&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;警告：某些设置步骤中电机可能会启动！&lt;/span&gt;进行任何设置时请将电机与主齿轮脱开，并始终远离直升机的旋转部件。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Governor Mode</source>
        <translation>调速器模式</translation>
    </message>
    <message>
        <source>off</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Electric Heli</source>
        <translation>电动直升机</translation>
    </message>
    <message>
        <source>Nitro / Gasser Heli</source>
        <translation>甲醇/汽油直升机</translation>
    </message>
    <message>
        <source>Sensor test</source>
        <translation>传感器测试</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>启动</translation>
    </message>
    <message>
        <source>Motor off/Idle position</source>
        <translation>电机关闭/怠速位置</translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation>调整</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Full throttle position</source>
        <translation>全油门位置</translation>
    </message>
    <message>
        <source>Transmitter test</source>
        <translation>遥控器测试</translation>
    </message>
    <message>
        <source>Signal divider</source>
        <translation>信号分频</translation>
    </message>
    <message>
        <source>Main gear ratio</source>
        <translation>主齿轮减速比</translation>
    </message>
    <message>
        <source>Softstart</source>
        <translation>软启动</translation>
    </message>
    <message>
        <source>Slow ramp up</source>
        <translation>慢速爬升</translation>
    </message>
    <message>
        <source>Fast ramp up</source>
        <translation>快速爬升</translation>
    </message>
    <message>
        <source>Bailout timeout</source>
        <translation>救机超时</translation>
    </message>
    <message>
        <source>Governor Parameters</source>
        <translation>调速器参数</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Here you can fine tune and optimize the performance of the internal speed governor. When bank switching is not used, the parameters of Bank 1 will always be used. For further information refer to the &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:ZR5410FblV5:GovParameters/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;在这里可以微调并优化内置调速器的性能。未使用参数组切换时，始终使用参数组 1 的参数。详细信息请参阅&lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:ZR5410FblV5:GovParameters/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;在线手册&lt;/span&gt;&lt;/a&gt;。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Bank 1</source>
        <translation>参数组 1</translation>
    </message>
    <message>
        <source>Collective feed forward</source>
        <translation>总距前馈</translation>
    </message>
    <message>
        <source>Cyclic feed forward</source>
        <translation>周期变距前馈</translation>
    </message>
    <message>
        <source>Throttle response</source>
        <translation>油门响应</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>增益</translation>
    </message>
    <message>
        <source>Bank 2</source>
        <translation>参数组 2</translation>
    </message>
    <message>
        <source>Bank 3</source>
        <translation>参数组 3</translation>
    </message>
</context>
<context>
    <name>ZR5410FblV50Overview</name>
    <message>
        <source>Powerup</source>
        <translation>上电</translation>
    </message>
    <message>
        <source>Sensor init</source>
        <translation>传感器初始化</translation>
    </message>
    <message>
        <source>Radio init</source>
        <translation>接收机初始化</translation>
    </message>
    <message>
        <source>System ready</source>
        <translation>系统就绪</translation>
    </message>
    <message>
        <source>Warning! Reset occured.</source>
        <translation>警告！发生了复位。</translation>
    </message>
    <message>
        <source>Error! Sensor failure.</source>
        <translation>错误！传感器故障。</translation>
    </message>
    <message>
        <source>Error! No radio signal.</source>
        <translation>错误！无遥控信号。</translation>
    </message>
    <message>
        <source>Flightmode/Bank 1</source>
        <translation>飞行模式/参数组 1</translation>
    </message>
    <message>
        <source>Flightmode/Bank 2</source>
        <translation>飞行模式/参数组 2</translation>
    </message>
    <message>
        <source>Flightmode/Bank 3</source>
        <translation>飞行模式/参数组 3</translation>
    </message>
    <message>
        <source>Loading data...%1%</source>
        <translation>正在加载数据...%1%</translation>
    </message>
    <message>
        <source>Update Mode</source>
        <translation>更新模式</translation>
    </message>
</context>
<context>
    <name>ZR5410FblV50OverviewWidget</name>
    <message>
        <source>zr5410Overview</source>
        <translation>ZR5410TQ 概览</translation>
    </message>
    <message>
        <source>Firmware update available!</source>
        <translation>有可用的固件更新！</translation>
    </message>
    <message>
        <source>There is a new firmware available for your device. It is recommended to update soon.</source>
        <translation>您的设备有新的固件可用。建议尽快更新。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Please wait, data transfer in progress.</source>
        <translation>请稍候，正在传输数据。</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>正在加载...</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>ZR5410TQ</source>
        <translation>ZR5410TQ</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>硬件</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>固件</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>功能</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>序列号</translation>
    </message>
    <message>
        <source>The gyro is disabled. Do not attempt to fly!</source>
        <translation>陀螺仪已关闭。请勿尝试飞行！</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Gyro:</source>
        <translation>陀螺仪：</translation>
    </message>
    <message>
        <source>off</source>
        <translation>关</translation>
    </message>
    <message>
        <source>Attitude:</source>
        <translation>姿态：</translation>
    </message>
    <message>
        <source>Control setup</source>
        <translation>控制设置</translation>
    </message>
    <message>
        <source>Basic heli setup</source>
        <translation>直升机基本设置</translation>
    </message>
    <message>
        <source>Governor setup</source>
        <translation>调速器设置</translation>
    </message>
    <message>
        <source>Parameter setup</source>
        <translation>参数设置</translation>
    </message>
    <message>
        <source>Backup and Presets</source>
        <translation>备份与预设</translation>
    </message>
    <message>
        <source>Analyze</source>
        <translation>分析</translation>
    </message>
    <message>
        <source>Firmware update</source>
        <translation>固件更新</translation>
    </message>
</context>
<context>
    <name>ZR5410FblV50ReceiverSetupWidget</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Function assignment</source>
        <translation>功能分配</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Here you can change the channel assignment for the optional functions.&lt;br/&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;1)&lt;/span&gt; Click &quot;Start&quot; to begin with the assignment procedure.&lt;br/&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;2)&lt;/span&gt; Move the switch/channel on your radio. ZR5410TQ will automatically detect the channel and skip to the next function assignment or exit.&lt;/p&gt;&lt;p&gt;For further information refer to the &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:ZR5410FblV5:FunctionAssignment/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;在这里可以更改可选功能的通道分配。&lt;br/&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;1)&lt;/span&gt; 点击“学习”开始分配。&lt;br/&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;2)&lt;/span&gt; 拨动遥控器上的开关/通道。ZR5410TQ 会自动识别该通道，然后进入下一个功能或结束。&lt;/p&gt;&lt;p&gt;详细信息请参阅&lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:ZR5410FblV5:FunctionAssignment/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;在线手册&lt;/span&gt;&lt;/a&gt;。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Teach</source>
        <translation>学习</translation>
    </message>
    <message>
        <source>Governor / AUX 2 out</source>
        <translation>调速器 / AUX 2 输出</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>跳过</translation>
    </message>
    <message>
        <source>ZezeduzoRaverov</source>
        <translation>ZezeduzoRaverov</translation>
    </message>
</context>
<context>
    <name>ZR5410FblV50ReceiverView</name>
    <message>
        <source>Move stick!</source>
        <translation>请拨动摇杆！</translation>
    </message>
</context>
<context>
    <name>ZR5410Fblv50AnalyzeView</name>
    <message>
        <source>ZR5410Fblv50AnalyzeView</source>
        <translation>ZR5410TQ 分析</translation>
    </message>
    <message>
        <source>Event Log</source>
        <translation>事件日志</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>Timestamp (ms)</source>
        <translation>时间戳 (ms)</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>事件</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>数据</translation>
    </message>
    <message>
        <source>Last Update: </source>
        <translation>最后更新： </translation>
    </message>
    <message>
        <source>Frequency spektrum</source>
        <translation>频谱</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>启动</translation>
    </message>
</context>
<context>
    <name>ZR5410Plugin</name>
    <message>
        <source>Configures the Vexaro ZR5410TQ flybarless controller with its integrated receiver.</source>
        <translation>配置带集成接收机的 Vexaro ZR5410TQ 无副翼控制器。</translation>
    </message>
</context>
<context>
    <name>ZR5410FblV50ParameterView</name>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>测试</translation>
    </message>
</context>
<context>
    <name>ZR5410FblV50ParametersWidget</name>
    <message>
        <source>Form</source>
        <translation>表单</translation>
    </message>
    <message>
        <source>Quick trim</source>
        <translation>快速微调</translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Level the swashplate and set the centre of the rudder servo here. You need these trims when the helicopter drifts in one direction in flight or the collective is offset. Adjust the artificial horizon when the helicopter does not level properly with ZezeduzoRaverov switched on in flight.&lt;/p&gt;
&lt;p&gt;For further information refer to the &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:ZR5410FblV5:Quicktrim/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;在此调平十字盘并设置尾舵机的中位。当直升机在飞行中向一个方向漂移或总距有偏移时需要这些微调。当开启 ZezeduzoRaverov 后直升机在飞行中不能正确改平时，请调整人工地平线。&lt;/p&gt;
&lt;p&gt;更多信息请参阅 &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:ZR5410FblV5:Quicktrim/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;在线手册&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Servos</source>
        <translation>舵机</translation>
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
        <translation>尾舵</translation>
    </message>
    <message>
        <source>Collective</source>
        <translation>总距</translation>
    </message>
    <message>
        <source>Artificial horizon</source>
        <translation>人工地平线</translation>
    </message>
    <message>
        <source>Roll axis</source>
        <translation>横滚轴</translation>
    </message>
    <message>
        <source>Pitch axis</source>
        <translation>俯仰轴</translation>
    </message>
    <message>
        <source>Bank 1 - Control style</source>
        <translation>参数组 1 - 操控风格</translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Adjust the rotation rates and the stick expo to your personal flying style. Without the bank switch feature the settings of bank 1 apply globally.&lt;/p&gt;
&lt;p&gt;For further information refer to the &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:ZR5410FblV5:ControlStyle/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;根据个人飞行风格调整旋转速率和摇杆指数。没有参数组切换功能时，参数组 1 的设置全局有效。&lt;/p&gt;
&lt;p&gt;更多信息请参阅 &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:ZR5410FblV5:ControlStyle/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;在线手册&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Advanced view</source>
        <translation>高级视图</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>速率</translation>
    </message>
    <message>
        <source>Expo</source>
        <translation>指数</translation>
    </message>
    <message>
        <source>Beginner</source>
        <translation>初学者</translation>
    </message>
    <message>
        <source>Sport</source>
        <translation>运动</translation>
    </message>
    <message>
        <source>Pro</source>
        <translation>专业</translation>
    </message>
    <message>
        <source>Extrem</source>
        <translation>极限</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>线性</translation>
    </message>
    <message>
        <source>Bank 1 - Parameters</source>
        <translation>参数组 1 - 参数</translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Flight parameters for fine tuning the control loop and the feel of the model. Without the bank switch feature the settings of bank 1 apply globally.&lt;/p&gt;
&lt;p&gt;For further information refer to the &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:ZR5410FblV5:Parametermenu/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;用于精细调整控制回路和模型手感的飞行参数。没有参数组切换功能时，参数组 1 的设置全局有效。&lt;/p&gt;
&lt;p&gt;更多信息请参阅 &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:ZR5410FblV5:Parametermenu/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;在线手册&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Speed flight stability</source>
        <translation>高速飞行稳定性</translation>
    </message>
    <message>
        <source>Rudder rate consistency</source>
        <translation>尾旋速率一致性</translation>
    </message>
    <message>
        <source>Stick deadzone</source>
        <translation>摇杆死区</translation>
    </message>
    <message>
        <source>Cyclic response</source>
        <translation>循环响应</translation>
    </message>
    <message>
        <source>Pitch boost</source>
        <translation>螺距增强</translation>
    </message>
    <message>
        <source>DoriVud</source>
        <translation>DoriVud</translation>
    </message>
    <message>
        <source>Cyclic</source>
        <translation>周期变距</translation>
    </message>
    <message>
        <source>Rotor rotation</source>
        <translation>旋翼旋转方向</translation>
    </message>
    <message>
        <source>counter clockwise</source>
        <translation>逆时针</translation>
    </message>
    <message>
        <source>clockwise</source>
        <translation>顺时针</translation>
    </message>
    <message>
        <source>Bank 1 - Attitude Control</source>
        <translation>参数组 1 - 姿态控制</translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Without bank switching the settings of bank 1 apply globally, and ZezeduzoRaverov is switched on by its own channel or by the gyro gain channel (combined mode). With bank switching the selected attitude mode is always on while the attitude gain is greater than 12.&lt;/p&gt;
&lt;p&gt;For further information refer to the &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:ZR5410FblV5:ZezeduzoRaverov/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;没有参数组切换时，参数组 1 的设置全局有效，ZezeduzoRaverov 由其专用通道或陀螺感度通道（组合模式）开启。使用参数组切换时，只要姿态感度大于 12，所选姿态模式始终开启。&lt;/p&gt;
&lt;p&gt;更多信息请参阅 &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:ZR5410FblV5:ZezeduzoRaverov/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;在线手册&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>ZezeduzoRaverov Mode</source>
        <translation>ZezeduzoRaverov 模式</translation>
    </message>
    <message>
        <source>off</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Angular mode</source>
        <translation>角度模式</translation>
    </message>
    <message>
        <source>Bail out rescue</source>
        <translation>救机</translation>
    </message>
    <message>
        <source>Bailout with collective</source>
        <translation>带总距救机</translation>
    </message>
    <message>
        <source>3D - Mode</source>
        <translation>3D 模式</translation>
    </message>
    <message>
        <source>3D with collective</source>
        <translation>带总距的 3D</translation>
    </message>
    <message>
        <source>Hover pitch</source>
        <translation>悬停螺距</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>测试</translation>
    </message>
    <message>
        <source>Rescue boost</source>
        <translation>救机增强</translation>
    </message>
    <message>
        <source>Pitch</source>
        <translation>螺距</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>Collective lock</source>
        <translation>总距锁定</translation>
    </message>
    <message>
        <source>Level before turn around</source>
        <translation>翻转前先改平</translation>
    </message>
    <message>
        <source>Don&apos;t level when upright</source>
        <translation>正飞时不改平</translation>
    </message>
    <message>
        <source>Maximum tilt in Angular mode</source>
        <translation>角度模式最大倾角</translation>
    </message>
    <message>
        <source>Bank 1 - Gains</source>
        <translation>参数组 1 - 增益</translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;With bank switching active you change between three banks (flight modes) in operation. The control-loop gains of bank 1 are set here; the gain dials of the device then have no effect, and the gyro gain is set here too, because the gyro channel toggles the banks.&lt;/p&gt;
&lt;p&gt;For further information refer to the &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:ZR5410FblV5:Gains/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;启用参数组切换后，可在飞行中在三个参数组（飞行模式）之间切换。参数组 1 的控制回路感度在此设置；此时设备上的感度旋钮不再起作用，陀螺感度也在此设置，因为陀螺通道用于切换参数组。&lt;/p&gt;
&lt;p&gt;更多信息请参阅 &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:ZR5410FblV5:Gains/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;在线手册&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Bank switching active</source>
        <translation>参数组切换已启用</translation>
    </message>
    <message>
        <source>Cyclic gain</source>
        <translation>周期变距增益</translation>
    </message>
    <message>
        <source>Cyclic feed forward</source>
        <translation>周期变距前馈</translation>
    </message>
    <message>
        <source>Tail gyro gain</source>
        <translation>尾陀螺增益</translation>
    </message>
    <message>
        <source>Tail gyro dynamic</source>
        <translation>尾陀螺动态</translation>
    </message>
    <message>
        <source>ZezeduzoRaverov gain</source>
        <translation>ZezeduzoRaverov 增益</translation>
    </message>
    <message>
        <source>Bank 2 - Control style</source>
        <translation>参数组 2 - 操控风格</translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Rotation rates and stick expo to fit your personal flying style, for bank 2. For further information refer to the &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:ZR5410FblV5:ControlStyle/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;适合个人飞行风格的旋转速率和摇杆指数，用于参数组 2。 更多信息请参阅 &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:ZR5410FblV5:ControlStyle/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;在线手册&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Bank 2 - Parameters</source>
        <translation>参数组 2 - 参数</translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Flight parameters for fine tuning the control loop and the feel of the model, for bank 2.&lt;/p&gt;
&lt;p&gt;For further information refer to the &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:ZR5410FblV5:Parametermenu/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;用于精细调整控制回路和模型手感的飞行参数，用于参数组 2。&lt;/p&gt;
&lt;p&gt;更多信息请参阅 &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:ZR5410FblV5:Parametermenu/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;在线手册&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Bank 2 - Attitude Control</source>
        <translation>参数组 2 - 姿态控制</translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;ZezeduzoRaverov parameters for bank 2. The selected attitude mode is always on as long as the bank is active and the attitude gain is greater than 12.&lt;/p&gt;
&lt;p&gt;For further information refer to the &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:ZR5410FblV5:ZezeduzoRaverov/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;参数组 2 的 ZezeduzoRaverov 参数。只要该参数组处于启用状态且姿态感度大于 12，所选姿态模式始终开启。&lt;/p&gt;
&lt;p&gt;更多信息请参阅 &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:ZR5410FblV5:ZezeduzoRaverov/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;在线手册&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Bank 2 - Gains</source>
        <translation>参数组 2 - 增益</translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;The control-loop gains for bank 2. For further information refer to the &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:ZR5410FblV5:Gains/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;参数组 2 的控制回路感度。 更多信息请参阅 &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:ZR5410FblV5:Gains/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;在线手册&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Bank 3 - Control style</source>
        <translation>参数组 3 - 操控风格</translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Rotation rates and stick expo to fit your personal flying style, for bank 3. For further information refer to the &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:ZR5410FblV5:ControlStyle/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;适合个人飞行风格的旋转速率和摇杆指数，用于参数组 3。 更多信息请参阅 &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:ZR5410FblV5:ControlStyle/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;在线手册&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Bank 3 - Parameters</source>
        <translation>参数组 3 - 参数</translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Flight parameters for fine tuning the control loop and the feel of the model, for bank 3.&lt;/p&gt;
&lt;p&gt;For further information refer to the &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:ZR5410FblV5:Parametermenu/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;用于精细调整控制回路和模型手感的飞行参数，用于参数组 3。&lt;/p&gt;
&lt;p&gt;更多信息请参阅 &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:ZR5410FblV5:Parametermenu/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;在线手册&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Bank 3 - Attitude Control</source>
        <translation>参数组 3 - 姿态控制</translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;ZezeduzoRaverov parameters for bank 3. The selected attitude mode is always on as long as the bank is active and the attitude gain is greater than 12.&lt;/p&gt;
&lt;p&gt;For further information refer to the &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:ZR5410FblV5:ZezeduzoRaverov/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;参数组 3 的 ZezeduzoRaverov 参数。只要该参数组处于启用状态且姿态感度大于 12，所选姿态模式始终开启。&lt;/p&gt;
&lt;p&gt;更多信息请参阅 &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:ZR5410FblV5:ZezeduzoRaverov/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;在线手册&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Bank 3 - Gains</source>
        <translation>参数组 3 - 增益</translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;The control-loop gains for bank 3. For further information refer to the &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:ZR5410FblV5:Gains/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;参数组 3 的控制回路感度。 更多信息请参阅 &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:ZR5410FblV5:Gains/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;在线手册&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
</TS>
