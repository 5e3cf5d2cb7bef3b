<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>VelkorAccessibleNames</name>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>下一页</translation>
    </message>
    <message>
        <source>Decrease</source>
        <translation>减小</translation>
    </message>
    <message>
        <source>Increase</source>
        <translation>增大</translation>
    </message>
    <message>
        <source>Switch view</source>
        <translation>切换视图</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1（%2）</translation>
    </message>
</context>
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
        <source>The device confirmed %1 of %2 values before the transfer failed: %3.
Check the connection and load the settings again.</source>
        <translation>传输失败前设备已确认 %2 个值中的 %1 个：%3。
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
        <source>The description is too long: it has %1 characters, and a restore point holds at most %2. The restore point keeps its old description.</source>
        <translation>描述过长：共有 %1 个字符，而还原点最多只能容纳 %2 个字符。还原点保留原来的描述。</translation>
    </message>
    <message>
        <source>Settings skipped</source>
        <translation>已跳过设置</translation>
    </message>
    <message>
        <source>%1 of %2 settings were not written: the device does not know them or their values are out of range.</source>
        <translation>%2 项设置中有 %1 项未写入：设备不认识这些设置，或其值超出范围。</translation>
    </message>
    <message>
        <source>The device confirmed %1 of %2 values and kept its own value for these settings:
%3
Check them before the next flight.</source>
        <translation>设备已确认 %2 个值中的 %1 个，并为以下设置保留了自己的值：
%3
请在下次飞行前检查这些设置。</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>以及另外 %1 个</translation>
    </message>
    <message>
        <source>It kept its own value for: %1</source>
        <translation>设备为以下设置保留了自己的值：%1</translation>
    </message>
    <message>
        <source>The device did not perform the reset; its settings are unchanged.</source>
        <translation>设备未执行重置，其设置保持不变。</translation>
    </message>
</context>
<context>
    <name>VelkorCredentialStore</name>
    <message>
        <source>The credential store is not available.</source>
        <translation>凭据存储不可用。</translation>
    </message>
    <message>
        <source>No password is saved for this account.</source>
        <translation>此账户未保存密码。</translation>
    </message>
    <message>
        <source>No account name was given.</source>
        <translation>未提供账户名称。</translation>
    </message>
</context>
<context>
    <name>VelkorDevice</name>
    <message>
        <source>The firmware update failed before it was complete. Connect the controller again: if its firmware is incomplete, it opens in recovery mode, from which the firmware can be flashed again.</source>
        <translation>固件更新在完成前失败。请重新连接控制器：如果其固件不完整，它将以恢复模式启动，可从中重新写入固件。</translation>
    </message>
    <message>
        <source>The last change did not reach the controller, or the controller did not confirm it. Connect again and check the setting before the next flight.</source>
        <translation>最后一次更改未到达控制器，或控制器未确认该更改。请重新连接，并在下次飞行前检查该设置。</translation>
    </message>
    <message>
        <source>The last %1 changes did not reach the controller, or the controller did not confirm them. Connect again and check the settings before the next flight.</source>
        <translation>最后 %1 项更改未到达控制器，或控制器未确认这些更改。请重新连接，并在下次飞行前检查这些设置。</translation>
    </message>
    <message>
        <source>The factory reset did not reach the controller, or the controller did not confirm it. Connect again and reset the controller once more.</source>
        <translation>恢复出厂设置未到达控制器，或控制器未确认。请重新连接，并再次恢复出厂设置。</translation>
    </message>
    <message>
        <source>the connection to the controller was lost</source>
        <translation>与控制器的连接已断开</translation>
    </message>
    <message>
        <source>the connection to the controller was closed</source>
        <translation>与控制器的连接已关闭</translation>
    </message>
    <message>
        <source>the controller&apos;s answer did not fit the request</source>
        <translation>控制器的应答与请求不符</translation>
    </message>
