<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AmpwatchGui</name>
    <message>
        <source>Flight log</source>
        <translation>飞行日志</translation>
    </message>
    <message>
        <source>Flight logs are not available in this build.</source>
        <translation>此版本不提供飞行日志。</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Flight logs would be kept in: %1</source>
        <translation>飞行日志将保存在：%1</translation>
    </message>
</context>
</TS>
