<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>ConnectionDialog</name>
    <message>
        <source>Connected</source>
        <translation>已连接</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>未连接</translation>
    </message>
</context>
<context>
    <name>ConnectionDlg</name>
    <message>
        <source>dorvane Network Connection Configuration</source>
        <translation>dorvane Network 连接设置</translation>
    </message>
    <message>
        <source>Connection Status</source>
        <translation>连接状态</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>断开连接</translation>
    </message>
    <message>
        <source>Driver</source>
        <translation>驱动程序</translation>
    </message>
    <message>
        <source>Host Name</source>
        <translation>主机名</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>选项</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>键</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>数值</translation>
    </message>
    <message>
        <source>Server Message</source>
        <translation>服务器消息</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>连接</translation>
    </message>
</context>
<context>
    <name>DVNetClient</name>
    <message>
        <source>%1 using %2(%3)</source>
        <translation>%1 使用 %2(%3)</translation>
    </message>
</context>
<context>
    <name>DVNetDataListModel</name>
    <message>
        <source>Data</source>
        <translation>数据</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Content Type</source>
        <translation>内容类型</translation>
    </message>
    <message>
        <source>Caching</source>
        <translation>缓存</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>描述</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>文件名</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Checksum</source>
        <translation>校验和</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>级别</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>价格</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>创建时间</translation>
    </message>
    <message>
        <source>Last Modified</source>
        <translation>最后修改</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>功能</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>固件</translation>
    </message>
    <message>
        <source>PDF Document</source>
        <translation>PDF 文档</translation>
    </message>
    <message>
        <source>Unknown (%1)</source>
        <translation>未知 (%1)</translation>
    </message>
    <message>
        <source>Can Cache</source>
        <translation>可缓存</translation>
    </message>
    <message>
        <source>Locally Cached Only</source>
        <translation>仅本地缓存</translation>
    </message>
    <message>
        <source>Is Cached</source>
        <translation>已缓存</translation>
    </message>
    <message>
        <source>Is UpToDate</source>
        <translation>已是最新</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>通用</translation>
    </message>
    <message>
        <source>Custom Catalog</source>
        <translation>定制目录</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>定制</translation>
    </message>
    <message>
        <source>ready</source>
        <translation>就绪</translation>
    </message>
    <message>
        <source>available</source>
        <translation>可用</translation>
    </message>
    <message>
        <source>requested</source>
        <translation>已请求</translation>
    </message>
    <message>
        <source>in Progress</source>
        <translation>处理中</translation>
    </message>
    <message>
        <source>free</source>
        <translation>免费</translation>
    </message>
    <message>
        <source> EUR </source>
        <translation> 欧元 </translation>
    </message>
</context>
<context>
    <name>DVNetDeviceRegistration</name>
    <message>
        <source>This device is registered to another dorvane Network user account.</source>
        <translation>此设备已注册到另一个 dorvane Network 用户账户。</translation>
    </message>
    <message>
        <source> If this is your device please contact </source>
        <translation> 如果这是您的设备，请联系</translation>
    </message>
    <message>
        <source>the dorvane Network support</source>
        <translation>dorvane Network 支持团队</translation>
    </message>
    <message>
        <source> to move registration.</source>
        <translation>以转移注册。</translation>
    </message>
</context>
<context>
    <name>DVNetDeviceTypeDict</name>
    <message>
        <source>Unkown (%1)</source>
        <translation>未知 (%1)</translation>
    </message>
</context>
<context>
    <name>DVNetDriver</name>
    <message>
        <source>Not Connected</source>
        <translation>未连接</translation>
    </message>
</context>
<context>
    <name>DVNetFlashRefusal</name>
    <message>
        <source>The service sent an empty file. Nothing was flashed.</source>
        <translation>服务发送了一个空文件。未刷写任何内容。</translation>
    </message>
    <message>
        <source>The downloaded file is damaged (its checksum does not match). Nothing was flashed.</source>
        <translation>下载的文件已损坏（校验和不匹配）。未刷写任何内容。</translation>
    </message>
