<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>VelkorViewModel</name>
    <message>
        <source>View Name</source>
        <translation>页面名称</translation>
    </message>
</context>
</TS>