</context>
<context>
    <name>VelkorParameterBinding</name>
    <message>
        <source>Value refused</source>
        <translation>数值被拒绝</translation>
    </message>
    <message>
        <source>The controller did not accept the new setting. The page shows the setting the controller keeps.</source>
        <translation>控制器未接受新的设置。页面显示控制器保留的设置。</translation>
    </message>
</context>
<context>
    <name>VelkorRecoveryView</name>
    <message>
        <source>ZR5400Recovery</source>
        <translation>ZR5400Recovery</translation>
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
        <source>&lt;html&gt;&lt;b&gt;&lt;p style=&quot;color: red&quot;&gt;Ooops, something went wrong here!&lt;/p&gt;&lt;/b&gt;This device seems to be stuck in flash mode. If this is the first time you see this, please restart. Maybe it will start over in normal operation again. Otherwise click the button below to boot into recovery mode and flash a new firmware to the device in the next step!&lt;/html&gt; </source>
        <translation>&lt;html&gt;&lt;b&gt;&lt;p style=&quot;color: red&quot;&gt;哎呀，出了点问题！&lt;/p&gt;&lt;/b&gt;此设备似乎卡在刷写模式中。如果这是您第一次看到此信息，请重新启动。它也许会恢复正常运行。否则，请点击下面的按钮进入恢复模式，并在下一步中为设备刷写新固件！&lt;/html&gt; </translation>
    </message>
    <message>
        <source>Start recovery</source>
        <translation>开始恢复</translation>
    </message>
    <message>
        <source>Please wait, recovery mode will start soon...</source>
        <translation>请稍候，恢复模式即将启动...</translation>
    </message>
</context>
<context>
    <name>VelkorUpdateView</name>
    <message>
        <source>dvNetwork Login</source>
        <translation>dvNetwork 登录</translation>
    </message>
    <message>
        <source>Login (Email)</source>
        <translation>登录名（电子邮件）</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>Save password</source>
        <translation>保存密码</translation>
    </message>
    <message>
        <source>Forgot password?</source>
        <translation>忘记密码？</translation>
    </message>
    <message>
        <source>Sign In</source>
        <translation>登录</translation>
    </message>
    <message>
        <source>Create Account</source>
        <translation>创建账户</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>&lt;p&gt;Log on to the dorvane Network to reach online content and firmware updates for your device. An internet connection is needed.&lt;/p&gt;&lt;p&gt;If you have no account yet, create one with the &quot;Create account&quot; button. We only ask for a valid e-mail address, for verification; no personal data is collected.&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;https://wiki.dorvane.net/index.php/VelkorM:dvNetwork/en?setlang=en&quot;&gt;Online manual&lt;/a&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;登录 dorvane Network 以获取设备的在线内容和固件更新。需要互联网连接。&lt;/p&gt;&lt;p&gt;如果您还没有账户，请使用“创建账户”按钮创建一个。我们只需要一个有效的电子邮件地址用于验证，不会收集任何个人数据。&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;https://wiki.dorvane.net/index.php/VelkorM:dvNetwork/en?setlang=en&quot;&gt;在线手册&lt;/a&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Recover your Password</source>
        <translation>找回密码</translation>
    </message>
    <message>
        <source>Login (eMail)</source>
        <translation>登录名（电子邮件）</translation>
    </message>
    <message>
        <source>Start Password Recovery</source>
        <translation>开始找回密码</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Change password</source>
        <translation>修改密码</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>当前密码</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>新密码</translation>
    </message>
    <message>
        <source>Confirm password</source>
        <translation>确认密码</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Delete account</source>
        <translation>删除账户</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Create a new Account</source>
        <translation>创建新账户</translation>
    </message>
    <message>
        <source>Confirm Password</source>
        <translation>确认密码</translation>
    </message>
    <message>
        <source>Sign Up</source>
        <translation>注册</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>账户</translation>
    </message>
    <message>
        <source>Firmware update</source>
        <translation>固件更新</translation>
    </message>
    <message>
        <source>&lt;p&gt;Choose the latest firmware file below. Switch additional features on or off if needed and request the file from the server. After a few seconds it is ready for download and can be flashed to your device.&lt;/p&gt;&lt;p&gt;Some features may not be available for your device.&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;https://wiki.dorvane.net/index.php/VelkorM:dvNetwork/en?setlang=en&quot;&gt;Online manual&lt;/a&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;请在下方选择最新的固件文件。如有需要，可开启或关闭附加功能，然后向服务器请求该文件。几秒钟后即可下载并刷写到您的设备。&lt;/p&gt;&lt;p&gt;某些功能可能不适用于您的设备。&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;https://wiki.dorvane.net/index.php/VelkorM:dvNetwork/en?setlang=en&quot;&gt;在线手册&lt;/a&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>The dorvane Network is operated by</source>
        <translation>dorvane Network 的运营方为</translation>
    </message>
    <message>
        <source>Terms and Conditions</source>
        <translation>条款和条件</translation>
    </message>
    <message>
        <source>Your account will be deleted from the dorvane Network with all its data according to our privacy policy. Afterwards no updates can be requested for your devices, and a new owner of one of your devices must request a device transfer.

