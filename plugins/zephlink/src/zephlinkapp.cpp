#include <Zephlink/zephlinkapp.h>

#include "zephlinkpages.h"

#include <Velkor/velkorpagehost.h>
#include <Velkor/velkorplugin.h>
#include <Velkor/velkorproperties.h>

#include <TQCom/syspacket.h>
#include <TQCom/tqserialcueentry.h>
#include <TQCom/tqserialport.h>

#include <QCoreApplication>

using namespace ZephlinkProtocol;

ZephlinkApp::ZephlinkApp(VelkorPlugin *plugin, const QString &name, TQSerialPort *port,
                         bool recovery, const QIcon &icon)
    : VelkorDevice(plugin, name, ZephlinkProtocol::DeviceType, icon, port)
    , m_recovery(recovery)
{
    // The line ending and the answer format depend on the port's type, which
    // never changes: the validator reads m_ble in the port's thread.
    m_ble = port && port->getType() == TQSerialPort::BLEPortType;
    if (m_ble)
        m_lineEnding = "\n";

    replies().setParser([](const TQSerialCueEntry &entry, const QByteArray &data,
                           VelkorReply *reply) {
        reply->request = entry.data();
        reply->payload = data;
        return true;
    });
    replies().otherwise([this](const VelkorReply &reply) {
        handleAnswer(reply.kind, reply.request, reply.payload);
    });
    replies().on(KindChunk, [this](const VelkorReply &reply) { chunkAnswered(reply.payload); });
    replies().onFailure([this](int kind, const QString &) {
        Q_UNUSED(kind)
        // What was sent and not answered stays unconfirmed: the device
        // keeps what the adapter confirmed before.
        m_inFlight.clear();
        m_restoring.clear();
        // A request without a valid answer after the port's tries: the link
        // is gone. A running update says so before the port goes.
        if (updating)
            abortUpdate();
        else
            lose();
    });

    VelkorUploadRules rules;
    rules.chunkRequest = [](QObject *owner, const QByteArray &chunk) -> TQSerialCueEntry * {
        return new TQSerialCueEntry(ZephlinkProtocol::chunkRequest(chunk), KindChunk, owner,
                                    true, ChunkRetries, ChunkTimeout, false);
    };
    rules.acknowledges = [](const QByteArray &answer, bool) {
        return isChunkAcknowledge(answer);
    };
    setUploadRules(rules);

    if (!isDemo() && port)
        attachToPort(this);

    // The two pages take what they show from the device themselves. They
    // are made at once: the adapter's poll starts here, before the device
    // is connected, and its answers must find the start page.
    auto *host = new VelkorPageHost(this);
    host->addStartPage([this, recovery] {
        const ZephlinkPages::StartPage start = ZephlinkPages::startPage(this, recovery);
        m_overview = start.overview;
        return start.view;
    });
    host->addUpdatePage(tr("Firmware update"), isDemo() ? DemoOnlineDeviceType : OnlineDeviceType);
    setPageHost(host);
    host->finish();

    if (!isDemo()) {
        if (!recovery) {
            QObject::connect(&keepAliveTimer, &QTimer::timeout, this, &ZephlinkApp::keepAlive);
            keepAliveTimer.start(KeepAliveStartInterval);
        }
    } else {
        publish(VelkorProperty::HardwareVersion, QStringLiteral("Zephlink"));
        publish(VelkorProperty::FirmwareVersion, QStringLiteral("%1.%2.%3").arg(1).arg(1).arg(2));
        publish(VelkorProperty::Serial, tr("DEMO MODE"));
    }
}

ZephlinkApp::~ZephlinkApp()
{
    keepAliveTimer.stop();
    detachFromPort();
}

bool ZephlinkApp::isRecovery() const
{
    return m_recovery;
}

bool ZephlinkApp::isOldFirmware() const
{
    return m_oldFirmware;
}

