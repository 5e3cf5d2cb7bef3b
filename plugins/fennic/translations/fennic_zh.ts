<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>CoraxT7v50AnalyzeView</name>
    <message>
        <source>CoraxT7v50AnalyzeView</source>
        <translation>CoraxT7v50AnalyzeView</translation>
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
        <source>Frequency spectrum</source>
        <translation>频谱</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>启动</translation>
    </message>
    <message>
        <source>Wait...</source>
        <translation>请稍候...</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Last update: </source>
        <translation>最后更新：</translation>
    </message>
    <message>
        <source>Device booting!</source>
        <translation>设备正在启动！</translation>
    </message>
    <message>
        <source>Starting sensor init.</source>
        <translation>开始初始化传感器。</translation>
    </message>
    <message>
        <source>Waiting for receiver.</source>
        <translation>正在等待接收机。</translation>
    </message>
    <message>
        <source>Unknown boot event.</source>
        <translation>未知的启动事件。</translation>
    </message>
    <message>
        <source>BOOT error!</source>
        <translation>启动错误！</translation>
    </message>
    <message>
        <source>ATTITUDE: not positioned correctly</source>
        <translation>姿态：位置不正确</translation>
    </message>
    <message>
        <source>ATTITUDE: release cyclic!</source>
        <translation>姿态：请松开循环杆！</translation>
    </message>
    <message>
        <source>ATTITUDE: heli flying</source>
        <translation>姿态：直升机正在飞行</translation>
    </message>
    <message>
        <source>ATTITUDE: wrong collective position!</source>
        <translation>姿态：总距位置错误！</translation>
    </message>
    <message>
        <source>ATTITUDE: not in rest position</source>
        <translation>姿态：未处于静止位置</translation>
    </message>
    <message>
        <source>ATTITUDE: heli moved</source>
        <translation>姿态：直升机被移动</translation>
    </message>
    <message>
        <source>ATTITUDE: heli shaking</source>
        <translation>姿态：直升机在抖动</translation>
    </message>
    <message>
        <source>BANK SWITCH: Current bank</source>
        <translation>参数组切换：当前参数组</translation>
    </message>
    <message>
        <source>GYRO: HeadingLock</source>
        <translation>陀螺仪：锁尾模式</translation>
    </message>
    <message>
        <source>GYRO: Rate mode</source>
        <translation>陀螺仪：速率模式</translation>
    </message>
    <message>
        <source>GYRO: OFF!</source>
        <translation>陀螺仪：关闭！</translation>
    </message>
    <message>
        <source>THROTTLE: Warning! Throttle high.</source>
        <translation>油门：警告！油门过高。</translation>
    </message>
    <message>
        <source>ATTITUDE: Roll angle</source>
        <translation>姿态：横滚角</translation>
    </message>
    <message>
        <source>ATTITUDE: Pitch angle</source>
        <translation>姿态：俯仰角</translation>
    </message>
    <message>
        <source>GOVERNOR: Set RPM</source>
        <translation>定速器：设定转速</translation>
    </message>
    <message>
        <source>GOVERNOR: Throttle</source>
        <translation>定速器：油门</translation>
    </message>
    <message>
        <source>GOVERNOR: Could not reach RPM!</source>
        <translation>定速器：无法达到设定转速！</translation>
    </message>
</context>
<context>
    <name>CoraxT7v50App</name>
    <message>
        <source>SRXL ZR6020 Only</source>
        <translation>仅 SRXL ZR6020</translation>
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
        <source>Backup and Presets</source>
        <translation>备份与预设</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>分析</translation>
    </message>
    <message>
        <source>Firmware update</source>
        <translation>固件更新</translation>
    </message>
