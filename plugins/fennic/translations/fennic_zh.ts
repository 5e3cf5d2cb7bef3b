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
</TS>