int ZephlinkApp::keepAliveStep() const
{
    return m_keepAliveStep;
}

ZephlinkOverview *ZephlinkApp::overview() const
{
    return m_overview;
}

QVariant ZephlinkApp::latestValue(Setting setting) const
{
    const QList<QByteArray> sent = m_inFlight.value(setting);
    switch (setting) {
    case NameSetting:
        return sent.isEmpty() ? name() : QString::fromLatin1(sent.constLast());
    case OffTimeSetting:
        return sent.isEmpty() ? property(VelkorProperty::DeviceTimeout)
                              : QVariant(sent.constLast().toInt());
    case PinSetting:
        return sent.isEmpty() ? QVariant() : QVariant(sent.constLast().toInt());
    }
    return QVariant();
}

bool ZephlinkApp::awaitsAnswer(Setting setting) const
{
    return !m_inFlight.value(setting).isEmpty();
}

VelkorHardware ZephlinkApp::hardware() const
{
    return m_hardware;
}

void ZephlinkApp::applyInfo(const InfoRecord &info)
{
    if (!info.valid)
        return;
    m_hardware = VelkorHardware(info.hardwareMajor, info.hardwareMinor);
    m_oldFirmware = info.firmwareVersion.startsWith(QLatin1String(OldFirmwarePrefix));
    setProperty(VelkorProperty::HardwareVersion, info.hardwareVersion);
    setProperty(VelkorProperty::FirmwareVersion, info.firmwareVersion);
    setProperty(VelkorProperty::Serial, info.serial);
}

void ZephlinkApp::applyBootloaderInfo(const BootloaderAnswer &boot)
{
    if (!boot.valid)
        return;
    m_hardware = VelkorHardware(boot.hardwareMajor, boot.hardwareMinor);
    setProperty(VelkorProperty::HardwareVersion, boot.hardwareVersion());
    setProperty(VelkorProperty::Serial, boot.serialText());
}

void ZephlinkApp::publish(const char *name, const QVariant &value)
{
    setProperty(name, value);
    emit propertyChanged(QString::fromLatin1(name));
}

bool ZephlinkApp::validate(const TQSerialCueEntry *entry, const QByteArray &data)
{
    if (!entry)
        return false;
    const int kind = entry->kind();
    if (kind < 0)
        return true;
    switch (kind) {
    case KindPing:
    case KindQuery:
    case KindSet:
    case KindBootloader:
        return readAnswer(data, !m_ble).valid;
    case KindModuleVersion:
        return data.size() == ModuleVersionSize && data.startsWith(ModuleVersionPrefix);
    case KindModuleAddress:
        return data.size() == ModuleAddressSize && data.startsWith(ModuleAddressPrefix);
    case KindChunk:
        return frameComplete(data);
    default:
        return false;
    }
}

bool ZephlinkApp::isMenuAccessible(int)
{
    return true;
}

TQSerialCueEntry *ZephlinkApp::send(const QByteArray &command, int kind, bool lineEnding)
{
    if (!port() || isDemo())
        return nullptr;
    auto *entry = new TQSerialCueEntry(lineEnding ? command + m_lineEnding : command, kind, this,
                                       true, TQSerialCueEntry::default_retries,
                                       TQSerialCueEntry::default_timeout, false);
    queueEntry(entry);
    return entry;
}

void ZephlinkApp::updateInfo()
{
    send(CommandInfo, KindQuery);
}

void ZephlinkApp::updateName()
{
    send(CommandName, KindQuery);
}

void ZephlinkApp::updateInterfacePinCode()
{
    send(CommandPin, KindQuery);
}

void ZephlinkApp::updateInterfaceTimeout()
{
    send(CommandOffTime, KindQuery);
}