</context>
<context>
    <name>CoraxT7v50Overview</name>
    <message>
        <source>Recovery Mode</source>
        <translation>恢复模式</translation>
    </message>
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
</context>
<context>
    <name>CoraxT7v50OverviewWidget</name>
    <message>
        <source>TarvoOverview</source>
        <translation>TarvoOverview</translation>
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
        <source>FENNIC</source>
        <translation>FENNIC</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>硬件</translation>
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
        <source>Backup and Reset</source>
        <translation>备份与复位</translation>
    </message>
    <message>
        <source>Parameter setup</source>
        <translation>参数设置</translation>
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
    <name>CoraxT7v50ParametersWidget</name>
    <message>
        <source>Form</source>
        <translation>表单</translation>
    </message>
    <message>
        <source>Quick trim</source>
        <translation>快速微调</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Here you can level the swash plate and adjust the servo center position of the rudder servo. This maybe required if the helicopter drifts to a specific direction in flight or in case the collective is offset. Adjust the artificial horizon in case the helicopters does not level properly when ZezeduzoRaverov is switched on in flight.&lt;/p&gt;&lt;p&gt;For further information refer to the &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:FennicV5:Quicktrim/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;在此可以调平十字盘并调整尾舵伺服器的中立位置。当直升机在飞行中向某一方向漂移或螺距存在偏移时，可能需要进行此项调整。如果在飞行中开启 ZezeduzoRaverov 后直升机不能正确改平，请调整人工地平线。&lt;/p&gt;&lt;p&gt;更多信息请参阅&lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:FennicV5:Quicktrim/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;在线手册&lt;/span&gt;&lt;/a&gt;。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>方向</translation>
    </message>
    <message>
        <source>Collective</source>
        <translation>螺距</translation>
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
        <source>Flightmode 1 - Control style</source>
        <translation>飞行模式 1 - 操控风格</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Adjust rotation rates and stick expo to fit your personal flying style for Flightmode 1. For further information refer to the &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:FennicV5:ControlStyle/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;根据个人飞行风格调整飞行模式 1 的旋转速率和摇杆指数。 更多信息请参阅&lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:FennicV5:ControlStyle/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;在线手册&lt;/span&gt;&lt;/a&gt;。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <source>Throttle</source>
        <translation>油门</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>数值</translation>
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
        <source>Flightmode 1 - Parameters</source>
        <translation>飞行模式 1 - 参数</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Here you can set flight parameters for fine tuning the control loop and adjust the feel of the model to your personal preference for Flightmode 1.&lt;/p&gt;&lt;p style=&quot; margin-top:12px; margin-bottom:12px;&quot;&gt;For further information refer to the &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:FennicV5:Parametermenu/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;在此可以设置飞行模式 1 的飞行参数，用于微调控制回路，并根据个人喜好调整模型的操控手感。&lt;/p&gt;&lt;p style=&quot; margin-top:12px; margin-bottom:12px;&quot;&gt;更多信息请参阅&lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:FennicV5:Parametermenu/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;在线手册&lt;/span&gt;&lt;/a&gt;。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <source>ThrottleMix</source>
        <translation>油门混控</translation>
    </message>
    <message>
        <source>Flightmode 1 - Gains</source>
        <translation>飞行模式 1 - 增益</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Here you can set the control loop gains for Flightmode 1. For further information refer to the &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:FennicV5:Gains/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;在此可以设置飞行模式 1 的控制回路增益。 更多信息请参阅&lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:FennicV5:Gains/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;在线手册&lt;/span&gt;&lt;/a&gt;。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <source>Tail gyro dynamic</source>
        <translation>尾陀螺动态</translation>
    </message>
    <message>
        <source>Tail gyro gain</source>
        <translation>尾陀螺增益</translation>
    </message>
    <message>
        <source>ZezeduzoRaverov gain</source>
        <translation>ZezeduzoRaverov 增益</translation>
    </message>
    <message>
        <source>Flightmode 2 - Control style</source>
        <translation>飞行模式 2 - 操控风格</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Adjust rotation rates and stick expo to fit your personal flying style for Flightmode 2. For further information refer to the &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:FennicV5:ControlStyle/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;根据个人飞行风格调整飞行模式 2 的旋转速率和摇杆指数。 更多信息请参阅&lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:FennicV5:ControlStyle/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;在线手册&lt;/span&gt;&lt;/a&gt;。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Flightmode 2 - Parameters</source>
        <translation>飞行模式 2 - 参数</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Here you can set flight parameters for fine tuning the control loop and adjust the feel of the model to your personal preference for Flightmode 2.&lt;/p&gt;&lt;p style=&quot; margin-top:12px; margin-bottom:12px;&quot;&gt;For further information refer to the &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:FennicV5:Parametermenu/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;在此可以设置飞行模式 2 的飞行参数，用于微调控制回路，并根据个人喜好调整模型的操控手感。&lt;/p&gt;&lt;p style=&quot; margin-top:12px; margin-bottom:12px;&quot;&gt;更多信息请参阅&lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:FennicV5:Parametermenu/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;在线手册&lt;/span&gt;&lt;/a&gt;。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Flightmode 2 - Gains</source>
        <translation>飞行模式 2 - 增益</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Here you can set the control loop gains for Flightmode 2. For further information refer to the &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:FennicV5:Gains/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;在此可以设置飞行模式 2 的控制回路增益。 更多信息请参阅&lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:FennicV5:Gains/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;在线手册&lt;/span&gt;&lt;/a&gt;。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>CoraxT7v50ReceiverSetupWidget</name>
    <message>
        <source>Form</source>
        <translation>表单</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Receiver type setup&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;p&gt;FENNIC is compatible to almost any radio system on the market. It supports several types of serial wire protocols. Start auto detection routine when receiver is connected and working.&lt;/p&gt;&lt;p&gt;For further information refer to the &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:FennicV5:ReceiverType/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;接收机类型设置&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;p&gt;FENNIC 兼容市面上几乎所有遥控系统，支持多种串行总线协议。接收机连接并正常工作后，请启动自动识别。&lt;/p&gt;&lt;p&gt;更多信息请参阅&lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:FennicV5:ReceiverType/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#ffaa00;&quot;&gt;在线手册&lt;/span&gt;&lt;/a&gt;。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Scan successful!&lt;/span&gt;&lt;/p&gt;&lt;p&gt;Make sure your radio system uses the same control channel layout as shown below. If you like you can teach a custom layout.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;扫描成功！&lt;/span&gt;&lt;/p&gt;&lt;p&gt;请确认您的遥控系统使用下方所示的通道布局。如有需要，可以学习自定义布局。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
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
        <source>Standard</source>
        <translation>标准</translation>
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
        <translation>尾舵</translation>
    </message>
    <message>
        <source>Flightmode</source>
        <translation>飞行模式</translation>
    </message>
    <message>
        <source>Rescue/Stabilisation</source>
        <translation>救援/自稳</translation>
    </message>
</context>
<context>
    <name>CoraxT7v50ReceiverView</name>
    <message>
        <source>Move stick!</source>
        <translation>请拨动摇杆！</translation>
    </message>
    <message>
        <source>Remote sat</source>
        <translation>卫星接收机</translation>
    </message>
    <message>
        <source>SPPM</source>
        <translation>SPPM</translation>
    </message>
    <message>
        <source>Data signal</source>
        <translation>数据信号</translation>
    </message>
    <message>
        <source>No RX</source>
        <translation>无接收机</translation>
    </message>
    <message>
        <source>Move switch!</source>
        <translation>请拨动开关！</translation>
    </message>