</context>
<context>
    <name>DVNetMWDriver</name>
    <message>
        <source>Not connected.</source>
        <translation>未连接。</translation>
    </message>
    <message>
        <source>No online service is configured.</source>
        <translation>未配置在线服务。</translation>
    </message>
    <message>
        <source>Operation did not accomplish successfully</source>
        <translation>操作未成功完成</translation>
    </message>
    <message>
        <source>Client/Server version mismatch.</source>
        <translation>客户端与服务器版本不匹配。</translation>
    </message>
    <message>
        <source>Not Connected</source>
        <translation>未连接</translation>
    </message>
    <message>
        <source>The service did not answer in time.</source>
        <translation>服务未及时响应。</translation>
    </message>
    <message>
        <source>The reply of the service is too large.</source>
        <translation>服务的响应过大。</translation>
    </message>
    <message>
        <source>The connection was closed.</source>
        <translation>连接已关闭。</translation>
    </message>
    <message>
        <source>Unexpected reply from the service</source>
        <translation>服务返回了意外的响应</translation>
    </message>
    <message>
        <source>The reply holds no result code.</source>
        <translation>响应中没有结果代码。</translation>
    </message>
    <message>
        <source>Sending email failed</source>
        <translation>发送电子邮件失败</translation>
    </message>
    <message>
        <source>Login already taken</source>
        <translation>登录名已被占用</translation>
    </message>
    <message>
        <source>Unknown Error (%1)</source>
        <translation>未知错误 (%1)</translation>
    </message>
    <message>
        <source>Not Implemented</source>
        <translation>未实现</translation>
    </message>
    <message>
        <source>Unknown user</source>
        <translation>未知用户</translation>
    </message>
    <message>
        <source>Already exists</source>
        <translation>已存在</translation>
    </message>
    <message>
        <source>Already removed</source>
        <translation>已移除</translation>
    </message>
    <message>
        <source>jsonExchange failed</source>
        <translation>数据交换失败</translation>
    </message>
</context>
<context>
    <name>DVNetOnlineContent</name>
    <message>
        <source>The list of online content could not be loaded (%1).</source>
        <translation>无法加载在线内容列表（%1）。</translation>
    </message>
    <message>
        <source>The device could not be registered to your account.</source>
        <translation>无法将设备注册到您的账户。</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Open local copy...</source>
        <translation>打开本地副本...</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>打开...</translation>
    </message>
    <message>
        <source>Open outdated local copy...</source>
        <translation>打开过时的本地副本...</translation>
    </message>
    <message>
        <source>Delete local copy</source>
        <translation>删除本地副本</translation>
    </message>
    <message>
        <source>Update and open...</source>
        <translation>更新并打开...</translation>
    </message>
    <message>
        <source>Download and open...</source>
        <translation>下载并打开...</translation>
    </message>
    <message>
        <source>Request</source>
        <translation>申请</translation>
    </message>
    <message>
        <source>Update firmware...</source>
        <translation>更新固件...</translation>
    </message>
    <message>
        <source>Open on the fly...</source>
        <translation>直接打开...</translation>
    </message>
    <message>
        <source>Show Error</source>
        <translation>显示错误</translation>
    </message>
    <message>
        <source>The service sent no data.</source>
        <translation>服务未发送任何数据。</translation>
    </message>
    <message>
        <source>The data do not match their checksum; nothing was kept or opened.</source>
        <translation>数据与其校验和不符；未保存或打开任何内容。</translation>
    </message>
    <message>
        <source>The folder of local copies could not be changed: %1</source>
        <translation>无法更改本地副本文件夹：%1</translation>
    </message>
    <message>
        <source>The entry could not be requested.</source>
        <translation>无法申请该条目。</translation>
    </message>
    <message>
        <source>The download failed.</source>
        <translation>下载失败。</translation>
    </message>
    <message>
        <source>The local copy could not be deleted.</source>
        <translation>无法删除本地副本。</translation>
    </message>
    <message>
        <source>The system names no folder for local copies.</source>
        <translation>系统未指定本地副本文件夹。</translation>
    </message>
    <message>
        <source>The local copy is gone or has been changed since the list was made; nothing was opened.</source>
        <translation>自列表生成以来，本地副本已丢失或已被更改；未打开任何内容。</translation>
    </message>
