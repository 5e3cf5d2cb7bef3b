<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh">
<context>
    <name>PelParameterWidget</name>
    <message>
        <source>&lt;p&gt;Choose how PELLAR turns the helicopter for your stick inputs. Each preset combines rotation rates and stick expo to suit a flying style, from calm beginner flying to extreme 3D.&lt;/p&gt;&lt;p&gt;With a custom setup you adjust the rate and expo of every axis yourself.&lt;/p&gt;</source>
        <translation>&lt;p&gt;选择 PELLAR如何根据您的摇杆输入转动直升机。每个预设组合了适合某种飞行风格的旋转速率和摇杆指数，从平稳的初学者飞行到极限 3D。&lt;/p&gt;&lt;p&gt;使用自定义设置，您可以自行调整每个轴的速率和指数。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Test this setting in fast forward flight with jerky collective inputs. If the helicopter pitches up or down, raise the stability only as far as needed.&lt;/p&gt;&lt;p&gt;Keep the cyclic gain of PELLAR as high as possible.&lt;/p&gt;</source>
        <translation>&lt;p&gt;请在快速前飞中用急促的总距输入测试此设置。如果直升机抬头或低头，只需按需要提高稳定性。&lt;/p&gt;&lt;p&gt;尽量保持 PELLAR的周期增益较高。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;How hard PELLAR holds a rotation rate on the tail in heading-lock mode.&lt;/p&gt;&lt;p&gt;Too low a value gives inconsistent pirouettes; too high a value makes the rudder delayed and imprecise.&lt;/p&gt;</source>
        <translation>&lt;p&gt;在锁尾模式下 PELLAR保持尾部旋转速率的力度。&lt;/p&gt;&lt;p&gt;数值过低会使自旋不一致；数值过高会使尾舵迟滞且不精确。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The range around stick centre in which PELLAR ignores stick input.&lt;/p&gt;&lt;p&gt;If your transmitter sticks do not return exactly to centre and the helicopter drifts, raise the deadzone step by step only until the drift stops.&lt;/p&gt;</source>
        <translation>&lt;p&gt;PELLAR忽略摇杆输入的摇杆中位附近范围。&lt;/p&gt;&lt;p&gt;如果遥控器摇杆不能准确回中且直升机漂移，请逐步增大死区，直到漂移停止为止。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;DoriVud precompensates the torque on the tail when collective and cyclic change.&lt;/p&gt;&lt;p&gt;First check that the direction matches the sense of rotation of your main rotor, then pick low or high, or a custom setup of PELLAR.&lt;/p&gt;</source>
        <translation>&lt;p&gt;DoriVud 在总距和周期变距变化时预先补偿尾部扭矩。&lt;/p&gt;&lt;p&gt;请先检查方向是否与主旋翼的旋转方向一致，然后选择低或高，或 PELLAR的自定义设置。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;A more aggressive response of PELLAR to roll and pitch commands, for a feel like a flybarred helicopter.&lt;/p&gt;&lt;p&gt;Start with &quot;slightly increased&quot;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;PELLAR对横滚和俯仰指令的更积极响应，带来类似有副翼直升机的手感。&lt;/p&gt;&lt;p&gt;请从“略微提高”开始。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Extra collective pitch that PELLAR adds for fast movements of the thrust stick.&lt;/p&gt;&lt;p&gt;Start with &quot;low&quot;: too high a boost feels spongy and overshoots.&lt;/p&gt;</source>
        <translation>&lt;p&gt;PELLAR在快速移动油门摇杆时额外增加的总距。&lt;/p&gt;&lt;p&gt;请从“低”开始：增强过高会感觉发软并产生过冲。&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>PelSetupWidget</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;PELLAR may be mounted flat or upright, normal or inverted, with the pin row of the servo connectors pointing with or against the flight direction.&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;&lt;b&gt;Its axes must be aligned exactly with the axes of the helicopter.&lt;/b&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;For further information refer to the manual.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;PELLAR可以平放或竖放、正装或倒装安装，舵机插针排可朝向飞行方向或背向飞行方向。&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;&lt;b&gt;其各轴必须与直升机的各轴精确对齐。&lt;/b&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;更多信息请参阅说明书。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
</TS>