</context>
<context>
    <name>CoraxT7v50Wizard</name>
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
</context>
<context>
    <name>CoraxT7v50WizardWidget</name>
    <message>
        <source>Setup Point  </source>
        <translation>设置点  </translation>
    </message>
    <message>
        <source>E &amp; F</source>
        <translation>E &amp; F</translation>
    </message>
    <message>
        <source>Rudder servo and gyro adjustment</source>
        <translation>尾舵机与陀螺调整</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;body&gt;&lt;p&gt;&lt;b&gt;The rudder servo is connected to CH2 output.&lt;/b&gt; Mount the servo arm so that the tail linkage rod forms a 90 degree angle to it, then adjust the rod so that the tail pitch slider is centred on the tail spindle.&lt;/p&gt;&lt;p&gt;1. Move the servo with the rudder stick and &lt;b&gt;reverse the rudder channel in the transmitter&lt;/b&gt; if needed.&lt;br/&gt;2. Adjust maximum servo throw and centre position with the adjustment buttons.&lt;br/&gt;3. &lt;b&gt;Increase the rudder endpoints in the transmitter&lt;/b&gt; until &quot;left&quot; and &quot;right&quot; light up at full stick.&lt;/p&gt;&lt;p&gt;For further information refer to the &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:FennicV5:Setupmenu_E/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;p&gt;&lt;b&gt;尾舵机接在 CH2 输出上。&lt;/b&gt;安装舵臂，使尾推杆与其成 90 度角，然后调整推杆，使尾螺距滑套位于尾轴中央。&lt;/p&gt;&lt;p&gt;1. 用尾舵摇杆移动舵机，如有需要&lt;b&gt;在遥控器中反转尾舵通道&lt;/b&gt;。&lt;br/&gt;2. 用调整按钮设置最大舵机行程和中立位置。&lt;br/&gt;3. &lt;b&gt;在遥控器中增大尾舵端点&lt;/b&gt;，直到满舵时“左”和“右”亮起。&lt;/p&gt;&lt;p&gt;更多信息请参阅&lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:FennicV5:Setupmenu_E/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;在线手册&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <source>Servo throw</source>
        <translation>舵机行程</translation>
    </message>
    <message>
        <source>Center position</source>
        <translation>中立位置</translation>
    </message>
    <message>
        <source>H</source>
        <translation>H</translation>
    </message>
    <message>
        <source>Swashplate servo center position</source>
        <translation>十字盘舵机中立位置</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;body&gt;&lt;p&gt;Adjust the servo centre positions so that the servo arms stand at 90 degrees to the servo and perpendicular to the linkages.&lt;/p&gt;&lt;p&gt;The swashplate must then be level and centred on the main shaft, and both blade grips at 0 degrees of pitch.&lt;/p&gt;&lt;p&gt;For further information refer to the &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:FennicV5:Setupmenu_H/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;p&gt;调整舵机中立位置，使舵臂与舵机成 90 度并垂直于连杆。&lt;/p&gt;&lt;p&gt;此时十字盘必须水平并居中于主轴上，两个桨夹均为 0 度螺距。&lt;/p&gt;&lt;p&gt;更多信息请参阅&lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:FennicV5:Setupmenu_H/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;在线手册&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Servo CH3 (Elevator)</source>
        <translation>舵机 CH3（升降）</translation>
    </message>
    <message>
        <source>Servo CH4 (Aileron left)</source>
        <translation>舵机 CH4（副翼左）</translation>
    </message>
    <message>
        <source>Servo CH5 (Aileron right)</source>
        <translation>舵机 CH5（副翼右）</translation>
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
        <source>&lt;html&gt;&lt;body&gt;&lt;p&gt;1. Check the pitch direction on the thrust stick and &lt;b&gt;reverse the pitch channel in the transmitter&lt;/b&gt; if it is wrong.&lt;br/&gt;2. &lt;b&gt;Increase the thrust endpoint in the transmitter&lt;/b&gt; until &quot;positive&quot; and &quot;negative&quot; light up at full stick.&lt;br/&gt;3. Adjust the maximum pitch of each direction with the adjustment buttons.&lt;/p&gt;&lt;p&gt;For further information refer to the &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:FennicV5:Setupmenu_K/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;p&gt;1. 检查油门摇杆上的螺距方向，如有错误请&lt;b&gt;在遥控器中反转螺距通道&lt;/b&gt;。&lt;br/&gt;2. &lt;b&gt;在遥控器中增大油门端点&lt;/b&gt;，直到满舵时“正”和“负”亮起。&lt;br/&gt;3. 用调整按钮设置每个方向的最大螺距。&lt;/p&gt;&lt;p&gt;更多信息请参阅&lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:FennicV5:Setupmenu_K/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;在线手册&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <source>negative</source>
        <translation>负</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>Cyclic control directions</source>
        <translation>循环控制方向</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;body&gt;&lt;p&gt;1. Check that the cyclic sticks move the swashplate correctly and use the &lt;b&gt;servo reverse function for aileron and elevator in the transmitter&lt;/b&gt;.&lt;br/&gt;2. &lt;b&gt;Increase the aileron and elevator endpoints in the transmitter&lt;/b&gt; until &quot;left&quot;, &quot;right&quot;, &quot;backwards&quot; and &quot;forwards&quot; light up at full stick.&lt;/p&gt;&lt;p&gt;For further information refer to the &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:FennicV5:Setupmenu_M/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;p&gt;1. 检查循环摇杆是否正确移动十字盘，并使用&lt;b&gt;遥控器中副翼和升降的舵机反向功能&lt;/b&gt;。&lt;br/&gt;2. &lt;b&gt;在遥控器中增大副翼和升降端点&lt;/b&gt;，直到满舵时“左”、“右”、“后”和“前”亮起。&lt;/p&gt;&lt;p&gt;更多信息请参阅&lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:FennicV5:Setupmenu_M/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;在线手册&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Aileron axis</source>
        <translation>副翼轴</translation>
    </message>
    <message>
        <source>Elevator axis</source>
        <translation>升降轴</translation>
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
</context>
<context>
    <name>FennicPlugin</name>
    <message>
        <source>Configures the FENNIC flybarless controllers and their CORAX T7 edition.</source>
        <translation>配置 FENNIC 无副翼陀螺仪及其 CORAX T7 版本。</translation>
    </message>