void ZephlinkApp::keepAlive()
{
    // One query at a time: a tick while the last one waits for its answer
    // (or its tries) does nothing.
    if (updating || m_keepAliveRequest)
        return;
    TQSerialCueEntry *request = nullptr;
    switch (m_keepAliveStep) {
    case 4:
        request = send(CommandInfo, KindQuery);
        m_keepAliveStep = 3;
        break;
    case 3:
        if (m_ble)
            emit nameChanged(name(), this);
        else
            request = send(CommandName, KindQuery);
        m_keepAliveStep = m_oldFirmware ? 0 : 2;
        break;
    case 2:
        request = send(CommandPin, KindQuery);
        m_keepAliveStep = 1;
        break;
    case 1:
        request = send(CommandOffTime, KindQuery);
        keepAliveTimer.start(KeepAliveInterval);
        m_keepAliveStep = 0;
        break;
    default:
        request = send(CommandPing, KindPing);
        m_keepAliveStep = 0;
        break;
    }
    m_keepAliveRequest = request;
}

bool ZephlinkApp::acceptsSettings() const
{
    // A bootloader knows no AT command: a setting sent now would go
    // unanswered and cost the link.
    return !m_recovery && !updating;
}

bool ZephlinkApp::sendSetting(Setting setting, const char *command, const QByteArray &value)
{
    if (!send(QByteArray(command) + value, KindSet))
        return false;
    m_inFlight[setting].append(value);
    return true;
}

bool ZephlinkApp::setInterfaceName(QString name)
{
    // Compared with the last name sent, not only the confirmed one: a
    // change back made before the adapter answered the first must go out,
    // or the adapter keeps the first.
    if (!acceptsSettings() || !isValidName(name) || name == latestValue(NameSetting).toString())
        return false;
    return sendSetting(NameSetting, CommandSetName, name.toLatin1());
}

bool ZephlinkApp::setInterfaceTimeout(int timeout)
{
    if (!acceptsSettings() || !isValidOffTime(timeout))
        return false;
    return sendSetting(OffTimeSetting, CommandSetOffTime, QByteArray::number(timeout));
}

bool ZephlinkApp::setInterfacePin(int pin)
{
    // The adapter's firmware takes the number as it is, without leading
    // zeros.
    if (!acceptsSettings() || !isValidPin(pin))
        return false;
    return sendSetting(PinSetting, CommandSetPin, QByteArray::number(pin));
}

void ZephlinkApp::reset()
{
    send(CommandBootloader, KindBootloader);
}

void ZephlinkApp::saveSetting()
{
    send(CommandSave, KindQuery);
}

void ZephlinkApp::updateHmInfo()
{
    send(CommandModuleVersion, KindModuleVersion, false);
    send(CommandModuleAddress, KindModuleAddress, false);
}

void ZephlinkApp::resetToBootloader()
{
    if (m_recovery)
        startUpload(hardware());
    else
        reset();
}

void ZephlinkApp::eject(bool disconnect)
{
    leavePort();
    VelkorDevice::eject(disconnect);
}

void ZephlinkApp::lose()
{
    keepAliveTimer.stop();
    disconnect();
}

void ZephlinkApp::handleAnswer(int kind, const QByteArray &request, const QByteArray &answer)
{
    switch (kind) {
    case KindModuleVersion:
        publish(VelkorProperty::ModuleVersion, answer);
        return;
    case KindModuleAddress:
        if (answer.startsWith(ModuleAddressPrefix))
            publish(VelkorProperty::ModuleAddress,
                    answer.mid(int(sizeof(ModuleAddressPrefix)) - 1));
        return;
    case KindPing:
    case KindQuery:
    case KindSet:
    case KindBootloader:
        break;
    default:
        return;
    }
    const AtAnswer at = readAnswer(answer, !m_ble);
    if (kind == KindBootloader) {
        if (updating)
            startUpload(hardware());
        return;
    }
    if (kind == KindSet) {
        handleSetAnswer(request, at);
        return;
    }
    applyAnswer(kind, at);
    // Whatever the adapter answered, the device now holds what it knows of
    // the setting: a refused one goes back to that.
    if (kind == KindQuery) {
        if (request.startsWith(CommandName))
            queryAnswered(NameSetting);
        else if (request.startsWith(CommandOffTime))
            queryAnswered(OffTimeSetting);
        else if (request.startsWith(CommandPin))
            queryAnswered(PinSetting);
    }
}

