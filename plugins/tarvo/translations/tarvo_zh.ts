<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>DeviceUnknown</name>
    <message>
        <location filename="../src/deviceunknown.cpp" line="+186"/>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
</context>
<context>
    <name>TarvoFBLV50_TarvoOverviewWidget</name>
    <message>
        <location filename="../src/tarvofblv50_tarvooverview.ui" line="+42"/>
        <source>Firmware update available!</source>
        <translation>有可用的固件更新！</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>There is a new firmware available for your device. It is recommended to update soon.</source>
        <translation>您的设备有新的固件可用。建议尽快更新。</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Please wait, data transfer in progress.</source>
        <translation>请稍候，正在传输数据。</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Loading...</source>
        <translation>正在加载...</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Hardware</source>
        <translation>硬件</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Firmware</source>
        <translation>固件</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Features</source>
        <translation>功能</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Serial Number</source>
        <translation>序列号</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>The gyro is disabled. Do not attempt to fly!</source>
        <translation>陀螺仪已关闭。切勿尝试飞行！</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Gyro:</source>
        <translation>陀螺仪：</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Attitude:</source>
        <translation>姿态：</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Control setup</source>
        <translation>遥控设置</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Basic heli setup</source>
        <translation>直升机基本设置</translation>
    </message>
    <message>
        <location line="+25"/>
        <location line="+221"/>
        <source>Parameter setup</source>
        <translation>参数设置</translation>
    </message>
    <message>
        <location line="-196"/>
        <location line="+179"/>
        <source>Governor setup</source>
        <translation>定速设置</translation>
    </message>
    <message>
        <location line="-154"/>
        <location line="+188"/>
        <source>Backup and Presets</source>
        <translation>备份与预设</translation>
    </message>
    <message>
        <location line="-163"/>
        <location line="+180"/>
        <source>Analyze</source>
        <translation>分析</translation>
    </message>
    <message>
        <location line="-143"/>
        <location line="+160"/>
        <source>Firmware update</source>
        <translation>固件更新</translation>
    </message>
    <message>
        <location line="-112"/>
        <source>Here is the starting point for your TARVO setup. Some options will be available only when the system has passed initialization sequence completely. In case the &quot;Radio Init&quot; sequence does not finish, check whether the receiver is connected correctly and the radio system is powered on and bound to the receiver. Also note that before the first use you must set up the radio system used in Control Setup menu!</source>
        <translation>这里是 TARVO 设置的起点。某些选项只有在系统完全完成初始化后才可用。如果“Radio Init”阶段无法结束，请检查接收机是否连接正确，遥控器是否已开机并与接收机对频。另请注意，首次使用前必须在遥控设置菜单中设置所用的遥控系统！</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Control Setup</source>
        <translation>遥控设置</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Basic heli Setup</source>
        <translation>直升机基本设置</translation>
    </message>
</context>
<context>
    <name>TarvoFblApp</name>
    <message>
        <location filename="../src/tarvofblapp.cpp" line="+334"/>
        <source>Governor</source>
        <translation>定速器</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Rescue, Banks</source>
        <translation>救机，参数组</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SRXL ZR6020 Only</source>
        <translation>仅 SRXL ZR6020</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Beta</source>
        <translation>测试版</translation>
    </message>
</context>
<context>
    <name>TarvoFblv50App</name>
    <message>
        <location filename="../src/tarvofblv50app.cpp" line="+98"/>
        <source>Gov</source>
        <translation>定速</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Telemetry</source>
        <translation>遥测</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Rescue/Banks</source>
        <translation>救机/参数组</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Tailmotor</source>
        <translation>尾电机</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+464"/>
        <source>Beta</source>
        <translation>测试版</translation>
    </message>
    <message>
        <location line="-165"/>
        <source>unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <location line="+101"/>
        <source>Firmware update</source>
        <translation>固件更新</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Control setup</source>
        <translation>遥控设置</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Basic heli setup</source>
        <translation>直升机基本设置</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Parameter setup</source>
        <translation>参数设置</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Governor setup</source>
        <translation>定速设置</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Backup and Presets</source>
        <translation>备份与预设</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Analyzation</source>
        <translation>分析</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Debugging</source>
        <translation>调试</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>ZezeduzoRaverov (Rescue bailout), Bank switching</source>
        <translation>ZezeduzoRaverov（救机），参数组切换</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>DEMO MODE</source>
        <translation>演示模式</translation>
    </message>