</context>
<context>
    <name>FennicV50AnalyzeView</name>
    <message>
        <source>FennicV50AnalyzeView</source>
        <translation>FennicV50AnalyzeView</translation>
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
        <source>Frequency spectrum</source>
        <translation>频谱</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>启动</translation>
    </message>
    <message>
        <source>GOVERNOR: Set RPM</source>
        <translation>定速器：设定转速</translation>
    </message>
    <message>
        <source>GOVERNOR: Throttle</source>
        <translation>定速器：油门</translation>
    </message>
    <message>
        <source>GOVERNOR: Could not reach RPM!</source>
        <translation>定速器：无法达到设定转速！</translation>
    </message>
    <message>
        <source>Wait...</source>
        <translation>请稍候...</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Last update: </source>
        <translation>最后更新：</translation>
    </message>
    <message>
        <source>Device booting!</source>
        <translation>设备正在启动！</translation>
    </message>
    <message>
        <source>Starting sensor init.</source>
        <translation>开始初始化传感器。</translation>
    </message>
    <message>
        <source>Waiting for receiver.</source>
        <translation>正在等待接收机。</translation>
    </message>
    <message>
        <source>Unknown boot event.</source>
        <translation>未知的启动事件。</translation>
    </message>
    <message>
        <source>BOOT error!</source>
        <translation>启动错误！</translation>
    </message>
    <message>
        <source>ATTITUDE: not positioned correctly</source>
        <translation>姿态：位置不正确</translation>
    </message>
    <message>
        <source>ATTITUDE: release cyclic!</source>
        <translation>姿态：请松开循环杆！</translation>
    </message>
    <message>
        <source>ATTITUDE: heli flying</source>
        <translation>姿态：直升机正在飞行</translation>
    </message>
    <message>
        <source>ATTITUDE: wrong collective position!</source>
        <translation>姿态：总距位置错误！</translation>
    </message>
    <message>
        <source>ATTITUDE: not in rest position</source>
        <translation>姿态：未处于静止位置</translation>
    </message>
    <message>
        <source>ATTITUDE: heli moved</source>
        <translation>姿态：直升机被移动</translation>
    </message>
    <message>
        <source>ATTITUDE: heli shaking</source>
        <translation>姿态：直升机在抖动</translation>
    </message>
    <message>
        <source>BANK SWITCH: Current bank</source>
        <translation>参数组切换：当前参数组</translation>
    </message>
    <message>
        <source>GYRO: HeadingLock</source>
        <translation>陀螺仪：锁尾模式</translation>
    </message>
    <message>
        <source>GYRO: Rate mode</source>
        <translation>陀螺仪：速率模式</translation>
    </message>
    <message>
        <source>GYRO: OFF!</source>
        <translation>陀螺仪：关闭！</translation>
    </message>
    <message>
        <source>THROTTLE: Warning! Throttle high.</source>
        <translation>油门：警告！油门过高。</translation>
    </message>
    <message>
        <source>ATTITUDE: Roll angle</source>
        <translation>姿态：横滚角</translation>
    </message>
    <message>
        <source>ATTITUDE: Pitch angle</source>
        <translation>姿态：俯仰角</translation>
    </message>
