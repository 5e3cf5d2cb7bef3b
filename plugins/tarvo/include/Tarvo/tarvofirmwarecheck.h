#pragma once

#include <Tarvo/tarvo_global.h>

#include <QObject>
#include <QString>

#include <functional>

// One asynchronous question to the maker's update service: is there
// firmware newer than major.minor.patch for the product key? The answer
// comes as finished(); a check that never answers is given up by its
// caller. The device owns the check, so a device deleted meanwhile takes its
// check with it and no answer reaches a dead object.
class TARVO_EXPORT TarvoFirmwareCheck : public QObject
{
    Q_OBJECT
public:
    using Factory = std::function<TarvoFirmwareCheck *(QObject *parent)>;

    explicit TarvoFirmwareCheck(QObject *parent = nullptr);
    ~TarvoFirmwareCheck() override;

    virtual void start(int major, int minor, int patch, const QString &productKey) = 0;

    // How the devices create their checks; without a factory of their own
    // (tests set one) they ask the update service through TQCom's Updater.
    static void setFactory(const Factory &factory);
    static TarvoFirmwareCheck *create(QObject *parent);

    // How long a device waits for the answer before it forgets the check.
    static int timeoutMs;

signals:
    void finished(bool newerAvailable);

private:
    Q_DISABLE_COPY(TarvoFirmwareCheck)
};