</context>
<context>
    <name>TarvoFblv50_TarvoOverview</name>
    <message>
        <location filename="../src/tarvofblv50_tarvooverview.cpp" line="+62"/>
        <source>Recovery Mode</source>
        <translation>恢复模式</translation>
    </message>
    <message>
        <location line="+178"/>
        <source>Powerup</source>
        <translation>上电</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Sensor init</source>
        <translation>传感器初始化</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Radio init</source>
        <translation>遥控初始化</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>System ready</source>
        <translation>系统就绪</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Warning! Reset occured.</source>
        <translation>警告！设备发生了复位。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Error! Sensor failure.</source>
        <translation>错误！传感器故障。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Error! No radio signal.</source>
        <translation>错误！无遥控信号。</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Flightmode/Bank 1</source>
        <translation>飞行模式/参数组 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Flightmode/Bank 3</source>
        <translation>飞行模式/参数组 3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Flightmode/Bank 2</source>
        <translation>飞行模式/参数组 2</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>Loading data...%1%</source>
        <translation>正在加载数据...%1%</translation>
    </message>
</context>
<context>
    <name>TarvoFblv52App</name>
    <message>
        <location filename="../src/tarvofblv5xapps.cpp" line="+41"/>
        <source>Control setup</source>
        <translation>遥控设置</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Basic heli setup</source>
        <translation>直升机基本设置</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Parameter setup</source>
        <translation>参数设置</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Governor setup</source>
        <translation>定速设置</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Backup and Presets</source>
        <translation>备份与预设</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Analyzation</source>
        <translation>分析</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Expert setup</source>
        <translation>专家设置</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Governor</source>
        <translation>定速器</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Rescue, Banks</source>
        <translation>救机，参数组</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Beta</source>
        <translation>测试版</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DEMO MODE</source>
        <translation>演示模式</translation>
    </message>
</context>
<context>
    <name>TarvoFblv53App</name>
    <message>
        <location line="+19"/>
        <source>Control setup</source>
        <translation>遥控设置</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Basic heli setup</source>
        <translation>直升机基本设置</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Parameter setup</source>
        <translation>参数设置</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Governor setup</source>
        <translation>定速设置</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Backup and Presets</source>
        <translation>备份与预设</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Analyzation</source>
        <translation>分析</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Rescue, Bankswitch</source>
        <translation>救机，参数组切换</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Telemetry</source>
        <translation>遥测</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tailmotor</source>
        <translation>尾电机</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Beta</source>
        <translation>测试版</translation>
    </message>
</context>
<context>
    <name>TarvoFblv57App</name>
    <message>
        <location line="+20"/>
        <source>Control setup</source>
        <translation>遥控设置</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Basic heli setup</source>
        <translation>直升机基本设置</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Parameter setup</source>
        <translation>参数设置</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Governor setup</source>
        <translation>定速设置</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Backup and Presets</source>
        <translation>备份与预设</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Analyzation</source>
        <translation>分析</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Rescue, Bankswitch</source>
        <translation>救机，参数组切换</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Telemetry</source>
        <translation>遥测</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tailmotor</source>
        <translation>尾电机</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Beta</source>
        <translation>测试版</translation>
    </message>
</context>
<context>
    <name>TarvoOverviewWidget</name>
    <message>
        <location filename="../src/tarvooverview.ui" line="+22"/>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Hardware</source>
        <translation>硬件</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Firmware</source>
        <translation>固件</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Features</source>
        <translation>功能</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Serial Number</source>
        <translation>序列号</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Unsupported firmware! Please update this device to the latest version.</source>
        <translation>不支持的固件！请将此设备更新到最新版本。</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Basic heli setup</source>
        <translation>直升机基本设置</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Parameter setup</source>
        <translation>参数设置</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Governor setup</source>
        <translation>定速设置</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Expert setup</source>
        <translation>专家设置</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Firmware update</source>
        <translation>固件更新</translation>
    </message>
</context>
<context>
    <name>TarvoPlaceholderWidget</name>
    <message>
        <location filename="../src/tarvoplaceholderview.ui" line="+14"/>
        <source>Page not available</source>
        <translation>页面不可用</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>This page is not available yet.</source>
        <translation>此页面尚不可用。</translation>
    </message>
</context>
<context>
    <name>TarvoPlugin</name>
    <message>
        <location filename="../src/tarvoplugin.cpp" line="+36"/>
        <source>Configures the flybarless controllers of the Tarvo family.</source>
        <translation>配置 Tarvo 系列的无副翼控制器。</translation>
    </message>
    <message>
        <location line="+150"/>
        <source>Tarvo</source>
        <translation>Tarvo</translation>
    </message>
</context>
</TS>
