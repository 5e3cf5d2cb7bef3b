<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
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
</TS>