</context>
<context>
    <name>FennicV50Overview</name>
    <message>
        <source>Recovery Mode</source>
        <translation>恢复模式</translation>
    </message>
    <message>
        <source>Unsupported firmware, please update your device!</source>
        <translation>不支持的固件，请更新您的设备！</translation>
    </message>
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
</context>
<context>
    <name>FennicV50OverviewWidget</name>
    <message>
        <source>TarvoOverview</source>
        <translation>TarvoOverview</translation>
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
        <source>FENNIC</source>
        <translation>FENNIC</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>硬件</translation>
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
        <source>Backup and Presets</source>
        <translation>备份与预设</translation>
    </message>
    <message>
        <source>Parameter setup</source>
        <translation>参数设置</translation>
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
    <name>FennicV50ParametersWidget</name>
    <message>
        <source>Form</source>
        <translation>表单</translation>
    </message>
    <message>
        <source>Quick trim</source>
        <translation>快速微调</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Here you can level the swash plate and adjust the servo center position of the rudder servo. This maybe required if the helicopter drifts to a specific direction in flight or in case the collective is offset. Adjust the artificial horizon in case the helicopters does not level properly when ZezeduzoRaverov is switched on in flight.&lt;/p&gt;&lt;p&gt;For further information refer to the &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:FennicV5:Quicktrim/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;在此可以调平十字盘并调整尾舵伺服器的中立位置。当直升机在飞行中向某一方向漂移或螺距存在偏移时，可能需要进行此项调整。如果在飞行中开启 ZezeduzoRaverov 后直升机不能正确改平，请调整人工地平线。&lt;/p&gt;&lt;p&gt;更多信息请参阅&lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:FennicV5:Quicktrim/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;在线手册&lt;/span&gt;&lt;/a&gt;。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>方向</translation>
    </message>
    <message>
        <source>Collective</source>
        <translation>螺距</translation>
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
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Choose a preset or adjust rotation rates and stick expo to fit your personal flying style. When not using the bank switch feature, the settings of bank 1 will be used globaly.&lt;/p&gt;&lt;p&gt;For further information refer to the &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:FennicV5:ControlStyle/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;选择一个预设，或根据个人飞行风格调整旋转速率和摇杆指数。不使用切换功能时，第 1 组的设置将全局生效。&lt;/p&gt;&lt;p&gt;更多信息请参阅&lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:FennicV5:ControlStyle/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;在线手册&lt;/span&gt;&lt;/a&gt;。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <source>Throttle</source>
        <translation>油门</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>数值</translation>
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
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Here you can set flight parameters for fine tuning the control loop and adjust the feel of the model to your personal preference. When not using the bank switch feature, the settings of bank 1 will be used globaly.&lt;/p&gt;&lt;p&gt;For further information refer to the &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:FennicV5:Parametermenu/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;在此可以设置飞行参数，用于微调控制回路，并根据个人喜好调整模型的操控手感。不使用切换功能时，第 1 组的设置将全局生效。&lt;/p&gt;&lt;p&gt;更多信息请参阅&lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:FennicV5:Parametermenu/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;在线手册&lt;/span&gt;&lt;/a&gt;。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <source>clockwise</source>
        <translation>顺时针</translation>
    </message>
    <message>
        <source>counter clockwise</source>
        <translation>逆时针</translation>
    </message>
    <message>
        <source>ThrottleMix</source>
        <translation>油门混控</translation>
    </message>
    <message>
        <source>Bank 1 - Attitude Control</source>
        <translation>参数组 1 - 姿态控制</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;When not using the bank switching the settings of bank 1 will be used globaly. The ZezeduzoRaverov is switched on using the separate Attitude Control channel or gyro gain channel (combined mode). With bank switching the selected Attitude Mode will be always on when the Attitude Gain is greater than 12!&lt;/p&gt;&lt;p&gt;For further information refer to the &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:FennicV5:ZezeduzoRaverov/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;不使用切换功能时，第 1 组的设置将全局生效。ZezeduzoRaverov 通过单独的姿态控制通道或陀螺感度通道（组合模式）开启。使用切换功能时，只要姿态感度大于 12，所选的姿态模式便始终开启！&lt;/p&gt;&lt;p&gt;更多信息请参阅&lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:FennicV5:ZezeduzoRaverov/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;在线手册&lt;/span&gt;&lt;/a&gt;。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>ZezeduzoRaverov Mode</source>
        <translation>ZezeduzoRaverov 模式</translation>
    </message>
    <message>
        <source>off</source>
        <translation>关</translation>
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
        <translation>螺距锁定</translation>
    </message>
    <message>
        <source>Don&apos;t level when upright</source>
        <translation>正飞时不改平</translation>
    </message>
    <message>
        <source>Level before turn around</source>
        <translation>翻转前先改平</translation>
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
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;When bank switching is activated you can switch between three different banks (flight modes) during operation. Here you can set the control loop gains for bank 1. When not using bank switching you can only set the parameters Cyclic gain, Cyclic feed forward and Tail gyro dynamic!&lt;/p&gt;&lt;p&gt;For further information refer to the &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:FennicV5:Gains/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;启用切换功能后，可在运行中在三个组（飞行模式）之间切换。在此可以设置第 1 组的控制回路增益。不使用切换功能时，只能设置循环增益、循环前馈和尾陀螺动态！&lt;/p&gt;&lt;p&gt;更多信息请参阅&lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:FennicV5:Gains/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;在线手册&lt;/span&gt;&lt;/a&gt;。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <source>Tail gyro dynamic</source>
        <translation>尾陀螺动态</translation>
    </message>
    <message>
        <source>Tail gyro gain</source>
        <translation>尾陀螺增益</translation>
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
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Choose a preset or adjust rotation rates and stick expo to fit your personal flying style for bank 2. For further information refer to the &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:FennicV5:ControlStyle/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;选择一个预设，或根据个人飞行风格调整第 2 组的旋转速率和摇杆指数。 更多信息请参阅&lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:FennicV5:ControlStyle/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;在线手册&lt;/span&gt;&lt;/a&gt;。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Bank 2 - Parameters</source>
        <translation>参数组 2 - 参数</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Here you can set flight parameters for fine tuning the control loop and adjust the feel of the model to your personal preference for bank 2.&lt;/p&gt;&lt;p&gt;For further information refer to the &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:FennicV5:Parametermenu/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;在此可以设置第 2 组的飞行参数，用于微调控制回路，并根据个人喜好调整模型的操控手感。&lt;/p&gt;&lt;p&gt;更多信息请参阅&lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:FennicV5:Parametermenu/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;在线手册&lt;/span&gt;&lt;/a&gt;。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Bank 2 - Attitude Control</source>
        <translation>参数组 2 - 姿态控制</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Here you can set ZezeduzoRaverov parameters for bank 2. The selected Attitude Mode will be always on as long the bank is active and the Attitude Gain is greater than 12!!&lt;/p&gt;&lt;p&gt;For further information refer to the &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:FennicV5:ZezeduzoRaverov/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;在此可以设置第 2 组的 ZezeduzoRaverov 参数。只要该组处于激活状态且姿态感度大于 12，所选的姿态模式便始终开启！！&lt;/p&gt;&lt;p&gt;更多信息请参阅&lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:FennicV5:ZezeduzoRaverov/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;在线手册&lt;/span&gt;&lt;/a&gt;。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Bank 2 - Gains</source>
        <translation>参数组 2 - 增益</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Here you can set the control loop gains for bank 2. For further information refer to the &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:FennicV5:Gains/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;在此可以设置第 2 组的控制回路增益。 更多信息请参阅&lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:FennicV5:Gains/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;在线手册&lt;/span&gt;&lt;/a&gt;。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Bank 3 - Control style</source>
        <translation>参数组 3 - 操控风格</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Choose a preset or adjust rotation rates and stick expo to fit your personal flying style for bank 3. For further information refer to the &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:FennicV5:ControlStyle/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;选择一个预设，或根据个人飞行风格调整第 3 组的旋转速率和摇杆指数。 更多信息请参阅&lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:FennicV5:ControlStyle/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;在线手册&lt;/span&gt;&lt;/a&gt;。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Bank 3 - Parameters</source>
        <translation>参数组 3 - 参数</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Here you can set flight parameters for fine tuning the control loop and adjust the feel of the model to your personal preference for bank 3.&lt;/p&gt;&lt;p&gt;For further information refer to the &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:FennicV5:Parametermenu/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;在此可以设置第 3 组的飞行参数，用于微调控制回路，并根据个人喜好调整模型的操控手感。&lt;/p&gt;&lt;p&gt;更多信息请参阅&lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:FennicV5:Parametermenu/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;在线手册&lt;/span&gt;&lt;/a&gt;。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Bank 3 - Attitude Control</source>
        <translation>参数组 3 - 姿态控制</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Here you can set ZezeduzoRaverov parameters for bank 3. The selected Attitude Mode will be always on as long the bank is active and the Attitude Gain is greater than 12!!&lt;/p&gt;&lt;p&gt;For further information refer to the &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:FennicV5:ZezeduzoRaverov/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;在此可以设置第 3 组的 ZezeduzoRaverov 参数。只要该组处于激活状态且姿态感度大于 12，所选的姿态模式便始终开启！！&lt;/p&gt;&lt;p&gt;更多信息请参阅&lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:FennicV5:ZezeduzoRaverov/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;在线手册&lt;/span&gt;&lt;/a&gt;。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Bank 3 - Gains</source>
        <translation>参数组 3 - 增益</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Here you can set the control loop gains for bank 3. For further information refer to the &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:FennicV5:Gains/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;在此可以设置第 3 组的控制回路增益。 更多信息请参阅&lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:FennicV5:Gains/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;在线手册&lt;/span&gt;&lt;/a&gt;。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>FennicV50ReceiverSetupWidget</name>
    <message>
        <source>Form</source>
        <translation>表单</translation>
    </message>
    <message>
        <source>Receiver type setup</source>
        <translation>接收机类型设置</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;FENNIC is compatible to almost any radio system on the market. It supports several types of serial wire protocols.&lt;br/&gt;1) Start auto detection routine when receiver is connected and working.&lt;br/&gt;2) In the following choose default function ordering or assign channels to control special features if necessary.&lt;br/&gt;3) Lastly set lowest throttle position as failsafe position.&lt;/p&gt;&lt;p&gt;For further information refer to the &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:FennicV5:ReceiverType/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;FENNIC 兼容市面上几乎所有遥控系统，支持多种串行总线协议。&lt;br/&gt;1) 接收机连接并正常工作后，启动自动识别。&lt;br/&gt;2) 然后选择默认功能顺序，或根据需要为各功能分配通道。&lt;br/&gt;3) 最后将油门最低位置设为失控保护位置。&lt;/p&gt;&lt;p&gt;更多信息请参阅&lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:FennicV5:ReceiverType/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;在线手册&lt;/span&gt;&lt;/a&gt;。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;p&gt;Scan successful!&lt;/p&gt;&lt;/b&gt;