Do you really want to delete the account?</source>
        <translation>根据我们的隐私政策，您的账户及其所有数据将从 dorvane Network 中删除。此后将无法再为您的设备请求更新，您设备的新所有者必须申请设备转移。

您确定要删除该账户吗？</translation>
    </message>
    <message>
        <source>Password not saved</source>
        <translation>密码未保存</translation>
    </message>
    <message>
        <source>The saved password could not be moved into the system&apos;s credential store (%1). It has been removed; please enter it again.</source>
        <translation>已保存的密码无法移入系统凭据存储（%1）。该密码已被删除，请重新输入。</translation>
    </message>
    <message>
        <source>Your password could not be saved because no credential store is available (%1). Please enter it again next time.</source>
        <translation>由于没有可用的凭据存储（%1），无法保存您的密码。下次请重新输入。</translation>
    </message>
    <message>
        <source>Authentication failed</source>
        <translation>身份验证失败</translation>
    </message>
    <message>
        <source>Could not connect to server!</source>
        <translation>无法连接到服务器！</translation>
    </message>
    <message>
        <source>Wrong username or password or account not activated!</source>
        <translation>用户名或密码错误，或账户未激活！</translation>
    </message>
    <message>
        <source>Invalid Login</source>
        <translation>登录名无效</translation>
    </message>
    <message>
        <source>Please enter a valid eMail address.</source>
        <translation>请输入有效的电子邮件地址。</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>成功</translation>
    </message>
    <message>
        <source>Password Recovery started. Please check your eMails.</source>
        <translation>已开始找回密码。请查收您的电子邮件。</translation>
    </message>
    <message>
        <source>Failure</source>
        <translation>失败</translation>
    </message>
    <message>
        <source>Password Recovery started, but sending eMail failed. Please contact support.</source>
        <translation>已开始找回密码，但发送电子邮件失败。请联系支持人员。</translation>
    </message>
    <message>
        <source>Password Recovery failed with error %1. Please contact support.</source>
        <translation>找回密码失败，错误：%1。请联系支持人员。</translation>
    </message>
    <message>
        <source>Password failure</source>
        <translation>密码错误</translation>
    </message>
    <message>
        <source>The passwords don&apos;t match.</source>
        <translation>两次输入的密码不一致。</translation>
    </message>
    <message>
        <source>Insecure password</source>
        <translation>密码不安全</translation>
    </message>
    <message>
        <source>Your password is too short.</source>
        <translation>您的密码太短。</translation>
    </message>
    <message>
        <source>Not allowed</source>
        <translation>不允许</translation>
    </message>
    <message>
        <source>Please don&apos;t use the &apos;&amp;&apos; symbol.</source>
        <translation>请不要使用 &apos;&amp;&apos; 符号。</translation>
    </message>
    <message>
        <source>Account created</source>
        <translation>账户已创建</translation>
    </message>
    <message>
        <source>the account was created successfully. Please check your eMails.</source>
        <translation>账户已成功创建。请查收您的电子邮件。</translation>
    </message>
    <message>
        <source>The account was created, but sending mail failed. Please contact support.</source>
        <translation>账户已创建，但发送邮件失败。请联系支持人员。</translation>
    </message>
    <message>
        <source>This login is already in use.</source>
        <translation>该登录名已被使用。</translation>
    </message>
    <message>
        <source>Account creation failed with error %1. Please contact support.</source>
        <translation>创建账户失败，错误：%1。请联系支持人员。</translation>
    </message>
    <message>
        <source>The new passwords don&apos;t match.</source>
        <translation>两次输入的新密码不一致。</translation>
    </message>
    <message>
        <source>You are not signed in.</source>
        <translation>您尚未登录。</translation>
    </message>
    <message>
        <source>Your current password is not correct.</source>
        <translation>您的当前密码不正确。</translation>
    </message>
    <message>
        <source>Password changed</source>
        <translation>密码已修改</translation>
    </message>
    <message>
        <source>You password was changed successfully.</source>
        <translation>您的密码已成功修改。</translation>
    </message>
    <message>
        <source>Change password failed with error %1. Please contact support.</source>
        <translation>修改密码失败，错误：%1。请联系支持人员。</translation>
    </message>
    <message>
        <source>Really sure?</source>
        <translation>真的确定吗？</translation>
    </message>
    <message>
        <source>Do it!</source>
        <translation>执行！</translation>
    </message>
    <message>
        <source>Not logged in</source>
        <translation>未登录</translation>
    </message>
    <message>
        <source>Connection Error</source>
        <translation>连接错误</translation>
    </message>
    <message>
        <source>Sorry,

