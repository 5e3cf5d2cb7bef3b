<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>DeviceUnknown</name>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
</context>
<context>
    <name>TarvoFBLV50_TarvoOverviewWidget</name>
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
        <source>Analyze</source>
        <translation>分析</translation>
    </message>
    <message>
        <source>Firmware update</source>
        <translation>固件更新</translation>
    </message>
    <message>
        <source>Here is the starting point for your TARVO setup. Some options will be available only when the system has passed initialization sequence completely. In case the &quot;Radio Init&quot; sequence does not finish, check whether the receiver is connected correctly and the radio system is powered on and bound to the receiver. Also note that before the first use you must set up the radio system used in Control Setup menu!</source>
        <translation>这里是 TARVO 设置的起点。某些选项只有在系统完全完成初始化后才可用。如果“Radio Init”阶段无法结束，请检查接收机是否连接正确，遥控器是否已开机并与接收机对频。另请注意，首次使用前必须在遥控设置菜单中设置所用的遥控系统！</translation>
    </message>
    <message>
        <source>Control Setup</source>
        <translation>遥控设置</translation>
    </message>
    <message>
        <source>Basic heli Setup</source>
        <translation>直升机基本设置</translation>
    </message>
</context>
<context>
    <name>TarvoFblApp</name>
    <message>
        <source>Governor</source>
        <translation>定速器</translation>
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
        <source>the connection to the controller was lost</source>
        <translation>与控制器的连接已断开</translation>
    </message>
    <message>
        <source>the controller&apos;s answer did not fit the request</source>
        <translation>控制器的应答与请求不符</translation>
    </message>
</context>
<context>
    <name>TarvoFblv50AnalyzeView</name>
    <message>
        <source>Wait...</source>
        <translation>请稍候...</translation>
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
        <source>Refresh</source>
        <translation>刷新</translation>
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
        <source>Activate</source>
        <translation>启动</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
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
        <source>ATTITUDE: Pitch angle</source>
        <translation>姿态：俯仰角</translation>
    </message>
    <message>
        <source>ATTITUDE: Roll angle</source>
        <translation>姿态：横滚角</translation>
    </message>
    <message>
        <source>GOVERNOR: Set RPM</source>
        <translation>定速器：设定转速</translation>
    </message>
    <message>
        <source>GOVERNOR: Minimum Throttle</source>
        <translation>定速器：最小油门</translation>
    </message>
    <message>
        <source>GOVERNOR: Could not reach RPM!</source>
        <translation>定速器：无法达到设定转速！</translation>
    </message>
    <message>
        <source>GOVERNOR: Set RPM too high!</source>
        <translation>定速器：设定转速过高！</translation>
    </message>
    <message>
        <source>GOVERNOR: Error! Sensor signal lost!</source>
        <translation>定速器：错误！传感器信号丢失！</translation>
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
</context>
<context>
    <name>TarvoFblv50App</name>
    <message>
        <source>Gov</source>
        <translation>定速</translation>
    </message>
    <message>
        <source>Telemetry</source>
        <translation>遥测</translation>
    </message>
    <message>
        <source>Rescue/Banks</source>
        <translation>救机/参数组</translation>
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
        <source>unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>Firmware update</source>
        <translation>固件更新</translation>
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
    <message>
        <source>Debugging</source>
        <translation>调试</translation>
    </message>
    <message>
        <source>ZezeduzoRaverov (Rescue bailout), Bank switching</source>
        <translation>ZezeduzoRaverov（救机），参数组切换</translation>
    </message>
    <message>
        <source>DEMO MODE</source>
        <translation>演示模式</translation>
    </message>
</context>
<context>
    <name>TarvoFblv50DebugView</name>
    <message>
        <source>Value refused</source>
        <translation>数值被拒绝</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a value the device can take. Enter a whole number from %2 to %3.</source>
        <translation>“%1”不是设备可接受的数值。请输入 %2 到 %3 之间的整数。</translation>
    </message>
    <message>
        <source>My Application</source>
        <translation>我的应用程序</translation>
    </message>
    <message>
        <source>The value is not in range of min and max.
Do you want to save it anyway?</source>
        <translation>该数值不在最小值和最大值范围内。
仍要保存吗？</translation>
    </message>
</context>
<context>
    <name>TarvoFblv50_TarvoOverview</name>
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
        <source>Flightmode/Bank 3</source>
        <translation>飞行模式/参数组 3</translation>
    </message>
    <message>
        <source>Flightmode/Bank 2</source>
        <translation>飞行模式/参数组 2</translation>
    </message>
    <message>
        <source>Loading data...%1%</source>
        <translation>正在加载数据...%1%</translation>
    </message>
</context>
<context>
    <name>TarvoFblv52App</name>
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
    <message>
        <source>Expert setup</source>
        <translation>专家设置</translation>
    </message>
    <message>
        <source>Governor</source>
        <translation>定速器</translation>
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
        <source>DEMO MODE</source>
        <translation>演示模式</translation>
    </message>
</context>
<context>
    <name>TarvoFblv53App</name>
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
</context>
<context>
    <name>TarvoFblv57App</name>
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
</context>
<context>
    <name>TarvoOverviewWidget</name>
    <message>
        <source>Name</source>
        <translation>名称</translation>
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
        <source>Unsupported firmware! Please update this device to the latest version.</source>
        <translation>不支持的固件！请将此设备更新到最新版本。</translation>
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
        <source>Expert setup</source>
        <translation>专家设置</translation>
    </message>
    <message>
        <source>Firmware update</source>
        <translation>固件更新</translation>
    </message>
</context>
<context>
    <name>TarvoPlaceholderWidget</name>
    <message>
        <source>Page not available</source>
        <translation>页面不可用</translation>
    </message>
    <message>
        <source>This page is not available yet.</source>
        <translation>此页面尚不可用。</translation>
    </message>
</context>
<context>
    <name>TarvoPlugin</name>
    <message>
        <source>Configures the flybarless controllers of the Tarvo family.</source>
        <translation>配置 Tarvo 系列的无副翼控制器。</translation>
    </message>
    <message>
        <source>Tarvo</source>
        <translation>Tarvo</translation>
    </message>
</context>
<context>
    <name>analyzeScreen</name>
    <message>
        <source>Form</source>
        <translation>表单</translation>
    </message>
    <message>
        <source>Event Log</source>
        <translation>事件日志</translation>
    </message>
    <message>
        <source>Last Update: </source>
        <translation>最后更新：</translation>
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
        <source>Vibration Analysis</source>
        <translation>振动分析</translation>
    </message>
    <message>
        <source>Gyro X</source>
        <translation>陀螺仪 X</translation>
    </message>
    <message>
        <source>Gyro Y</source>
        <translation>陀螺仪 Y</translation>
    </message>
    <message>
        <source>Gyro Z</source>
        <translation>陀螺仪 Z</translation>
    </message>
    <message>
        <source>Acc X</source>
        <translation>加速度计 X</translation>
    </message>
    <message>
        <source>Acc Y</source>
        <translation>加速度计 Y</translation>
    </message>
    <message>
        <source>Acc Z</source>
        <translation>加速度计 Z</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>启动</translation>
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
        <translation>描述</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>数值</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>最小</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>最大</translation>
    </message>
    <message>
        <source>Def</source>
        <translation>默认</translation>
    </message>
</context>
</TS>
