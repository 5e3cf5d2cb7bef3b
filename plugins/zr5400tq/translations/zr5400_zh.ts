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
        <translation>尾舵速率一致性</translation>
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
        <translation>周期响应</translation>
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
        <translation>总距增强</translation>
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