Do you want to teach the control functions of your radio now or load the default function assignment?</source>
        <translation>&lt;b&gt;&lt;p&gt;扫描成功！&lt;/p&gt;&lt;/b&gt;
要现在学习遥控器的各控制功能，还是加载默认功能分配？</translation>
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
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Do you want to teach the throttle failsafe position now?</source>
        <translation>现在要学习油门失控保护位置吗？</translation>
    </message>
    <message>
        <source>&lt;b&gt;WARNING!&lt;/b&gt; The throttle output will unlock for teaching the failsafe position. On electric helicopters remove the motor from the main gear and keep out of reach of the motor as it may start to run.</source>
        <translation>&lt;b&gt;警告！&lt;/b&gt;学习失控保护位置时油门输出将被解锁。电动直升机请先将电机与主齿轮脱开，并远离电机，因为电机可能启动。</translation>
    </message>
    <message>
        <source>Proceed</source>
        <translation>继续</translation>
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
        <source>Standard</source>
        <translation>标准</translation>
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
        <translation>尾舵</translation>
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
        <source>Skip</source>
        <translation>跳过</translation>
    </message>
    <message>
        <source>ZezeduzoRaverov</source>
        <translation>ZezeduzoRaverov</translation>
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
    <name>FennicV50WizardWidget</name>
    <message>
        <source>Setup Point  </source>
        <translation>设置点  </translation>
    </message>
    <message>
        <source>Device orientation</source>
        <translation>设备安装方向</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;body&gt;&lt;p&gt;The FENNIC can be mounted in 8 orientations: the large pin row of the servo connectors must point in or against the flight direction. Choose the orientation of your installation below.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Align the axes of the device exactly with the axes of the helicopter.&lt;/b&gt;&lt;/p&gt;&lt;p&gt;For further information refer to the &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:FennicV5:Setupmenu_A/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;p&gt;FENNIC 可按 8 种方向安装：舵机插针的大排针必须朝向飞行方向或其反方向。请在下方选择您的安装方向。&lt;/p&gt;&lt;p&gt;&lt;b&gt;请将设备的轴线与直升机的轴线精确对齐。&lt;/b&gt;&lt;/p&gt;&lt;p&gt;更多信息请参阅&lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:FennicV5:Setupmenu_A/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;在线手册&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>方向</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Swashplate servo update rate</source>
        <translation>十字盘舵机刷新率</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;body&gt;&lt;p&gt;Set the update rate of the swashplate servos as high as your servos allow.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Too high a rate can damage the servos.&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Recommended rates are in the &lt;a href=&quot;https://wiki.dorvane.net/index.php/The_TORQEN_servo_list/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;TORQEN servo list&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;p&gt;For further information refer to the &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:FennicV5:Setupmenu_B/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;p&gt;请将十字盘舵机的刷新率设置为舵机允许的最高值。&lt;/p&gt;&lt;p&gt;&lt;b&gt;刷新率过高会损坏舵机。&lt;/b&gt;&lt;/p&gt;&lt;p&gt;推荐的刷新率见&lt;a href=&quot;https://wiki.dorvane.net/index.php/The_TORQEN_servo_list/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;TORQEN 舵机列表&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;p&gt;更多信息请参阅&lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:FennicV5:Setupmenu_B/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;在线手册&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Default: 50 Hz</source>
        <translation>默认：50 Hz</translation>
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
        <source>Rudder servo center pulse width</source>
        <translation>尾舵机中立脉宽</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;body&gt;&lt;p&gt;Set the centre pulse width of the rudder servo. Almost every servo uses 1520 µs; a few special rudder servos use another one, which their data sheet, packaging or label then states.&lt;/p&gt;&lt;p&gt;For further information refer to the &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:FennicV5:Setupmenu_C/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;p&gt;请设置尾舵机的中立脉宽。几乎所有舵机都使用 1520 µs；少数专用尾舵机使用其他值，其数据表、包装或标签上会注明。&lt;/p&gt;&lt;p&gt;更多信息请参阅&lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:FennicV5:Setupmenu_C/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;在线手册&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Default: 1520 µs</source>
        <translation>默认：1520 µs</translation>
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
        <source>Rudder servo update rate</source>
        <translation>尾舵机刷新率</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;body&gt;&lt;p&gt;Set the update rate of the rudder servo as high as your servo allows.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Too high a rate can damage the servo.&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Recommended rates are in the &lt;a href=&quot;https://wiki.dorvane.net/index.php/The_TORQEN_servo_list/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;TORQEN servo list&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;p&gt;For further information refer to the &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:FennicV5:Setupmenu_D/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;p&gt;请将尾舵机的刷新率设置为舵机允许的最高值。&lt;/p&gt;&lt;p&gt;&lt;b&gt;刷新率过高会损坏舵机。&lt;/b&gt;&lt;/p&gt;&lt;p&gt;推荐的刷新率见&lt;a href=&quot;https://wiki.dorvane.net/index.php/The_TORQEN_servo_list/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;TORQEN 舵机列表&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;p&gt;更多信息请参阅&lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:FennicV5:Setupmenu_D/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;在线手册&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>50 Hz (analog servo)</source>
        <translation>50 Hz（模拟舵机）</translation>
    </message>
    <message>
        <source>120Hz (low quality digital servo)</source>
        <translation>120 Hz（低端数字舵机）</translation>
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
        <translation>560 Hz（仅限 760 µs 舵机）</translation>
    </message>
    <message>
        <source>Rudder servo and gyro adjustment</source>
        <translation>尾舵机与陀螺调整</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;body&gt;&lt;p&gt;Connect the rudder servo to CH2 and set up horn and linkage at 90 degrees. Then:&lt;/p&gt;&lt;p&gt;1. Reverse the rudder channel in the transmitter if needed.&lt;br/&gt;2. Change the rudder direction with the buttons below if the labels do not match the stick.&lt;br/&gt;3. Adjust servo throw and centre position with the value buttons.&lt;br/&gt;4. Raise the rudder endpoints in the transmitter until &quot;left&quot; and &quot;right&quot; light up at full stick.&lt;/p&gt;&lt;p&gt;For further information refer to the &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:FennicV5:Setupmenu_E/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;p&gt;将尾舵机接到 CH2，并将舵臂与连杆调整为 90 度。然后：&lt;/p&gt;&lt;p&gt;1. 如有需要，在遥控器中反转尾舵通道。&lt;br/&gt;2. 如果显示与摇杆不符，请用下方按钮更改尾舵方向。&lt;br/&gt;3. 用数值按钮调整舵机行程和中立位置。&lt;br/&gt;4. 在遥控器中增大尾舵端点，直到满舵时“左”和“右”亮起。&lt;/p&gt;&lt;p&gt;更多信息请参阅&lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:FennicV5:Setupmenu_E/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;在线手册&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <source>Swashplate type and mixing</source>
        <translation>十字盘类型与混控</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;body&gt;&lt;p&gt;Choose the swashplate type and connect the servos in the order CH3 elevator, CH4 roll (left), CH5 roll (right). With mCCPM: CH3 elevator, CH4 roll, CH5 pitch.&lt;/p&gt;&lt;p&gt;Multi-blade heads can adjust the virtual phasing below.&lt;/p&gt;&lt;p&gt;For further information refer to the &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:FennicV5:Setupmenu_G/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;p&gt;请选择十字盘类型，并按 CH3 升降、CH4 横滚（左）、CH5 横滚（右）的顺序连接舵机。mCCPM 时：CH3 升降、CH4 横滚、CH5 螺距。&lt;/p&gt;&lt;p&gt;多桨头可在下方调整虚拟相位。&lt;/p&gt;&lt;p&gt;更多信息请参阅&lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:FennicV5:Setupmenu_G/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;在线手册&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>no Mixing (mCCPM)</source>
        <translation>无混控（mCCPM）</translation>
    </message>
    <message>
        <source>90 deg</source>
        <translation>90 度</translation>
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
        <source>Swashplate servo center position</source>
        <translation>十字盘舵机中立位置</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;body&gt;&lt;p&gt;Set the servo centre positions so that the servo arms stand as the helicopter&apos;s manual demands, usually at right angles to the linkages.&lt;/p&gt;&lt;p&gt;The swashplate must then be level and centred, and both blade grips at 0 degrees of pitch.&lt;/p&gt;&lt;p&gt;For further information refer to the &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:FennicV5:Setupmenu_H/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;p&gt;请设置舵机中立位置，使舵臂符合直升机说明书的要求，通常与连杆成直角。&lt;/p&gt;&lt;p&gt;此时十字盘必须水平居中，两个桨夹均为 0 度螺距。&lt;/p&gt;&lt;p&gt;更多信息请参阅&lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:FennicV5:Setupmenu_H/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;在线手册&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Servo CH3 (Elevator)</source>
        <translation>舵机 CH3（升降）</translation>
    </message>
    <message>
        <source>Servo CH4 (Aileron left)</source>
        <translation>舵机 CH4（副翼左）</translation>
    </message>
    <message>
        <source>Servo CH5 (Aileron right)</source>
        <translation>舵机 CH5（副翼右）</translation>
    </message>
    <message>
        <source>Swashplate servo directions</source>
        <translation>十字盘舵机方向</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;body&gt;&lt;p&gt;Set the servo directions so that all servos move the swashplate up and down together on collective pitch, and check the pitch direction.&lt;/p&gt;&lt;p&gt;For further information refer to the &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:FennicV5:Setupmenu_I/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;p&gt;请设置舵机方向，使所有舵机在总距操作时共同上下移动十字盘，并检查螺距方向。&lt;/p&gt;&lt;p&gt;更多信息请参阅&lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:FennicV5:Setupmenu_I/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;在线手册&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Swashplate servo throw (cyclic pitch ratio)</source>
        <translation>十字盘舵机行程（循环螺距比例）</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;body&gt;&lt;p&gt;1. Align one blade with the tail boom and measure its aileron pitch with a digital gauge.&lt;br/&gt;2. Zero the gauge and choose &quot;measure&quot;.&lt;br/&gt;3. Adjust the value until the gauge shows exactly 6.0 degrees.&lt;/p&gt;&lt;p&gt;For further information refer to the &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:FennicV5:Setupmenu_J/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;p&gt;1. 将一片桨叶与尾管对齐，用数字螺距规测量其横滚螺距。&lt;br/&gt;2. 将螺距规归零并选择“测量”。&lt;br/&gt;3. 调整数值，直到螺距规正好显示 6.0 度。&lt;/p&gt;&lt;p&gt;更多信息请参阅&lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:FennicV5:Setupmenu_J/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;在线手册&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <source>Collective pitch adjustment</source>
        <translation>总距调整</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;body&gt;&lt;p&gt;1. Check the pitch direction on the thrust stick and reverse it in the transmitter if it is wrong.&lt;br/&gt;2. Invert the FENNIC&apos;s pitch direction with the buttons below if the labels do not match.&lt;br/&gt;3. Raise the thrust endpoints until &quot;positive&quot; and &quot;negative&quot; light up at full stick.&lt;br/&gt;4. Adjust the maximum pitch of each direction with the value buttons.&lt;/p&gt;&lt;p&gt;For further information refer to the &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:FennicV5:Setupmenu_K/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;p&gt;1. 检查油门摇杆上的螺距方向，如有错误请在遥控器中反转。&lt;br/&gt;2. 如果显示不符，请用下方按钮反转 FENNIC 的螺距方向。&lt;br/&gt;3. 增大油门端点，直到满舵时“正”和“负”亮起。&lt;br/&gt;4. 用数值按钮调整每个方向的最大螺距。&lt;/p&gt;&lt;p&gt;更多信息请参阅&lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:FennicV5:Setupmenu_K/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;在线手册&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <source>negative</source>
        <translation>负</translation>
    </message>
    <message>
        <source>Pitch direction</source>
        <translation>螺距方向</translation>
    </message>
    <message>
        <source>Cyclic limit adjustment</source>
        <translation>循环限位调整</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;body&gt;&lt;p&gt;At full thrust stick add full aileron and elevator together and adjust the limit to the largest swashplate tilt at which no servo binds.&lt;/p&gt;&lt;p&gt;The limit acts on a circular path and on all servos at once.&lt;/p&gt;&lt;p&gt;For further information refer to the &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:FennicV5:Setupmenu_L/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;p&gt;在油门摇杆满行程时同时打满副翼和升降，将限位调整到任何舵机都不卡滞的最大十字盘倾角。&lt;/p&gt;&lt;p&gt;该限位沿圆形路径作用，并同时作用于所有舵机。&lt;/p&gt;&lt;p&gt;更多信息请参阅&lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:FennicV5:Setupmenu_L/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;在线手册&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Cyclic control directions</source>
        <translation>循环控制方向</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;body&gt;&lt;p&gt;1. Check that the cyclic sticks move the swashplate correctly; reverse channels in the transmitter if needed.&lt;br/&gt;2. Invert the controls with the buttons below if the display shows the wrong direction.&lt;br/&gt;3. Raise the aileron and elevator endpoints until &quot;left&quot;, &quot;right&quot;, &quot;backwards&quot; and &quot;forwards&quot; light up at full stick.&lt;/p&gt;&lt;p&gt;For further information refer to the &lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:FennicV5:Setupmenu_M/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;p&gt;1. 检查循环摇杆是否正确移动十字盘；如有需要，在遥控器中反转通道。&lt;br/&gt;2. 如果显示方向错误，请用下方按钮反转控制。&lt;br/&gt;3. 增大副翼和升降端点，直到满舵时“左”、“右”、“后”和“前”亮起。&lt;/p&gt;&lt;p&gt;更多信息请参阅&lt;a href=&quot;https://wiki.dorvane.net/index.php/Manuals:FennicV5:Setupmenu_M/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;在线手册&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Aileron axis</source>
        <translation>副翼轴</translation>
    </message>
    <message>
        <source>Elevator axis</source>
        <translation>升降轴</translation>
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
</context>
<context>
    <name>Fennicv50App</name>
    <message>
        <source>Governor</source>
        <translation>定速</translation>
    </message>
    <message>
        <source>Rescue, Banks</source>
        <translation>救机，参数组</translation>
    </message>
    <message>
        <source>SRXL ZR6020 Only</source>
        <translation>仅 SRXL ZR6020</translation>
    </message>
    <message>
        <source>Beta</source>
        <translation>测试版</translation>
    </message>
    <message>
        <source>Governor, ZezeduzoRaverov</source>
        <translation>定速，ZezeduzoRaverov</translation>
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
        <source>Backup and Presets</source>
        <translation>备份与预设</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>分析</translation>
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
    <name>Fennicv50ParameterView</name>
    <message>
        <source>Test</source>
        <translation>测试</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
