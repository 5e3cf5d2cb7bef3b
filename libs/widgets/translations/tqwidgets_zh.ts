<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>FftWidget</name>
    <message>
        <source>Max. ~</source>
        <translation>最大 ~</translation>
    </message>
    <message>
        <source> rpm</source>
        <translation> 转/分</translation>
    </message>
    <message>
        <source>0Hz</source>
        <translation>0 Hz</translation>
    </message>
    <message>
        <source>80Hz</source>
        <translation>80 Hz</translation>
    </message>
    <message>
        <source>160Hz</source>
        <translation>160 Hz</translation>
    </message>
    <message>
        <source>250Hz</source>
        <translation>250 Hz</translation>
    </message>
    <message>
        <source>330Hz</source>
        <translation>330 Hz</translation>
    </message>
    <message>
        <source>410Hz</source>
        <translation>410 Hz</translation>
    </message>
    <message>
        <source>500Hz</source>
        <translation>500 Hz</translation>
    </message>
</context>
<context>
    <name>RestorePointFiles</name>
    <message>
        <source>The restore point could not be written to %1.</source>
        <translation>无法将还原点写入 %1。</translation>
    </message>
    <message>
        <source>The file %1 could not be read. Nothing was imported.</source>
        <translation>无法读取文件 %1。未导入任何内容。</translation>
    </message>
    <message>
        <source>The file %1 is not a valid restore point: it is damaged, has been altered or is of an unknown version. Nothing was imported.</source>
        <translation>文件 %1 不是有效的还原点：它已损坏、被修改或版本未知。未导入任何内容。</translation>
    </message>
    <message>
        <source>The restore point could not be stored in %1. Nothing was imported.</source>
        <translation>无法将还原点保存到 %1。未导入任何内容。</translation>
    </message>
    <message>
        <source>Export RestorePoint</source>
        <translation>导出还原点</translation>
    </message>
    <message>
        <source>Import RestorePoint</source>
        <translation>导入还原点</translation>
    </message>
</context>
<context>
    <name>RestorePointListWidget</name>
    <message>
        <source>Form</source>
        <translation>表单</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>显示</translation>
    </message>
    <message>
        <source>all appropriate RestorePoints</source>
        <translation>所有适用的还原点</translation>
    </message>
    <message>
        <source>this device&apos;s RestorePoints</source>
        <translation>此设备的还原点</translation>
    </message>
    <message>
        <source>all appropriate RestorePoint with this firmware version</source>
        <translation>所有此固件版本的适用还原点</translation>
    </message>
    <message>
        <source>this device&apos;s RestorePoints with this firmware version</source>
        <translation>此设备此固件版本的还原点</translation>
    </message>
    <message>
        <source>Load RestorePoint</source>
        <translation>加载还原点</translation>
    </message>
    <message>
        <source>Delete RestorePoint</source>
        <translation>删除还原点</translation>
    </message>
    <message>
        <source>Export RestorePoint to file...</source>
        <translation>将还原点导出到文件...</translation>
    </message>
    <message>
        <source>Import RestorePoint from file...</source>
        <translation>从文件导入还原点...</translation>
    </message>
    <message>
        <source>Reload RestorePoint list</source>
        <translation>重新加载还原点列表</translation>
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
        <source>Export RestorePoint to file</source>
        <translation>将还原点导出到文件</translation>
    </message>
    <message>
        <source>RestorePoints (*.rsp)</source>
        <translation>还原点 (*.rsp)</translation>
    </message>
    <message>
        <source>Import RestorePoint from file</source>
        <translation>从文件导入还原点</translation>
    </message>
</context>
<context>
    <name>RestorePointWidgetV2</name>
    <message>
        <source>Export RestorePoint to file</source>
        <translation>将还原点导出到文件</translation>
    </message>
    <message>
        <source>RestorePoints (*.rsp)</source>
        <translation>还原点 (*.rsp)</translation>
    </message>
    <message>
        <source>Import RestorePoint from file</source>
        <translation>从文件导入还原点</translation>
    </message>
    <message>
        <source>Load RestorePoint</source>
        <translation>加载还原点</translation>
    </message>
    <message>
        <source>Change RestorePoint description</source>
        <translation>更改还原点说明</translation>
    </message>
    <message>
        <source>The restore point %1 has been changed, damaged or removed since the list was read. Nothing was loaded; the list is read again.</source>
        <translation>自读取列表以来，还原点 %1 已被更改、损坏或删除。未加载任何内容；正在重新读取列表。</translation>
    </message>
    <message>
        <source>The restore point %1 has been changed, damaged or removed since the list was read. Nothing was exported; the list is read again.</source>
        <translation>自读取列表以来，还原点 %1 已被更改、损坏或删除。未导出任何内容；正在重新读取列表。</translation>
    </message>
    <message>
        <source>The restore point %1 has been changed, damaged or removed since the list was read. The description was not saved; the list is read again.</source>
        <translation>自读取列表以来，还原点 %1 已被更改、损坏或删除。说明未保存；正在重新读取列表。</translation>
    </message>
</context>
<context>
    <name>RestorePointWidgetV2Form</name>
    <message>
        <source>Form</source>
        <translation>表单</translation>
    </message>
    <message>
        <source>Export Restorepoint</source>
        <translation>导出还原点</translation>
    </message>
    <message>
        <source>Import Restorepoint</source>
        <translation>导入还原点</translation>
    </message>
    <message>
        <source>Delete Restorepoint</source>
        <translation>删除还原点</translation>
    </message>
    <message>
        <source>Load Restorepoint</source>
        <translation>加载还原点</translation>
    </message>
    <message>
        <source>Create Restorepoint</source>
        <translation>创建还原点</translation>
    </message>
    <message>
        <source>Restorepoints</source>
        <translation>还原点</translation>
    </message>
    <message>
        <source>Restorepoint description</source>
        <translation>还原点描述</translation>
    </message>
</context>
<context>
    <name>TQAppButton</name>
    <message>
        <source>Decrease %1</source>
        <translation>减小%1</translation>
    </message>
    <message>
        <source>Increase %1</source>
        <translation>增大%1</translation>
    </message>
</context>
<context>
    <name>TQAppButtonWidget</name>
    <message>
        <source>Form</source>
        <translation>表单</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
</context>
<context>
    <name>TQStackButton</name>
    <message>
        <source>Next page of %1</source>
        <translation>%1的下一页</translation>
    </message>
</context>
<context>
    <name>TQStackButtonWidget</name>
    <message>
        <source>Form</source>
        <translation>表单</translation>
    </message>
</context>
</TS>
