<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>ConnectDialog</name>
    <message>
        <source>VelkorM</source>
        <translation>VelkorM</translation>
    </message>
    <message>
        <source>Flight log</source>
        <translation>飞行日志</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>选项</translation>
    </message>
    <message>
        <source>Connect Device</source>
        <translation>连接设备</translation>
    </message>
    <message>
        <source>Rescan</source>
        <translation>重新扫描</translation>
    </message>
    <message>
        <source>Discovery Status</source>
        <translation>搜索状态</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>配置</translation>
    </message>
    <message>
        <source>Please note: There is a new version of VelkorM available!</source>
        <translation>请注意：VelkorM 有新版本可用！</translation>
    </message>
    <message>
        <source>Start Update</source>
        <translation>开始更新</translation>
    </message>
</context>
<context>
    <name>ConnectWindow</name>
    <message>
        <source>Demo mode active!</source>
        <translation>演示模式已启用！</translation>
    </message>
    <message>
        <source>Scanning for devices...</source>
        <translation>正在查找设备...</translation>
    </message>
    <message>
        <source>Discovering ports...</source>
        <translation>正在查找端口...</translation>
    </message>
    <message>
        <source>Scanning for Zephlink...</source>
        <translation>正在查找 Zephlink...</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>A new version of VelkorM is available. Please download it from the dorvane website and install it.</source>
        <translation>VelkorM 有新版本可用。请从 dorvane 网站下载并安装。</translation>
    </message>
</context>
<context>
    <name>DeviceWindow</name>
    <message>
        <source>Stop!</source>
        <translation>停止！</translation>
    </message>
    <message>
        <source>Please wait until system has initialized!</source>
        <translation>请等待系统初始化完成！</translation>
    </message>
</context>
<context>
    <name>LanguageConfig</name>
    <message>
        <source>Choose Directory</source>
        <translation>选择目录</translation>
    </message>
</context>
<context>
    <name>LanguageConfigForm</name>
    <message>
        <source>Form</source>
        <translation>表单</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>字体大小</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>小</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>中</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>大</translation>
    </message>
    <message>
        <source>Color scheme</source>
        <translation>配色方案</translation>
    </message>
    <message>
        <source>Bright</source>
        <translation>明亮</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>深色</translation>
    </message>
    <message>
        <source>System</source>
        <translation>系统</translation>
    </message>
    <message>
        <source>SYS Interface</source>
        <translation>SYS 接口</translation>
    </message>
    <message>
        <source>Cordlink</source>
        <translation>Cordlink</translation>
    </message>
    <message>
        <source>Zephlink</source>
        <translation>Zephlink</translation>
    </message>
    <message>
        <source>Demo</source>
        <translation>演示</translation>
    </message>
    <message>
        <source>Storage path (logs and restore points)</source>
        <translation>存储路径（日志和还原点）</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>更改</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>VelkorM</source>
        <translation>VelkorM</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>主页</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>断开连接</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>上一步</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
</context>
<context>
    <name>MainWindowV2</name>
    <message>
        <source>VelkorM</source>
        <translation>VelkorM</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>主页</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>上一步</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
</context>
<context>
    <name>VelkorM</name>
    <message>
        <source>Port detected...</source>
        <translation>已检测到端口...</translation>
    </message>
    <message>
        <source>Discovery finished.</source>
        <translation>搜索完成。</translation>
    </message>
    <message>
        <source>No device found.</source>
        <translation>未找到设备。</translation>
    </message>
    <message>
        <source>Wrong pin code!</source>
        <translation>PIN 码错误！</translation>
    </message>
    <message>
        <source>Controller disconnected</source>
        <translation>控制器已断开</translation>
    </message>
    <message>
        <source>The port %1 could not be opened: %2.</source>
        <translation>无法打开端口 %1：%2。</translation>
    </message>
    <message>
        <source>Only members of the group &quot;dialout&quot; may open serial ports. Add yourself with &quot;sudo usermod -aG dialout $USER&quot;, then log out and in again.</source>
        <translation>只有“dialout”组的成员才能打开串口。请用“sudo usermod -aG dialout $USER”将自己加入该组，然后注销并重新登录。</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Create log file.</source>
        <translation>创建日志文件。</translation>
    </message>
</context>
</TS>
