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
        <translation>备份与预设</translation>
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
        <translation>备份与预设</translation>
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
    <name>ZR5400ParameterWidget</name>
    <message>
        <source>ZR5400Parameter menu</source>
        <translation>ZR5400Parameter menu</translation>
    </message>
    <message>
        <source>Control style</source>
        <translation>操控风格</translation>
    </message>
    <message>
        <source>&lt;p&gt;Choose how the ZR5400TQ receiver turns the helicopter for your stick inputs. Each preset combines rotation rates and stick expo to suit a flying style, from calm beginner flying to extreme 3D.&lt;/p&gt;&lt;p&gt;With a custom setup you adjust the rate and expo of every axis yourself.&lt;/p&gt;</source>
        <translation>&lt;p&gt;选择 ZR5400TQ 接收机如何根据您的摇杆输入转动直升机。每个预设组合了适合某种飞行风格的旋转速率和摇杆指数，从平稳的初学者飞行到极限 3D。&lt;/p&gt;&lt;p&gt;使用自定义设置，您可以自行调整每个轴的速率和指数。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Edit custom setup</source>
        <translation>编辑自定义设置</translation>
    </message>
    <message>
        <source>Aileron</source>
        <translation>副翼</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>速率</translation>
    </message>
    <message>
        <source>Expo</source>
        <translation>指数</translation>
    </message>
    <message>
        <source>Elevator</source>
        <translation>升降</translation>
    </message>
    <message>
        <source>Rudder</source>
        <translation>尾舵</translation>
    </message>
    <message>
        <source>Collective</source>
        <translation>总距</translation>
    </message>
    <message>
        <source>Beginner</source>
        <translation>初学者</translation>
    </message>
    <message>
        <source>Sport</source>
        <translation>运动</translation>
    </message>
    <message>
        <source>Pro</source>
        <translation>专业</translation>
    </message>
    <message>
        <source>Extrem</source>
        <translation>极限</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>线性</translation>
    </message>
    <message>
        <source>Custom setup</source>
        <translation>自定义设置</translation>
    </message>
    <message>
        <source>Speed flight stability</source>
        <translation>高速飞行稳定性</translation>
    </message>
    <message>
        <source>&lt;p&gt;Test this setting in fast forward flight with jerky collective inputs. If the helicopter pitches up or down, raise the stability only as far as needed.&lt;/p&gt;&lt;p&gt;Keep the cyclic gain of the ZR5400TQ receiver as high as possible.&lt;/p&gt;</source>
        <translation>&lt;p&gt;请在快速前飞中用急促的总距输入测试此设置。如果直升机抬头或低头，只需按需要提高稳定性。&lt;/p&gt;&lt;p&gt;尽量保持 ZR5400TQ 接收机的周期增益较高。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Stability value</source>
        <translation>稳定值</translation>
    </message>
    <message>
        <source>Very low </source>
        <translation>很低 </translation>
    </message>
    <message>
        <source>Low</source>
        <translation>低</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>中</translation>
    </message>
    <message>
        <source>High</source>
        <translation>高</translation>
    </message>
    <message>
        <source>Very high</source>
        <translation>很高</translation>
    </message>
    <message>
        <source>Rudder rate consistency</source>
        <translation>尾旋速率一致性</translation>
    </message>
    <message>
        <source>&lt;p&gt;How hard the ZR5400TQ receiver holds a rotation rate on the tail in heading-lock mode.&lt;/p&gt;&lt;p&gt;Too low a value gives inconsistent pirouettes; too high a value makes the rudder delayed and imprecise.&lt;/p&gt;</source>
        <translation>&lt;p&gt;在锁尾模式下 ZR5400TQ 接收机保持尾部旋转速率的力度。&lt;/p&gt;&lt;p&gt;数值过低会使自旋不一致；数值过高会使尾舵迟滞且不精确。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Consistency value</source>
        <translation>一致性值</translation>
    </message>
    <message>
        <source>Very low</source>
        <translation>很低</translation>
    </message>
    <message>
        <source>Stick deadzone</source>
        <translation>摇杆死区</translation>
    </message>
    <message>
        <source>&lt;p&gt;The range around stick centre in which the ZR5400TQ receiver ignores stick input.&lt;/p&gt;&lt;p&gt;If your transmitter sticks do not return exactly to centre and the helicopter drifts, raise the deadzone step by step only until the drift stops.&lt;/p&gt;</source>
        <translation>&lt;p&gt;ZR5400TQ 接收机忽略摇杆输入的摇杆中位附近范围。&lt;/p&gt;&lt;p&gt;如果遥控器摇杆不能准确回中且直升机漂移，请逐步增大死区，直到漂移停止为止。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Deadzone value</source>
        <translation>死区值</translation>
    </message>
    <message>
        <source>Very small </source>
        <translation>很小 </translation>
    </message>
    <message>
        <source>Small</source>
        <translation>小</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>大</translation>
    </message>
    <message>
        <source>Very large</source>
        <translation>很大</translation>
    </message>
    <message>
        <source>DoriVud</source>
        <translation>DoriVud</translation>
    </message>
    <message>
        <source>&lt;p&gt;DoriVud precompensates the torque on the tail when collective and cyclic change.&lt;/p&gt;&lt;p&gt;First check that the direction matches the sense of rotation of your main rotor, then pick low or high, or a custom setup of the ZR5400TQ receiver.&lt;/p&gt;</source>
        <translation>&lt;p&gt;DoriVud 在总距和周期变距变化时预先补偿尾部扭矩。&lt;/p&gt;&lt;p&gt;请先检查方向是否与主旋翼的旋转方向一致，然后选择低或高，或 ZR5400TQ 接收机的自定义设置。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Cyclic</source>
        <translation>周期变距</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>方向</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>正常</translation>
    </message>
    <message>
        <source>reversed</source>
        <translation>反向</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Low - normal</source>
        <translation>低 - 正常</translation>
    </message>
    <message>
        <source>High - normal</source>
        <translation>高 - 正常</translation>
    </message>
    <message>
        <source>Low - reversed</source>
        <translation>低 - 反向</translation>
    </message>
    <message>
        <source>High - reversed</source>
        <translation>高 - 反向</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>Cyclic response</source>
        <translation>循环响应</translation>
    </message>
    <message>
        <source>&lt;p&gt;A more aggressive response of the ZR5400TQ receiver to roll and pitch commands, for a feel like a flybarred helicopter.&lt;/p&gt;&lt;p&gt;Start with &quot;slightly increased&quot;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;ZR5400TQ 接收机对横滚和俯仰指令的更积极响应，带来类似有副翼直升机的手感。&lt;/p&gt;&lt;p&gt;请从“略微提高”开始。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Response value</source>
        <translation>响应值</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>正常</translation>
    </message>
    <message>
        <source>Slightly increased</source>
        <translation>略微提高</translation>
    </message>
    <message>
        <source>Increased</source>
        <translation>提高</translation>
    </message>
    <message>
        <source>Pitch boost</source>
        <translation>螺距增强</translation>
    </message>
    <message>
        <source>&lt;p&gt;Extra collective pitch that the ZR5400TQ receiver adds for fast movements of the thrust stick.&lt;/p&gt;&lt;p&gt;Start with &quot;low&quot;: too high a boost feels spongy and overshoots.&lt;/p&gt;</source>
        <translation>&lt;p&gt;ZR5400TQ 接收机在快速移动油门摇杆时额外增加的总距。&lt;/p&gt;&lt;p&gt;请从“低”开始：增强过高会感觉发软并产生过冲。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Boost value</source>
        <translation>增强值</translation>
    </message>
    <message>
        <source>Nitro Governor</source>
        <translation>燃油定速器</translation>
    </message>
    <message>
        <source>Some parts of this setting can only be made on the device.</source>
        <translation>此设置的部分内容只能在设备上完成。</translation>
    </message>
    <message>
        <source>&lt;p&gt;The governor keeps a constant rotor head speed. It needs a motor speed sensor on the AUX3 port.&lt;/p&gt;&lt;p&gt;Switch the function on here and set the parameters from which the rotor speed is computed.&lt;/p&gt;</source>
        <translation>&lt;p&gt;定速器保持旋翼头转速恒定。它需要在 AUX3 端口上连接电机转速传感器。&lt;/p&gt;&lt;p&gt;请在此开启该功能，并设置用于计算旋翼转速的参数。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Governor function</source>
        <translation>定速功能</translation>
    </message>
    <message>
        <source>off</source>
        <translation>关</translation>
    </message>
    <message>
        <source>on</source>
        <translation>开</translation>
    </message>
    <message>
        <source>Sensor prescaler</source>
        <translation>传感器预分频</translation>
    </message>
    <message>
        <source>Gear ratio (x.xx : 1)</source>
        <translation>齿轮比 (x.xx : 1)</translation>
    </message>
    <message>
        <source>Throttle response in unloaded conditions</source>
        <translation>空载时的油门响应</translation>
    </message>
    <message>
        <source>&lt;p&gt;This setting keeps the governor from overspeeding the head or giving too much throttle when the helicopter goes from a loaded to an unloaded condition.&lt;/p&gt;&lt;ul&gt;&lt;li&gt;Engines of larger 700-size helicopters: the low setting.&lt;/li&gt;&lt;li&gt;Smaller .30-size engines: the aggressive setting.&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;p&gt;此设置防止直升机从负载状态转为空载状态时定速器使旋翼头超速或给油过多。&lt;/p&gt;&lt;ul&gt;&lt;li&gt;较大的 700 级直升机发动机：低设置。&lt;/li&gt;&lt;li&gt;较小的 .30 级发动机：激进设置。&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>Custom throttle response</source>
        <translation>自定义油门响应</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>数值</translation>
    </message>
    <message>
        <source>Moderate</source>
        <translation>适中</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>快</translation>
    </message>
    <message>
        <source>Aggressive</source>
        <translation>激进</translation>
    </message>
    <message>
        <source>Initial rotor spool-up rate</source>
        <translation>旋翼初始加速率</translation>
    </message>
    <message>
        <source>&lt;p&gt;The rate at which the motor speed rises from the point where the governor engages to the set rotor speed.&lt;/p&gt;&lt;p&gt;It applies only when the throttle is raised slowly; else the bailout function may act.&lt;/p&gt;</source>
        <translation>&lt;p&gt;从定速器接入点到设定旋翼转速期间电机转速上升的速率。&lt;/p&gt;&lt;p&gt;仅在缓慢推油门时适用；否则可能触发紧急复飞功能。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Custom spool-up rate</source>
        <translation>自定义加速率</translation>
    </message>
    <message>
        <source>50 rpm/s</source>
        <translation>50 rpm/s</translation>
    </message>
    <message>
        <source>100 rpm/s</source>
        <translation>100 rpm/s</translation>
    </message>
    <message>
        <source>200 rpm/s</source>
        <translation>200 rpm/s</translation>
    </message>
    <message>
        <source>300 rpm/s</source>
        <translation>300 rpm/s</translation>
    </message>
    <message>
        <source>400 rpm/s</source>
        <translation>400 rpm/s</translation>
    </message>
    <message>
        <source>Bailout function</source>
        <translation>紧急复飞功能</translation>
    </message>
    <message>
        <source>&lt;p&gt;When the throttle channel moves from below 25% to above 60% very quickly, the governor uses a faster spool-up to recover from an autorotation. This setting chooses how aggressively the throttle rises then.&lt;/p&gt;&lt;p&gt;&quot;Bailout OFF&quot; turns this off and leaves the normal spool-up.&lt;/p&gt;</source>
        <translation>&lt;p&gt;当油门通道非常快速地从 25% 以下移到 60% 以上时，定速器使用更快的加速以从自旋下降中恢复。此设置选择此时油门上升的激进程度。&lt;/p&gt;&lt;p&gt;“紧急复飞 关”关闭此功能并保留正常加速。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Bailout OFF</source>
        <translation>紧急复飞 关</translation>
    </message>
    <message>
        <source>Smooth</source>
        <translation>平缓</translation>
    </message>