but you are not connected to the dorvane Network.
Please make sure you have a connection to the internet.</source>
        <translation>抱歉，

您尚未连接到 dorvane Network。
请确认您已连接到互联网。</translation>
    </message>
    <message>
        <source>Error Message</source>
        <translation>错误信息</translation>
    </message>
    <message>
        <source>Server Message</source>
        <translation>服务器消息</translation>
    </message>
    <message>
        <source>Connectivity Problem</source>
        <translation>连接问题</translation>
    </message>
    <message>
        <source>We are so sorry,

but a connection to the dorvane Network could not be established.
Check your internet connection and any program which could limit your connectivity or try again later.

If the problem persists contact</source>
        <translation>非常抱歉，

无法建立与 dorvane Network 的连接。
请检查您的互联网连接以及任何可能限制连接的程序，或稍后再试。

如果问题仍然存在，请联系</translation>
    </message>
    <message>
        <source>No device is connected. Nothing was flashed.</source>
        <translation>未连接设备。未刷写任何内容。</translation>
    </message>
    <message>
        <source>The downloaded file is not a valid firmware update file. Nothing was flashed.</source>
        <translation>下载的文件不是有效的固件更新文件。未刷写任何内容。</translation>
    </message>
    <message>
        <source>The downloaded firmware update file holds no firmware. Nothing was flashed.</source>
        <translation>下载的固件更新文件不包含固件。未刷写任何内容。</translation>
    </message>
    <message>
        <source>The downloaded firmware update file is truncated. Nothing was flashed.</source>
        <translation>下载的固件更新文件不完整。未刷写任何内容。</translation>
    </message>
    <message>
        <source>The downloaded firmware is made for other hardware (%1). Nothing was flashed.</source>
        <translation>下载的固件适用于其他硬件（%1）。未刷写任何内容。</translation>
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
