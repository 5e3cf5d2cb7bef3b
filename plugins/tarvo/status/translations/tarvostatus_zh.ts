<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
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
        <source>ATTITUDE: not positioned correctly</source>
        <translation>姿态：位置不正确</translation>
    </message>
    <message>
        <source>ATTITUDE: release cyclic!</source>
        <translation>姿态：请松开循环杆！</translation>
    </message>
    <message>
        <source>ATTITUDE: heli flying</source>
        <translation>姿态：直升机正在飞行</translation>
    </message>
    <message>
        <source>ATTITUDE: wrong collective position!</source>
        <translation>姿态：总距位置错误！</translation>
    </message>
    <message>
        <source>ATTITUDE: not in rest position</source>
        <translation>姿态：不在静止位置</translation>
    </message>
    <message>
        <source>ATTITUDE: heli moved</source>
        <translation>姿态：直升机被移动</translation>
    </message>
    <message>
        <source>ATTITUDE: heli shaking</source>
        <translation>姿态：直升机在晃动</translation>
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
<context>
    <name>TarvoFblv50DebugView</name>
    <message>
        <source>Value refused</source>
        <translation>数值被拒绝</translation>
    </message>
    <message>
        <source>"%1" is not a value the device can take. Enter a whole number from %2 to %3.</source>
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
</TS>
