<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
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
