<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>VelkorBackupView</name>
    <message>
        <source>VelkorBackupView</source>
        <translation>VelkorBackupView</translation>
    </message>
    <message>
        <source>Heli specific presets</source>
        <translation>直升机专用预设</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Load a preset to your TARVO when used in a helicopter with the given specification and equipment.&lt;/p&gt;&lt;p&gt;For further information refer to the &lt;a href=&quot;https://wiki.dorvane.net/index.php/VelkorM:HeliPresets/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;当您的 TARVO 用于具有指定规格和装备的直升机时，请加载相应预设。&lt;/p&gt;&lt;p&gt;更多信息请参阅&lt;a href=&quot;https://wiki.dorvane.net/index.php/VelkorM:HeliPresets/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;在线手册&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>图片</translation>
    </message>
    <message>
        <source>Load Preset</source>
        <translation>加载预设</translation>
    </message>
    <message>
        <source>Backup / Restore settings</source>
        <translation>备份 / 恢复设置</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Save the current setup of your device to a file for later reference.&lt;/p&gt;&lt;p&gt; For further information refer to the &lt;a href=&quot;https://wiki.dorvane.net/index.php/VelkorM:BackupRestore/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;Online manual&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;将设备的当前设置保存到文件中，以备日后参考。&lt;/p&gt;&lt;p&gt; 更多信息请参阅&lt;a href=&quot;https://wiki.dorvane.net/index.php/VelkorM:BackupRestore/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;在线手册&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Factory reset</source>
        <translation>恢复出厂设置</translation>
    </message>
    <message>
        <source>Click the button to reset all settings to factory default. Please note that settings related to Control Setup (i.e. receiver type, function assignment, motor failsafe) will not change for safety reason.</source>
        <translation>点击按钮将所有设置恢复为出厂默认值。请注意，出于安全原因，与控制设置相关的设置（即接收机类型、功能分配、电机失控保护）不会改变。</translation>
    </message>
    <message>
        <source>Really?</source>
        <translation>确定吗？</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Writing settings failed</source>
        <translation>写入设置失败</translation>
    </message>
    <message>
        <source>The device confirmed %1 of %2 values before the transfer failed: %3
Check the connection and load the settings again.</source>
        <translation>传输失败前设备已确认 %2 个值中的 %1 个：%3
请检查连接并重新加载设置。</translation>
    </message>
    <message>
        <source>The device confirmed only %1 of %2 values in time.
Check the connection and load the settings again.</source>
        <translation>设备仅及时确认了 %2 个值中的 %1 个。
请检查连接并重新加载设置。</translation>
    </message>
    <message>
        <source>Yes, reset now!</source>
        <translation>是，立即重置！</translation>
    </message>
    <message>
        <source> Restore Point
</source>
        <translation> 还原点
</translation>
    </message>
    <message>
        <source>
Serial Nr.: </source>
        <translation>
序列号：</translation>
    </message>
    <message>
        <source>
Firmware: </source>
        <translation>
固件：</translation>
    </message>
    <message>
        <source>
Date: </source>
        <translation>
日期：</translation>
    </message>
    <message>
        <source>Creating RestorePoint failed</source>
        <translation>创建还原点失败</translation>
    </message>
    <message>
        <source>Make sure the VelkorM app has write privileges!</source>
        <translation>请确保 VelkorM 应用具有写入权限！</translation>
    </message>
    <message>
        <source>Are you sure you want to load %1 settings from this RestorePoint?</source>
        <translation>确定要从此还原点加载 %1 项设置吗？</translation>
    </message>
    <message>
        <source>Load RestorePoint data</source>
        <translation>加载还原点数据</translation>
    </message>
    <message>
        <source>Warning: The settings are from a different firmware version or even another device!</source>
        <translation>警告：这些设置来自不同的固件版本，甚至来自另一台设备！</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>确认</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected RestorePoint?</source>
        <translation>确定要删除所选的还原点吗？</translation>
    </message>
    <message>
        <source>You have changed the description for the current RestorePoint. Do you want to save it?</source>
        <translation>您已更改当前还原点的描述。是否保存？</translation>
    </message>
    <message>
        <source>Updating RestorePoint failed</source>
        <translation>更新还原点失败</translation>
    </message>
    <message>
        <source>Settings skipped</source>
        <translation>已跳过设置</translation>
    </message>
    <message>
        <source>%1 of %2 settings were not written: the device does not know them or their values are out of range.</source>
        <translation>%2 项设置中有 %1 项未写入：设备不认识这些设置，或其值超出范围。</translation>
    </message>
</context>
<context>
    <name>VelkorViewModel</name>
    <message>
        <source>View Name</source>
        <translation>页面名称</translation>
    </message>
</context>
</TS>
