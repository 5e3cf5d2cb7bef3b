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
        <source>The log was cut short after %1 replies without its end.</source>
        <translation>日志在 %1 次应答后仍未结束，已中止读取。</translation>
    </message>
    <message>
        <source>The device stopped answering. The table shows the entries read so far.</source>
        <translation>设备已停止应答。表格显示目前已读取的条目。</translation>
    </message>
    <message>
        <source>The device sent no usable spectrum. The chart shows the last complete one.</source>
        <translation>设备未发送可用的频谱。图表显示最后一个完整的频谱。</translation>
    </message>
    <message>
        <source>The device stopped answering. The chart shows the last complete spectrum.</source>
        <translation>设备已停止应答。图表显示最后一个完整的频谱。</translation>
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
        <source>The log was cut short after %1 replies without its end.</source>
        <translation>日志在 %1 次应答后仍未结束，已中止读取。</translation>
    </message>
    <message>
        <source>The device stopped answering. The table shows the entries read so far.</source>
        <translation>设备已停止应答。表格显示目前已读取的条目。</translation>
    </message>
    <message>
        <source>The device sent no usable spectrum. The chart shows the last complete one.</source>
        <translation>设备未发送可用的频谱。图表显示最后一个完整的频谱。</translation>
    </message>
    <message>
        <source>The device stopped answering. The chart shows the last complete spectrum.</source>
        <translation>设备已停止应答。图表显示最后一个完整的频谱。</translation>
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
现在要学习遥控器的控制功能，还是载入默认功能分配？</translation>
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
        <translation>&lt;b&gt;警告！&lt;/b&gt;学习失控保护位置时油门输出将解锁。电动直升机请将电机与主齿轮分离，并远离电机，因为它可能会启动。</translation>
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
        <translation>陀螺仪</translation>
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
        <translation>设定</translation>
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
</TS>
