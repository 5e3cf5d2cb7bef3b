<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>BrenicPlugin</name>
    <message>
        <source>Configures the flybarless controllers of the PELLAR VANTRO generation.</source>
        <translation>配置 PELLAR VANTRO 系列的无副翼控制器。</translation>
    </message>
    <message>
        <source>PELLAR VANTRO</source>
        <translation>PELLAR VANTRO</translation>
    </message>
</context>
<context>
    <name>Brenicv50App</name>
    <message>
        <source>Governor</source>
        <translation>定速</translation>
    </message>
    <message>
        <source>Rescue, Banks</source>
        <translation>救机，参数组</translation>
    </message>
    <message>
        <source>Telemetry</source>
        <translation>遥测</translation>
    </message>
    <message>
        <source>Beta</source>
        <translation>测试版</translation>
    </message>
</context>
<context>
    <name>Brenicv54App</name>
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
</context>
<context>
    <name>Brenicv56App</name>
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
</context>
<context>
    <name>Brenicv57App</name>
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
</context>
</TS>
