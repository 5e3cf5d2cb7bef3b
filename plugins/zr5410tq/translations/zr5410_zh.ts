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
        <translation>救机，参数组</translation>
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
        <translation>表单</translation>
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
        <translation>遥控初始化</translation>
    </message>
    <message>
        <source>System ready</source>
        <translation>系统就绪</translation>
    </message>
    <message>
        <source>Warning! Reset occured.</source>
        <translation>警告！设备发生了复位。</translation>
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
        <translation>陀螺仪已关闭。切勿尝试飞行！</translation>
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
        <translation>遥控设置</translation>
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
<context>
    <name>ZR5410FblV50ReceiverSetupWidget</name>
    <message>
        <source>Form</source>
        <translation>表单</translation>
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
    <name>ZR5410FblV50Wizard</name>
    <message>
        <source>&lt;html&gt;horizontal&lt;br /&gt;(socket front)&lt;/html&gt;</source>
        <translation>&lt;html&gt;水平&lt;br /&gt;（插座朝前）&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;vertical,btn. up&lt;br /&gt;(socket front)&lt;/html&gt;</source>
        <translation>&lt;html&gt;竖直，按键朝上&lt;br /&gt;（插座朝前）&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;inverted&lt;br /&gt;(socket front)&lt;/html&gt;</source>
        <translation>&lt;html&gt;倒置&lt;br /&gt;（插座朝前）&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;vertical,btn. down&lt;br /&gt;(socket front)&lt;/html&gt;</source>
        <translation>&lt;html&gt;竖直，按键朝下&lt;br /&gt;（插座朝前）&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;horizontal&lt;br /&gt;(socket rear)&lt;/html&gt;</source>
        <translation>&lt;html&gt;水平&lt;br /&gt;（插座朝后）&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;vertical,btn. up&lt;br /&gt;(socket rear)&lt;/html&gt;</source>
        <translation>&lt;html&gt;竖直，按键朝上&lt;br /&gt;（插座朝后）&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;inverted&lt;br /&gt;(socket rear)&lt;/html&gt;</source>
        <translation>&lt;html&gt;倒置&lt;br /&gt;（插座朝后）&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;vertical,btn. down&lt;br /&gt;(socket rear)&lt;/html&gt;</source>
        <translation>&lt;html&gt;竖直，按键朝下&lt;br /&gt;（插座朝后）&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Increase!</source>
        <translation>增大！</translation>
    </message>
    <message>
        <source>right</source>
        <translation>右</translation>
    </message>
    <message>
        <source>left</source>
        <translation>左</translation>
    </message>
    <message>
        <source>forwards</source>
        <translation>前</translation>
    </message>
    <message>
        <source>backwards</source>
        <translation>后</translation>
    </message>
    <message>
        <source>positive</source>
        <translation>正</translation>
    </message>
    <message>
        <source>negative</source>
        <translation>负</translation>
    </message>
    <message>
        <source>Default: %1 Hz</source>
        <translation>默认：%1 Hz</translation>
    </message>
    <message>
        <source>Default: %1 &lt;html&gt;&amp;mu;&lt;/html&gt;s</source>
        <translation>默认：%1 &lt;html&gt;&amp;mu;&lt;/html&gt;s</translation>
    </message>
