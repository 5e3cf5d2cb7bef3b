<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>ZephlinkApp</name>
    <message>
        <source>Firmware update</source>
        <translation>固件更新</translation>
    </message>
    <message>
        <source>DEMO MODE</source>
        <translation>演示模式</translation>
    </message>
    <message>
        <source>The adapter did not accept the name.</source>
        <translation>适配器未接受该名称。</translation>
    </message>
    <message>
        <source>The adapter did not accept the switch-off time.</source>
        <translation>适配器未接受该关闭时间。</translation>
    </message>
    <message>
        <source>The adapter did not accept the pin code.</source>
        <translation>适配器未接受该PIN码。</translation>
    </message>
</context>
<context>
    <name>ZephlinkOverviewWidget</name>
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
        <source>bootloader version</source>
        <translation>引导程序版本</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>序列号</translation>
    </message>
    <message>
        <source>serial number</source>
        <translation>序列号</translation>
    </message>
    <message>
        <source>Automatic deactivation after: </source>
        <translation>自动关闭时间：</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>s</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Change pin code...</source>
        <translation>更改PIN码...</translation>
    </message>
    <message>
        <source>Please enter new 4-digit pin code to access the Zephlink device:</source>
        <translation>请输入用于访问Zephlink设备的新4位PIN码：</translation>
    </message>
    <message>
        <source>Firmware update</source>
        <translation>固件更新</translation>
    </message>
</context>
<context>
    <name>ZephlinkPlugin</name>
    <message>
        <source>Configures the Zephlink Bluetooth interface adapter.</source>
        <translation>配置Zephlink蓝牙接口适配器。</translation>
    </message>
</context>
</TS>