</context>
<context>
    <name>Fennicv50ReceiverView</name>
    <message>
        <source>Remote sat</source>
        <translation>卫星接收机</translation>
    </message>
    <message>
        <source>SPPM</source>
        <translation>SPPM</translation>
    </message>
    <message>
        <source>Data signal</source>
        <translation>数据信号</translation>
    </message>
    <message>
        <source>No RX</source>
        <translation>无接收机</translation>
    </message>
    <message>
        <source>Move stick!</source>
        <translation>请拨动摇杆！</translation>
    </message>
</context>
<context>
    <name>Fennicv50Wizard</name>
    <message>
        <source>&lt;html&gt;horizontal&lt;br /&gt;(socket front)&lt;/html&gt;</source>
        <translation>&lt;html&gt;水平&lt;br /&gt;（插座朝前）&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;vertical, LED up&lt;br /&gt;(socket front)&lt;/html&gt;</source>
        <translation>&lt;html&gt;垂直，LED 朝上&lt;br /&gt;（插座朝前）&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;inverted&lt;br /&gt;(socket front)&lt;/html&gt;</source>
        <translation>&lt;html&gt;倒置&lt;br /&gt;（插座朝前）&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;vertical, LED down&lt;br /&gt;(socket front)&lt;/html&gt;</source>
        <translation>&lt;html&gt;垂直，LED 朝下&lt;br /&gt;（插座朝前）&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;horizontal&lt;br /&gt;(socket rear)&lt;/html&gt;</source>
        <translation>&lt;html&gt;水平&lt;br /&gt;（插座朝后）&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;vertical, LED up&lt;br /&gt;(socket rear)&lt;/html&gt;</source>
        <translation>&lt;html&gt;垂直，LED 朝上&lt;br /&gt;（插座朝后）&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;inverted&lt;br /&gt;(socket rear)&lt;/html&gt;</source>
        <translation>&lt;html&gt;倒置&lt;br /&gt;（插座朝后）&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;vertical, LED down&lt;br /&gt;(socket rear)&lt;/html&gt;</source>
        <translation>&lt;html&gt;垂直，LED 朝下&lt;br /&gt;（插座朝后）&lt;/html&gt;</translation>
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
</TS>
