<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh">
<context>
    <name>ZR5400App</name>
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
        <translation>备份和预设</translation>
    </message>
    <message>
        <source>Firmware update</source>
        <translation>固件更新</translation>
    </message>
</context>
<context>
    <name>ZR5400Overview</name>
    <message>
        <source>Loading data...%1%</source>
        <translation>正在加载数据...%1%</translation>
    </message>
</context>
<context>
    <name>ZR5400OverviewWidget</name>
    <message>
        <source>ZR5400Overview</source>
        <translation>ZR5400Overview</translation>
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
        <source>Backup and Presets</source>
        <translation>备份和预设</translation>
    </message>
    <message>
        <source>Firmware update</source>
        <translation>固件更新</translation>
    </message>
    <message>
        <source>Please wait, data transfer in progress.</source>
        <translation>请稍候，正在传输数据。</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>正在加载...</translation>
    </message>
</context>
<context>
    <name>ZR5400PlaceholderView</name>
    <message>
        <source>&quot;%1&quot; is not available yet.</source>
        <translation>“%1”尚不可用。</translation>
    </message>
</context>
<context>
    <name>ZR5400Plugin</name>
    <message>
        <source>Configures receivers with an integrated flybarless controller.</source>
        <translation>配置集成无副翼控制器的接收机。</translation>
    </message>
</context>
</TS>
