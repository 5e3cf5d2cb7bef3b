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
</TS>