</context>
<context>
    <name>ZR5400Plugin</name>
    <message>
        <source>Configures receivers with an integrated flybarless controller.</source>
        <translation>配置集成无副翼控制器的接收机。</translation>
    </message>
</context>
<context>
    <name>ZR5400Setup</name>
    <message>
        <source>&lt;html&gt;horizontal&lt;/html&gt;</source>
        <translation>&lt;html&gt;水平&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;vertical&lt;/html&gt;</source>
        <translation>&lt;html&gt;垂直&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>ZR5400SetupWidget</name>
    <message>
        <source>Setup menu</source>
        <translation>设置菜单</translation>
    </message>
    <message>
        <source>Device orientation</source>
        <translation>设备安装方向</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;The ZR5400TQ receiver may be mounted flat or upright, normal or inverted, with the pin row of the servo connectors pointing with or against the flight direction.&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;&lt;b&gt;Its axes must be aligned exactly with the axes of the helicopter.&lt;/b&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;For further information refer to the manual.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;ZR5400TQ 接收机可以平放或竖放、正装或倒装安装，舵机插针排可朝向飞行方向或背向飞行方向。&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;&lt;b&gt;其各轴必须与直升机的各轴精确对齐。&lt;/b&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;更多信息请参阅说明书。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Swashplate servo update rate</source>
        <translation>斜盘舵机刷新率</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Set the update rate of the swashplate servos as high as your servos allow.&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;&lt;b&gt;Too high an update rate can damage the servos.&lt;/b&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;The &lt;a href=&quot;https://wiki.dorvane.net/index.php/The_TORQEN_servo_list/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;TORQEN servo list&lt;/span&gt;&lt;/a&gt; gives recommendations.&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;For further information refer to the manual.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;请将斜盘舵机的刷新频率设置为舵机允许的最高值。&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;&lt;b&gt;刷新频率过高可能损坏舵机。&lt;/b&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;&lt;a href=&quot;https://wiki.dorvane.net/index.php/The_TORQEN_servo_list/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;TORQEN 舵机列表&lt;/span&gt;&lt;/a&gt;提供了建议。&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;更多信息请参阅说明书。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>50 Hz (old analog servo)</source>
        <translation>50 Hz（旧式模拟舵机）</translation>
    </message>
    <message>
        <source>65 Hz (analog servo)</source>
        <translation>65 Hz（模拟舵机）</translation>
    </message>
    <message>
        <source>120 Hz (digital servo)</source>
        <translation>120 Hz（数字舵机）</translation>
    </message>
    <message>
        <source>165 Hz (high quality servo)</source>
        <translation>165 Hz（高品质舵机）</translation>
    </message>
    <message>
        <source>200 Hz (high speed servo)</source>
        <translation>200 Hz（高速舵机）</translation>
    </message>
    <message>
        <source>Custom value</source>
        <translation>自定义值</translation>
    </message>
    <message>
        <source>Rudder servo center pulse width</source>
        <translation>尾舵机中位脉宽</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Almost all servos use a center pulse width of 1520 µs. Special servos state their own center pulse; choose it here.&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;For further information refer to the manual.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;几乎所有舵机都使用 1520 µs 的中位脉宽。特殊舵机会注明其自身的中位脉宽；请在此处选择。&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;更多信息请参阅说明书。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>1520 µs (Normal servo)</source>
        <translation>1520 µs（普通舵机）</translation>
    </message>
    <message>
        <source>760 µs (special gyro servo)</source>
        <translation>760 µs（专用陀螺舵机）</translation>
    </message>
    <message>
        <source>960 µs (Logictec gyro servo)</source>
        <translation>960 µs（Logictec 陀螺舵机）</translation>
    </message>
    <message>
        <source>Rudder servo update rate</source>
        <translation>尾舵机刷新率</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Set the update rate of the rudder servo as high as your servo allows.&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;&lt;b&gt;Too high an update rate can damage the servo.&lt;/b&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;The &lt;a href=&quot;https://wiki.dorvane.net/index.php/The_TORQEN_servo_list/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;TORQEN servo list&lt;/span&gt;&lt;/a&gt; gives recommendations.&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;For further information refer to the manual.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;请将尾舵机的刷新频率设置为舵机允许的最高值。&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;&lt;b&gt;刷新频率过高可能损坏舵机。&lt;/b&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;&lt;a href=&quot;https://wiki.dorvane.net/index.php/The_TORQEN_servo_list/en?setlang=en&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#ffaa00;&quot;&gt;TORQEN 舵机列表&lt;/span&gt;&lt;/a&gt;提供了建议。&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;更多信息请参阅说明书。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>50 Hz (analog servo)</source>
        <translation>50 Hz（模拟舵机）</translation>
    </message>
    <message>
        <source>165 Hz (slow digital servo)</source>
        <translation>165 Hz（慢速数字舵机）</translation>
    </message>
    <message>
        <source>200 Hz (high quality servo)</source>
        <translation>200 Hz（高品质舵机）</translation>
    </message>
    <message>
        <source>333 Hz (high speed gyro servo)</source>
        <translation>333 Hz（高速陀螺舵机）</translation>
    </message>
    <message>
        <source>560 Hz (760µs pulse servo only)</source>
        <translation>560 Hz（仅限 760µs 脉宽舵机）</translation>
    </message>
    <message>
        <source>Rudder servo adjustment</source>
        <translation>尾舵机调整</translation>
    </message>
    <message>
        <source>Some parts of this setting can only be made on the device.</source>
        <translation>此设置的部分内容只能在设备上完成。</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Connect the rudder servo to CH4 and fit the servo horn at 90 degrees.&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Move the servo to each end point with the rudder stick and wait until the device has stored it. Reverse the rudder channel in the transmitter when needed. You can readjust the throw here later.&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;For further information refer to the manual.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;将尾舵机连接到 CH4，并以 90 度安装舵机摇臂。&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;用尾舵摇杆将舵机推到每个端点，并等待设备保存该端点。如有需要，请在遥控器中反向尾舵通道。以后可以在此处重新调整行程。&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;更多信息请参阅说明书。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Servo throw</source>
        <translation>舵机行程</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Gyro adjustment</source>
        <translation>陀螺仪调整</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Set 50 % heading-lock gain in the transmitter: the status LED lights blue and LED G is lit.&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Turn the helicopter about its rotor axis and check that the rudder servo steers against the turn; invert the gyro direction if it does not.&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;For further information refer to the manual.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;在遥控器中设置 50% 的锁尾感度：状态 LED 亮蓝色，LED G 点亮。&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;绕旋翼轴转动直升机，检查尾舵机是否反向修正转动；如果不是，请反转陀螺仪方向。&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;更多信息请参阅说明书。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Gyro direction</source>
        <translation>陀螺仪方向</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>正常</translation>
    </message>
    <message>
        <source>inverted</source>
        <translation>反向</translation>
    </message>
    <message>
        <source>Swashplate servo center position</source>
        <translation>斜盘舵机中位</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Adjust the servo centers in menu point G of the device with the sticks: the elevator stick trims, the rudder stick switches to the next servo.&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;You can readjust the centers here later.&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;For further information refer to the manual.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;在设备菜单项 G 中用摇杆调整舵机中位：升降摇杆进行微调，尾舵摇杆切换到下一个舵机。&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;以后可以在此处重新调整中位。&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;更多信息请参阅说明书。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Servo CH1 (Elevator)</source>
        <translation>舵机 CH1（升降）</translation>
    </message>
    <message>
        <source>Servo CH2 (Aileron left)</source>
        <translation>舵机 CH2（左副翼）</translation>
    </message>
    <message>
        <source>Servo CH3 (Aileron right)</source>
        <translation>舵机 CH3（右副翼）</translation>
    </message>
    <message>
        <source>Swashplate type and mixing</source>
        <translation>斜盘类型与混控</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Choose the swashplate type. Connect the servos in the order CH1 elevator, CH2 roll left, CH3 roll right; with mCCPM CH1 elevator, CH2 roll, CH3 pitch.&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Use the custom setting for multi-blade heads and special swashplates.&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;For further information refer to the manual.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;选择斜盘类型。按 CH1 升降、CH2 左横滚、CH3 右横滚的顺序连接舵机；mCCPM 时为 CH1 升降、CH2 横滚、CH3 螺距。&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;多桨头和特殊斜盘请使用自定义设置。&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;更多信息请参阅说明书。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Edit custom values</source>
        <translation>编辑自定义值</translation>
    </message>
    <message>
        <source>no Mixing (mCCPM)</source>
        <translation>无混控（mCCPM）</translation>
    </message>
    <message>
        <source>90 deg</source>
        <translation>90 度</translation>
    </message>
    <message>
        <source>120 deg (mostly used)</source>
        <translation>120 度（最常用）</translation>
    </message>
    <message>
        <source>135/140 deg</source>
        <translation>135/140 度</translation>
    </message>
    <message>
        <source>Custom values</source>
        <translation>自定义值</translation>
    </message>
    <message>
        <source>Virtual phasing</source>
        <translation>虚拟相位</translation>
    </message>
    <message>
        <source>Swash mixing (eCCPM)</source>
        <translation>斜盘混控 (eCCPM)</translation>
    </message>
    <message>
        <source>On</source>
        <translation>开</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>关</translation>
    </message>
    <message>
        <source>Servo CH1</source>
        <translation>舵机 CH1</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>角度</translation>
    </message>
    <message>
        <source>Ratio</source>
        <translation>比例</translation>
    </message>
    <message>
        <source>Servo CH2</source>
        <translation>舵机 CH2</translation>
    </message>
    <message>
        <source>Servo CH3</source>
        <translation>舵机 CH3</translation>
    </message>
    <message>
        <source>Swashplate servo directions</source>
        <translation>斜盘舵机方向</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Set the servo directions so that collective pitch moves the swashplate up and down evenly.&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Then reverse aileron and elevator in the transmitter where they move the wrong way.&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;For further information refer to the manual.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;设置舵机方向，使总距能让斜盘均匀地上下移动。&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;然后在遥控器中反向方向错误的横滚和升降。&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;更多信息请参阅说明书。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Swashplate-Servo Throw</source>
        <translation>斜盘舵机行程</translation>
    </message>
    <message>
        <source>This setting can only be made on the device.</source>
        <translation>此设置只能在设备上进行。</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Enter setup point J of the device and set exactly 6 degrees of cyclic pitch on the roll axis with the aileron stick.&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Store the setting with the button of the device.&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;For further information refer to the manual.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;进入设备的设置项 J，用副翼摇杆在横滚轴上精确设置 6 度的周期螺距。&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;用设备上的按键保存设置。&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;更多信息请参阅说明书。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Collective pitch</source>
        <translation>总距</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Enter setup point K of the device and set the pitch at full and at minimum thrust stick with the rudder stick.&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;You can readjust the pitch here later.&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;For further information refer to the manual.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;进入设备的设置项 K，用尾舵摇杆设置油门摇杆最高和最低时的螺距。&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;以后可以在此处重新调整螺距。&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;更多信息请参阅说明书。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Maximum and minimum pitch</source>
        <translation>最大和最小螺距</translation>
    </message>
    <message>
        <source>Cyclic limit adjustment</source>
        <translation>循环限位调整</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;With full positive and full negative thrust stick, add aileron and elevator up to the end point and raise the limit as far as no servo jams.&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;The limit acts on a circle and on all servos at once.&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;For further information refer to the manual.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;在总距正向最大和负向最大时，将横滚和升降打到底，并在没有舵机卡住的前提下尽量提高限制。&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;该限制作用于一个圆，并同时作用于所有舵机。&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;更多信息请参阅说明书。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Swashplate gyro directions</source>
        <translation>斜盘陀螺仪方向</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;Tilt the helicopter by hand: the swashplate must steer against the tilt.&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;&lt;b&gt;A wrong direction crashes the helicopter.&lt;/b&gt; Menu point M of the device shows larger movements.&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;For further information refer to the manual.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;用手倾斜直升机：斜盘必须向倾斜的反方向修正。&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;&lt;b&gt;方向错误会导致直升机坠毁。&lt;/b&gt;设备的菜单项 M 会显示更大的动作。&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;更多信息请参阅说明书。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Roll axis</source>
        <translation>横滚轴</translation>
    </message>
    <message>
        <source>Pitch axis</source>
        <translation>俯仰轴</translation>
    </message>
    <message>
        <source>Pirouette optimization direction</source>
        <translation>自旋优化方向</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;In setup point N of the device, turn the helicopter 90 degrees about the rotor axis: the swashplate must hold its direction.&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;For further information refer to the manual.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;在设备的设置项 N 中，将直升机绕旋翼轴转动 90 度：斜盘必须保持其方向。&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:6px;&quot;&gt;更多信息请参阅说明书。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Exit Wizard</source>
        <translation>退出向导</translation>
    </message>
</context>
</TS>