void ZephlinkApp::applyAnswer(int kind, const AtAnswer &at)
{
    if (!at.isOk())
        return;
    if (at.name == NameInfo) {
        // A record that is not six fields of the right kind changes nothing.
        applyInfo(readInfo(at.payload));
        return;
    }
    if (kind != KindQuery)
        return;
    if (at.name == NameOffTime) {
        bool number = false;
        const int seconds = at.payload.toInt(&number);
        // A payload that is no number says nothing about the time.
        if (number && seconds >= 0)
            setProperty(VelkorProperty::DeviceTimeout, seconds);
    } else if (at.name == NameName) {
        const QString name = QString::fromLatin1(at.payload);
        if (isValidName(name))
            setName(name);
    }
    // The PIN answer ("ZLKPIN") is read and dropped: the adapter's PIN is
    // not kept in the program.
}

void ZephlinkApp::queryAnswered(Setting setting)
{
    // A change sent after the query is not in its answer: that change's own
    // answer puts the field right (or is refused and asked again).
    if (m_restoring.removeAll(setting) > 0 && !awaitsAnswer(setting))
        emit settingRestored(setting);
}

QByteArray ZephlinkApp::sentValue(const QByteArray &request, const char *command) const
{
    QByteArray value = request.mid(int(qstrlen(command)));
    if (!m_lineEnding.isEmpty() && value.endsWith(m_lineEnding))
        value.chop(m_lineEnding.size());
    return value;
}

void ZephlinkApp::handleSetAnswer(const QByteArray &request, const AtAnswer &at)
{
    // Answered either way: no longer in flight, before anyone hears of the
    // answer.
    if (request.startsWith(CommandSetName))
        m_inFlight[NameSetting].removeOne(sentValue(request, CommandSetName));
    else if (request.startsWith(CommandSetOffTime))
        m_inFlight[OffTimeSetting].removeOne(sentValue(request, CommandSetOffTime));
    else if (request.startsWith(CommandSetPin))
        m_inFlight[PinSetting].removeOne(sentValue(request, CommandSetPin));
    if (at.isOk()) {
        // The adapter holds the value sent from now on: the device keeps it
        // at once, so that a later change back to the old value differs from
        // what the device holds and is sent. (The adapter's queries are read
        // once per connection.)
        if (request.startsWith(CommandSetName)) {
            const QString name = QString::fromLatin1(sentValue(request, CommandSetName));
            if (isValidName(name))
                setName(name);
        } else if (request.startsWith(CommandSetOffTime)) {
            bool number = false;
            const int seconds = sentValue(request, CommandSetOffTime).toInt(&number);
            if (number && isValidOffTime(seconds))
                setProperty(VelkorProperty::DeviceTimeout, seconds);
        }
        saveSetting();
        return;
    }
    // Ask the adapter what it holds now; settingRestored() follows its
    // answer, so the page puts back the refused field, and only that one.
    if (request.startsWith(CommandSetName)) {
        emit settingRefused(tr("The adapter did not accept the name."));
        m_restoring.append(NameSetting);
        updateName();
    } else if (request.startsWith(CommandSetOffTime)) {
        emit settingRefused(tr("The adapter did not accept the switch-off time."));
        m_restoring.append(OffTimeSetting);
        updateInterfaceTimeout();
    } else if (request.startsWith(CommandSetPin)) {
        emit settingRefused(tr("The adapter did not accept the pin code."));
        m_restoring.append(PinSetting);
        updateInterfacePinCode();
    }
}