</context>
<context>
    <name>DVNetOnlineContentMinimized</name>
    <message>
        <source>Starting update...</source>
        <translation>正在启动更新...</translation>
    </message>
    <message>
        <source>Update in progress...</source>
        <translation>正在更新...</translation>
    </message>
    <message>
        <source>Finished!</source>
        <translation>完成！</translation>
    </message>
    <message>
        <source>Error :-(</source>
        <translation>错误 :-(</translation>
    </message>
    <message>
        <source>Please choose features and version!</source>
        <translation>请选择功能和版本！</translation>
    </message>
    <message>
        <source>
Status: </source>
        <translation>
状态：</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>Flash to device</source>
        <translation>刷写到设备</translation>
    </message>
    <message>
        <source>The chosen firmware is no longer ready. Nothing was flashed; please choose again.</source>
        <translation>所选固件已不再就绪。未刷写任何内容，请重新选择。</translation>
    </message>
    <message>
        <source>The download failed. Nothing was flashed.</source>
        <translation>下载失败。未刷写任何内容。</translation>
    </message>
    <message>
        <source>The download failed (%1). Nothing was flashed.</source>
        <translation>下载失败（%1）。未刷写任何内容。</translation>
    </message>
</context>
<context>
    <name>DVNetOnlineContentMinimizedWidget</name>
    <message>
        <source>Form</source>
        <translation>表单</translation>
    </message>
    <message>
        <source>This device is not registered! Firmware updates are not available. Please click the &lt;b&gt;Register&lt;/b&gt; button below to link the device to your account.</source>
        <translation>此设备尚未注册！无法获取固件更新。请点击下方的&lt;b&gt;注册&lt;/b&gt;按钮，将设备关联到您的账户。</translation>
    </message>
    <message>
        <source>Register</source>
        <translation>注册</translation>
    </message>
    <message>
        <source>&lt;p&gt;Are you ready to update the device firmware?&lt;/p&gt;&lt;p&gt;Please note:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;When major version number changes all settings will be erased and you must perform the complete setup procedure before you can fly the model!&lt;/li&gt;&lt;li&gt;It is highly recommended to disconnect motor and servos for the update procedure as the output ports of the device will be disabled when the update is running!&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;p&gt;您准备好更新设备固件了吗？&lt;/p&gt;&lt;p&gt;请注意：&lt;/p&gt;&lt;ul&gt;&lt;li&gt;当主版本号发生变化时，所有设置都将被清除，您必须重新完成全部设置步骤后才能飞行模型！&lt;/li&gt;&lt;li&gt;强烈建议在更新期间断开电机和舵机，因为更新过程中设备的输出端口将被禁用！&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Your device:</source>
        <translation>您的设备：</translation>
    </message>
    <message>
        <source>Features:</source>
        <translation>功能：</translation>
    </message>
    <message>
        <source>Telemetry</source>
        <translation>遥测</translation>
    </message>
    <message>
        <source>Governor</source>
        <translation>定速器</translation>
    </message>
    <message>
        <source>Rescue/Banks</source>
        <translation>救机/参数组</translation>
    </message>
    <message>
        <source>Tail motor</source>
        <translation>尾电机</translation>
    </message>
    <message>
        <source>Heli special</source>
        <translation>直升机特殊功能</translation>
    </message>
    <message>
        <source>Beta</source>
        <translation>测试版</translation>
    </message>
    <message>
        <source>Flash to device</source>
        <translation>刷写到设备</translation>
    </message>
    <message>
        <source>Update in progress...</source>
        <translation>正在更新...</translation>
    </message>
    <message>
        <source>This device is associated with another user account. Only this user is authorized to request updates. Please press the button to request registration for your account. Processing can take a few hours.</source>
        <translation>此设备已关联到其他用户账户。只有该用户才有权请求更新。请按下按钮，为您的账户申请注册。处理可能需要几个小时。</translation>
    </message>
    <message>
        <source>This device is associated with another user account. You have requested registration for your account. Please wait until registration process has finished. This can take a few hours. Thanks for your patience!</source>
        <translation>此设备已关联到其他用户账户。您已为您的账户申请注册。请等待注册流程完成，这可能需要几个小时。感谢您的耐心！</translation>
    </message>
    <message>
        <source>&lt;p&gt;Firmware updates are not available for this device. Please contact the TORQEN service team if you need assistance.&lt;/p&gt;</source>
        <translation>&lt;p&gt;此设备没有可用的固件更新。如需帮助，请联系 TORQEN 服务团队。&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>DVNetUser</name>
    <message>
        <source>--</source>
        <translation>--</translation>
    </message>
</context>
<context>
    <name>DVNetUserList</name>
    <message>
        <source>Login</source>
        <translation>登录名</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Roles</source>
        <translation>角色</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>修改时间</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>创建时间</translation>
    </message>
</context>
<context>
    <name>DeviceRegistrationWidget</name>
    <message>
        <source>Form</source>
        <translation>表单</translation>
    </message>
    <message>
        <source>Error:</source>
        <translation>错误：</translation>
    </message>
    <message>
        <source>An unknown error occured while checking your device&apos;s registration status. Please check again later.</source>
        <translation>检查设备注册状态时发生未知错误。请稍后再试。</translation>
    </message>
    <message>
        <source>Information:</source>
        <translation>信息：</translation>
    </message>
    <message>
        <source>This device is registered to your dorvane Network account.</source>
        <translation>此设备已注册到您的 dorvane Network 账户。</translation>
    </message>
    <message>
        <source>Important advice:</source>
        <translation>重要提示：</translation>
    </message>
    <message>
        <source>Register Device</source>
        <translation>注册设备</translation>
    </message>
    <message>
        <source>This device is not registered to your dorvane Network account yet, thus online content options might be limited.
Do you want to register this device?</source>
        <translation>此设备尚未注册到您的 dorvane Network 账户，因此在线内容可能受限。
是否要注册此设备？</translation>
    </message>
    <message>
        <source>Important information:</source>
        <translation>重要信息：</translation>
    </message>
    <message>
        <source>This device is registered to another dorvane Network user account.&lt;br/&gt;If this is your device please contact &lt;a href=&quot;mailto:support@dorvane.net?subject=Move%20registration%20SN%3A%20&quot;&gt;support@dorvane.net&lt;/a&gt; to move registration.</source>
        <translation>此设备已注册到另一个 dorvane Network 用户账户。&lt;br/&gt;如果这是您的设备，请联系 &lt;a href=&quot;mailto:support@dorvane.net?subject=Move%20registration%20SN%3A%20&quot;&gt;support@dorvane.net&lt;/a&gt; 以转移注册。</translation>
    </message>
</context>
<context>
    <name>DeviceTypeView</name>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>UID Descriptor</source>
        <translation>UID 描述符</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>创建时间</translation>
    </message>
</context>
<context>
    <name>DvnFpBatchList</name>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Vendor ID</source>
        <translation>供应商 ID</translation>
    </message>
</context>
<context>
    <name>DvnFpDataList</name>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Device Type</source>
        <translation>设备类型</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>描述</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Programming Mode</source>
        <translation>编程模式</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>创建时间</translation>
    </message>
    <message>
        <source>Last Modification</source>
        <translation>最后修改</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>功能</translation>
    </message>
</context>
<context>
    <name>DvnFpVendorList</name>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Vendor</source>
        <translation>供应商</translation>
    </message>
</context>
<context>
    <name>FPDataSelectorWidget</name>
    <message>
        <source>Form</source>
        <translation>表单</translation>
    </message>
    <message>
        <source>Connection Warning:</source>
        <translation>连接警告：</translation>
    </message>
    <message>
        <source>You are not logged into the dorvane Network.</source>
        <translation>您尚未登录 dorvane Network。</translation>
    </message>
    <message>
        <source>This Factory Programming Data is available for your Device Type:</source>
        <translation>以下出厂编程数据适用于您的设备类型：</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
</context>
<context>
    <name>LogonDialog</name>
    <message>
        <source>Error Message</source>
        <translation>错误消息</translation>
    </message>
    <message>
        <source>Server Message</source>
        <translation>服务器消息</translation>
    </message>
    <message>
        <source>Connection Error</source>
        <translation>连接错误</translation>
    </message>
    <message>
        <source>Sorry,

but you are not connected to the dorvane Network.
Please try again later.</source>
        <translation>抱歉，

您尚未连接到 dorvane Network。
请稍后再试。</translation>
    </message>
    <message>
        <source>User logged in</source>
        <translation>用户已登录</translation>
    </message>
    <message>
        <source>User logged out</source>
        <translation>用户已注销</translation>
    </message>
    <message>
        <source>Authentication failed! Wrong password or user not activated.</source>
        <translation>身份验证失败！密码错误或用户未激活。</translation>
    </message>
    <message>
        <source>Password Recovery started. Please check your mails.</source>
        <translation>已开始找回密码。请查看您的邮件。</translation>
    </message>
    <message>
        <source>Password Recovery started, but sending mail failed. Please contact support.</source>
        <translation>已开始找回密码，但发送邮件失败。请联系支持团队。</translation>
    </message>
    <message>
        <source>Password Recovery failed (%1). Please contact support.</source>
        <translation>找回密码失败（%1）。请联系支持团队。</translation>
    </message>
    <message>
        <source>The passwords don&apos;t match.</source>
        <translation>两次输入的密码不一致。</translation>
    </message>
    <message>
        <source>Your password is too short.</source>
        <translation>您的密码太短。</translation>
    </message>
    <message>
        <source>You are not logged in.</source>
        <translation>您尚未登录。</translation>
    </message>
    <message>
        <source>Your current password could not be checked (%1).</source>
        <translation>无法验证您的当前密码（%1）。</translation>
    </message>
    <message>
        <source>Your current password is not correct.</source>
        <translation>您的当前密码不正确。</translation>
    </message>
    <message>
        <source>Password changed successfully.</source>
        <translation>密码已成功更改。</translation>
    </message>
    <message>
        <source>Changing Password failed (%1). Please contact support.</source>
        <translation>更改密码失败（%1）。请联系支持团队。</translation>
    </message>
    <message>
        <source>Please enter a valid eMail address as Login.</source>
        <translation>请输入有效的电子邮件地址作为登录名。</translation>
    </message>
    <message>
        <source>Account created. Please check your mails to activate!</source>
        <translation>账户已创建。请查看您的邮件以激活！</translation>
    </message>
    <message>
        <source>Account created, but sending mail failed. Please contact support.</source>
        <translation>账户已创建，但发送邮件失败。请联系支持团队。</translation>
    </message>
    <message>
        <source>This login is already in use.</source>
        <translation>此登录名已被使用。</translation>
    </message>
    <message>
        <source>Account creation failed (%1). Please contact support.</source>
        <translation>创建账户失败（%1）。请联系支持团队。</translation>
    </message>
</context>
<context>
    <name>LogonDlg</name>
    <message>
        <source>dorvane Network Login</source>
        <translation>dorvane Network 登录</translation>
    </message>
    <message>
        <source>Client:</source>
        <translation>客户端：</translation>
    </message>
    <message>
        <source>Client Version</source>
        <translation>客户端版本</translation>
    </message>
    <message>
        <source>Driver:</source>
        <translation>驱动程序：</translation>
    </message>
    <message>
        <source>Driver Version</source>
        <translation>驱动程序版本</translation>
    </message>
    <message>
        <source>Server:</source>
        <translation>服务器：</translation>
    </message>
    <message>
        <source>Server Version</source>
        <translation>服务器版本</translation>
    </message>
    <message>
        <source>Login Status</source>
        <translation>登录状态</translation>
    </message>
    <message>
        <source>Current User:</source>
        <translation>当前用户：</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>登录</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>注销</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>Login Message</source>
        <translation>登录消息</translation>
    </message>
    <message>
        <source>Recover Password</source>
        <translation>找回密码</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>更改密码</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>当前密码</translation>
    </message>
    <message>
        <source>New Password</source>
        <translation>新密码</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>重复</translation>
    </message>
    <message>
        <source>Change Password Message</source>
        <translation>更改密码消息</translation>
    </message>
    <message>
        <source>Create New Account</source>
        <translation>创建新账户</translation>
    </message>
    <message>
        <source>Create New Account Message</source>
        <translation>创建账户消息</translation>
    </message>
    <message>
        <source>Create Account</source>
        <translation>创建账户</translation>
    </message>
    <message>
        <source>Legal Information</source>
        <translation>法律信息</translation>
    </message>
    <message>
        <source>General Terms and Conditions</source>
        <translation>一般条款和条件</translation>
    </message>
    <message>
        <source>Clear entries</source>
        <translation>清除条目</translation>
    </message>
    <message>
        <source>Login</source>
        <comment>field label</comment>
        <translation>登录名</translation>
    </message>
</context>
<context>
    <name>OnlineContentWidget</name>
    <message>
        <source>Form</source>
        <translation>表单</translation>
    </message>
    <message>
        <source>Connection Warning:</source>
        <translation>连接警告：</translation>
    </message>
    <message>
        <source>You are not logged into the dorvane Network.</source>
        <translation>您尚未登录 dorvane Network。</translation>
    </message>
    <message>
        <source>Create your dorvane Network account today and get instant access to available online content like manuals, firmware updates and much more.
If you already have a dorvane Network account login now. </source>
        <translation>立即创建您的 dorvane Network 账户，即可访问手册、固件更新等在线内容。
如果您已有 dorvane Network 账户，请立即登录。</translation>
    </message>
    <message>
        <source>This content is available for your device:</source>
        <translation>以下内容适用于您的设备：</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>Prices include VAT</source>
        <translation>价格含增值税</translation>
    </message>
</context>
</TS>