</context>
<context>
    <name>ZR5410FblV50WizardWidget</name>
    <message>
        <source>Setup Point  </source>
        <translation>设置项  </translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Device orientation</source>
        <translation>设备安装方向</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>方向</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Swashplate servo update rate</source>
        <translation>斜盘舵机刷新率</translation>
    </message>
    <message>
        <source>50 Hz (old analog servo)</source>
        <translation>50 Hz（旧式模拟舵机）</translation>
    </message>
    <message>
        <source>65 Hz (analog servo)</source>
        <translation>65 Hz（模拟舵机）</translation>
    </message>
    <message>
        <source>120 Hz (digital servo)</source>
        <translation>120 Hz（数字舵机）</translation>
    </message>
    <message>
        <source>165 Hz (high quality servo)</source>
        <translation>165 Hz（高品质舵机）</translation>
    </message>
    <message>
        <source>200 Hz (high speed servo)</source>
        <translation>200 Hz（高速舵机）</translation>
    </message>
    <message>
        <source>333 Hz (top end servo)</source>
        <translation>333 Hz（顶级舵机）</translation>
    </message>
    <message>
        <source>Default: 50 Hz</source>
        <translation>默认：50 Hz</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>Rudder servo center pulse width</source>
        <translation>尾舵机中位脉宽</translation>
    </message>
    <message>
        <source>1520 µs (Normal servo)</source>
        <translation>1520 µs（普通舵机）</translation>
    </message>
    <message>
        <source>760 µs (special gyro servo)</source>
        <translation>760 µs（专用陀螺舵机）</translation>
    </message>
    <message>
        <source>960 µs (Logictec gyro servo)</source>
        <translation>960 µs（Logictec 陀螺舵机）</translation>
    </message>
    <message>
        <source>Default: 1520 µs</source>
        <translation>默认：1520 µs</translation>
    </message>
    <message>
        <source>D</source>
        <translation>D</translation>
    </message>
    <message>
        <source>Rudder servo update rate</source>
        <translation>尾舵机刷新率</translation>
    </message>
    <message>
        <source>50 Hz (analog servo)</source>
        <translation>50 Hz（模拟舵机）</translation>
    </message>
    <message>
        <source>120Hz (low quality digital servo)</source>
        <translation>120Hz（低端数字舵机）</translation>
    </message>
    <message>
        <source>165 Hz (slow digital servo)</source>
        <translation>165 Hz（慢速数字舵机）</translation>
    </message>
    <message>
        <source>200 Hz (high quality servo)</source>
        <translation>200 Hz（高品质舵机）</translation>
    </message>
    <message>
        <source>333 Hz (high speed gyro servo)</source>
        <translation>333 Hz（高速陀螺舵机）</translation>
    </message>
    <message>
        <source>560 Hz (760µs pulse servo only)</source>
        <translation>560 Hz（仅限 760µs 脉宽舵机）</translation>
    </message>
    <message>
        <source>E &amp; F</source>
        <translation>E &amp; F</translation>
    </message>
    <message>
        <source>Rudder servo and gyro adjustment</source>
        <translation>尾舵机与陀螺仪调整</translation>
    </message>
    <message>
        <source>left</source>
        <translation>左</translation>
    </message>
    <message>
        <source>right</source>
        <translation>右</translation>
    </message>
    <message>
        <source>Rudder direction</source>
        <translation>尾舵方向</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>正常</translation>
    </message>
    <message>
        <source>inverted</source>
        <translation>反向</translation>
    </message>
    <message>
        <source>Servo throw</source>
        <translation>舵机行程</translation>
    </message>
    <message>
        <source>Center position</source>
        <translation>中立位置</translation>
    </message>
    <message>
        <source>G</source>
        <translation>G</translation>
    </message>
    <message>
        <source>Swashplate type and mixing</source>
        <translation>斜盘类型与混控</translation>
    </message>
    <message>
        <source>no Mixing (mCCPM)</source>
        <translation>无混控（mCCPM）</translation>
    </message>
    <message>
        <source>90 deg (3 or 4 servos)</source>
        <translation>90 度（3 或 4 个舵机）</translation>
    </message>
    <message>
        <source>120 deg (mostly used)</source>
        <translation>120 度（最常用）</translation>
    </message>
    <message>
        <source>135/140 deg</source>
        <translation>135/140 度</translation>
    </message>
    <message>
        <source>Virtual phasing</source>
        <translation>虚拟相位</translation>
    </message>
    <message>
        <source>Swash mixing (eCCPM)</source>
        <translation>斜盘混控 (eCCPM)</translation>
    </message>
    <message>
        <source>On</source>
        <translation>开</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>关</translation>
    </message>
    <message>
        <source>Servo CH1</source>
        <translation>舵机 CH1</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>角度</translation>
    </message>
    <message>
        <source>Ratio</source>
        <translation>比例</translation>
    </message>
    <message>
        <source>Servo CH2</source>
        <translation>舵机 CH2</translation>
    </message>
    <message>
        <source>Servo CH3</source>
        <translation>舵机 CH3</translation>
    </message>
    <message>
        <source>H</source>
        <translation>H</translation>
    </message>
    <message>
        <source>Swashplate servo center position</source>
        <translation>斜盘舵机中位</translation>
    </message>
    <message>
        <source>Servo CH1 (Elevator)</source>
        <translation>舵机 CH1（升降）</translation>
    </message>
    <message>
        <source>Servo CH2 (Aileron left)</source>
        <translation>舵机 CH2（左副翼）</translation>
    </message>
    <message>
        <source>Servo CH3 (Aileron right)</source>
        <translation>舵机 CH3（右副翼）</translation>
    </message>
    <message>
        <source>I</source>
        <translation>I</translation>
    </message>
    <message>
        <source>Swashplate servo directions</source>
        <translation>斜盘舵机方向</translation>
    </message>
    <message>
        <source>J</source>
        <translation>J</translation>
    </message>
    <message>
        <source>Swashplate servo throw (cyclic pitch ratio)</source>
        <translation>斜盘舵机行程（循环螺距比）</translation>
    </message>
    <message>
        <source>neutral</source>
        <translation>中立</translation>
    </message>
    <message>
        <source>measure</source>
        <translation>测量</translation>
    </message>
    <message>
        <source>K</source>
        <translation>K</translation>
    </message>
    <message>
        <source>Collective pitch adjustment</source>
        <translation>总距调整</translation>
    </message>
    <message>
        <source>Maximum collective pitch</source>
        <translation>最大总距</translation>
    </message>
    <message>
        <source>positive</source>
        <translation>正</translation>
    </message>
    <message>
        <source>Pitch direction</source>
        <translation>螺距方向</translation>
    </message>
    <message>
        <source>negative</source>
        <translation>负</translation>
    </message>
    <message>
        <source>L</source>
        <translation>L</translation>
    </message>
    <message>
        <source>Cyclic limit adjustment</source>
        <translation>循环限位调整</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>Cyclic control directions</source>
        <translation>周期变距方向</translation>
    </message>
    <message>
        <source>Aileron axis</source>
        <translation>横滚轴</translation>
    </message>
    <message>
        <source>Elevator axis</source>
        <translation>俯仰轴</translation>
    </message>
    <message>
        <source>backwards</source>
        <translation>后</translation>
    </message>
    <message>
        <source>forwards</source>
        <translation>前</translation>
    </message>
    <message>
        <source>Exit Wizard</source>
        <translation>退出向导</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;The ZR5410TQ can be attached in 8 orientations: the large pin row of the servo connectors must point in or against the flight direction. Choose the orientation of your installation below.&lt;br /&gt;&lt;b&gt;Align the axes of the ZR5410TQ exactly with the rotation axes of the helicopter.&lt;/b&gt;&lt;/p&gt;&lt;p&gt;For further information refer to the &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:ZR5410FblV5:Setupmenu_A/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;ZR5410TQ 可以按 8 种方向安装：舵机接口的大插针排必须朝向飞行方向或背向飞行方向。请在下面选择与您的安装相符的方向。&lt;br /&gt;&lt;b&gt;请使 ZR5410TQ 的轴线与直升机的旋转轴完全对齐。&lt;/b&gt;&lt;/p&gt;&lt;p&gt;更多信息请参阅 &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:ZR5410FblV5:Setupmenu_A/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;在线手册&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Set the update rate of the swashplate servos as high as possible. &lt;b&gt;A rate that is too high can damage the servos!&lt;/b&gt;&lt;br /&gt;The &lt;a href=&quot;https://wiki.dorvane.net/index.php/The_TORQEN_servo_list/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;TORQEN servo list&lt;/span&gt;&lt;/a&gt; recommends rates for many servos.&lt;/p&gt;&lt;p&gt;For further information refer to the &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:ZR5410FblV5:Setupmenu_B/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;请将斜盘舵机的刷新率设得尽可能高。&lt;b&gt;刷新率过高可能损坏舵机！&lt;/b&gt;&lt;br /&gt;&lt;a href=&quot;https://wiki.dorvane.net/index.php/The_TORQEN_servo_list/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;TORQEN 舵机列表&lt;/span&gt;&lt;/a&gt;为许多舵机提供了推荐的刷新率。&lt;/p&gt;&lt;p&gt;更多信息请参阅 &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:ZR5410FblV5:Setupmenu_B/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;在线手册&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Set the pulse width of the rudder servo. Almost all servos work with 1520 µs; a few special rudder servos need another center pulse. &lt;b&gt;Such a servo usually says so in its data sheet, on its packaging or on the servo itself.&lt;/b&gt;&lt;/p&gt;&lt;p&gt;For further information refer to the &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:ZR5410FblV5:Setupmenu_C/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;设置尾舵机的脉宽。几乎所有舵机都使用 1520 µs；少数特殊尾舵机需要其他中位脉宽。&lt;b&gt;这类舵机通常会在其数据表、包装或舵机本身上注明。&lt;/b&gt;&lt;/p&gt;&lt;p&gt;更多信息请参阅 &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:ZR5410FblV5:Setupmenu_C/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;在线手册&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Set the update rate of the rudder servo as high as possible. &lt;b&gt;A rate that is too high can damage the servo!&lt;/b&gt;&lt;br /&gt;The &lt;a href=&quot;https://wiki.dorvane.net/index.php/The_TORQEN_servo_list/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;TORQEN servo list&lt;/span&gt;&lt;/a&gt; recommends rates for many servos.&lt;/p&gt;&lt;p&gt;For further information refer to the &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:ZR5410FblV5:Setupmenu_D/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;请将尾舵机的刷新率设得尽可能高。&lt;b&gt;刷新率过高可能损坏舵机！&lt;/b&gt;&lt;br /&gt;&lt;a href=&quot;https://wiki.dorvane.net/index.php/The_TORQEN_servo_list/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;TORQEN 舵机列表&lt;/span&gt;&lt;/a&gt;为许多舵机提供了推荐的刷新率。&lt;/p&gt;&lt;p&gt;更多信息请参阅 &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:ZR5410FblV5:Setupmenu_D/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;在线手册&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Connect the rudder servo to &lt;b&gt;CH4&lt;/b&gt; and mount its horn so that the tail linkage forms a 90 degree angle.&lt;br /&gt;&lt;b&gt;1.&lt;/b&gt; Move the rudder stick and check the direction shown below; if it is wrong, reverse the rudder channel in your transmitter.&lt;br /&gt;&lt;b&gt;2.&lt;/b&gt; If the labels do not match the physical direction, change the &lt;b&gt;rudder direction&lt;/b&gt; with the buttons below.&lt;br /&gt;&lt;b&gt;3.&lt;/b&gt; Adjust the &lt;b&gt;servo throw&lt;/b&gt; and the &lt;b&gt;center position&lt;/b&gt; with the value buttons.&lt;br /&gt;&lt;b&gt;4.&lt;/b&gt; Raise the rudder throw of your transmitter until &quot;left&quot; and &quot;right&quot; light up at full stick.&lt;/p&gt;&lt;p&gt;For further information refer to the &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:ZR5410FblV5:Setupmenu_E/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;将尾舵机连接到 &lt;b&gt;CH4&lt;/b&gt;，并安装舵机摇臂，使尾舵连杆成 90 度角。&lt;br /&gt;&lt;b&gt;1.&lt;/b&gt; 移动尾舵摇杆并检查下面显示的方向；如果方向错误，请在发射机中将尾舵通道反向。&lt;br /&gt;&lt;b&gt;2.&lt;/b&gt; 如果显示与实际方向不符，请用下面的按钮更改&lt;b&gt;尾舵方向&lt;/b&gt;。&lt;br /&gt;&lt;b&gt;3.&lt;/b&gt; 用数值按钮调整&lt;b&gt;舵机行程&lt;/b&gt;和&lt;b&gt;中立位置&lt;/b&gt;。&lt;br /&gt;&lt;b&gt;4.&lt;/b&gt; 增大发射机的尾舵行程，直到摇杆打满时&quot;左&quot;和&quot;右&quot;亮起。&lt;/p&gt;&lt;p&gt;更多信息请参阅 &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:ZR5410FblV5:Setupmenu_E/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;在线手册&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Choose the swashplate type and connect the servos in this order: &lt;b&gt;CH1&lt;/b&gt; elevator, &lt;b&gt;CH2&lt;/b&gt; roll (left), &lt;b&gt;CH3&lt;/b&gt; roll (right), &lt;b&gt;AUX3&lt;/b&gt; elevator (2). With mCCPM the order is &lt;b&gt;CH1&lt;/b&gt; elevator, &lt;b&gt;CH2&lt;/b&gt; roll, &lt;b&gt;CH3&lt;/b&gt; pitch.&lt;br /&gt;The &lt;b&gt;virtual phasing&lt;/b&gt; below serves multi-blade heads.&lt;/p&gt;&lt;p&gt;For further information refer to the &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:ZR5410FblV5:Setupmenu_G/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;选择斜盘类型，并按以下顺序连接舵机：&lt;b&gt;CH1&lt;/b&gt; 升降，&lt;b&gt;CH2&lt;/b&gt; 横滚（左），&lt;b&gt;CH3&lt;/b&gt; 横滚（右），&lt;b&gt;AUX3&lt;/b&gt; 升降（2）。mCCPM 时顺序为 &lt;b&gt;CH1&lt;/b&gt; 升降，&lt;b&gt;CH2&lt;/b&gt; 横滚，&lt;b&gt;CH3&lt;/b&gt; 螺距。&lt;br /&gt;下面的&lt;b&gt;虚拟相位&lt;/b&gt;用于多桨叶旋翼头。&lt;/p&gt;&lt;p&gt;更多信息请参阅 &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:ZR5410FblV5:Setupmenu_G/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;在线手册&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Advanced view</source>
        <translation>高级视图</translation>
    </message>
    <message>
        <source>Servo AUX3</source>
        <translation>舵机 AUX3</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Adjust the servo centers so that the servo arms are aligned as the manual of your helicopter says (usually perpendicular to the linkages). &lt;b&gt;Then the swashplate must be level and centered, and the pitch must be 0 degrees on both blade grips.&lt;/b&gt;&lt;/p&gt;&lt;p&gt;For further information refer to the &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:ZR5410FblV5:Setupmenu_H/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;调整舵机中位，使舵机摇臂按直升机说明书的要求对齐（通常与连杆垂直）。&lt;b&gt;然后斜盘必须水平且居中，两个桨夹的螺距都必须为 0 度。&lt;/b&gt;&lt;/p&gt;&lt;p&gt;更多信息请参阅 &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:ZR5410FblV5:Setupmenu_H/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;在线手册&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Servo AUX3 (Elevator 2)</source>
        <translation>舵机 AUX3（升降 2）</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Set the servo directions so that all servos move the swashplate up and down together on collective pitch. &lt;b&gt;Check the pitch direction.&lt;/b&gt;&lt;/p&gt;&lt;p&gt;For further information refer to the &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:ZR5410FblV5:Setupmenu_I/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;设置舵机方向，使总距变化时所有舵机一起升降斜盘。&lt;b&gt;请检查螺距方向。&lt;/b&gt;&lt;/p&gt;&lt;p&gt;更多信息请参阅 &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:ZR5410FblV5:Setupmenu_I/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;在线手册&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;b&gt;1.&lt;/b&gt; Align one blade parallel to the tail boom and measure the aileron pitch with a digital pitch gauge.&lt;br /&gt;&lt;b&gt;2.&lt;/b&gt; Zero the gauge and choose &lt;b&gt;&quot;measure&quot;&lt;/b&gt;.&lt;br /&gt;&lt;b&gt;3.&lt;/b&gt; Adjust the value until the pitch is exactly &lt;b&gt;6.0°&lt;/b&gt;.&lt;/p&gt;&lt;p&gt;For further information refer to the &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:ZR5410FblV5:Setupmenu_J/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;b&gt;1.&lt;/b&gt; 使一片桨叶与尾管平行，并用数字螺距规测量横滚螺距。&lt;br /&gt;&lt;b&gt;2.&lt;/b&gt; 将螺距规归零并选择&lt;b&gt;&quot;测量&quot;&lt;/b&gt;。&lt;br /&gt;&lt;b&gt;3.&lt;/b&gt; 调整数值，直到螺距恰好为 &lt;b&gt;6.0°&lt;/b&gt;。&lt;/p&gt;&lt;p&gt;更多信息请参阅 &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:ZR5410FblV5:Setupmenu_J/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;在线手册&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;b&gt;1.&lt;/b&gt; Check the pitch direction with the thrust stick; if it is wrong, reverse it in your transmitter.&lt;br /&gt;&lt;b&gt;2.&lt;/b&gt; If the labels do not match the stick, invert the &lt;b&gt;pitch direction&lt;/b&gt; of the ZR5410TQ with the buttons below.&lt;br /&gt;&lt;b&gt;3.&lt;/b&gt; Raise the thrust throw of your transmitter until &quot;positive&quot; and &quot;negative&quot; light up at full stick.&lt;br /&gt;&lt;b&gt;4.&lt;/b&gt; Adjust the &lt;b&gt;maximum pitch&lt;/b&gt; of each direction with the value buttons.&lt;/p&gt;&lt;p&gt;For further information refer to the &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:ZR5410FblV5:Setupmenu_K/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;b&gt;1.&lt;/b&gt; 用油门摇杆检查螺距方向；如果方向错误，请在发射机中反向。&lt;br /&gt;&lt;b&gt;2.&lt;/b&gt; 如果显示与摇杆不符，请用下面的按钮反转 ZR5410TQ 的&lt;b&gt;螺距方向&lt;/b&gt;。&lt;br /&gt;&lt;b&gt;3.&lt;/b&gt; 增大发射机的油门行程，直到摇杆打满时&quot;正&quot;和&quot;负&quot;亮起。&lt;br /&gt;&lt;b&gt;4.&lt;/b&gt; 用数值按钮调整每个方向的&lt;b&gt;最大螺距&lt;/b&gt;。&lt;/p&gt;&lt;p&gt;更多信息请参阅 &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:ZR5410FblV5:Setupmenu_K/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;在线手册&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;At full positive or negative thrust, add aileron and elevator up to the end point and raise or lower the limit to the largest swashplate tilt at which no servo binds.&lt;br /&gt;&lt;b&gt;Note:&lt;/b&gt; the limit acts on a circular path and on all servo positions at once.&lt;/p&gt;&lt;p&gt;For further information refer to the &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:ZR5410FblV5:Setupmenu_L/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;在正或负总距打满时，同时打横滚和升降直到端点，然后增大或减小限制，直到任何舵机都不卡滞的最大斜盘倾斜量。&lt;br /&gt;&lt;b&gt;注意：&lt;/b&gt;该限制作用在一条圆形轨迹上，并同时作用于所有舵机位置。&lt;/p&gt;&lt;p&gt;更多信息请参阅 &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:ZR5410FblV5:Setupmenu_L/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;在线手册&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;b&gt;1.&lt;/b&gt; Check the cyclic directions; if one is wrong, reverse aileron or elevator in your transmitter.&lt;br /&gt;&lt;b&gt;2.&lt;/b&gt; Check the display below; if a direction is shown wrongly, invert it with the buttons.&lt;br /&gt;&lt;b&gt;3.&lt;/b&gt; Raise the throws of your transmitter until &quot;left&quot;, &quot;right&quot;, &quot;backwards&quot; and &quot;forwards&quot; light up at full stick.&lt;/p&gt;&lt;p&gt;For further information refer to the &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:ZR5410FblV5:Setupmenu_M/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;b&gt;1.&lt;/b&gt; 检查周期变距方向；如果某个方向错误，请在发射机中将横滚或升降反向。&lt;br /&gt;&lt;b&gt;2.&lt;/b&gt; 检查下面的显示；如果某个方向显示错误，请用按钮将其反转。&lt;br /&gt;&lt;b&gt;3.&lt;/b&gt; 增大发射机的行程，直到摇杆打满时&quot;左&quot;、&quot;右&quot;、&quot;后&quot;和&quot;前&quot;亮起。&lt;/p&gt;&lt;p&gt;更多信息请参阅 &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:ZR5410FblV5:Setupmenu_M/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;在线手册&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>最后更新：</translation>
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
</TS>
