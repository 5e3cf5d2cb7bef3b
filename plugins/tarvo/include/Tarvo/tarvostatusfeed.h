#pragma once

#include <Tarvo/tarvo_global.h>

#include <QByteArray>
#include <QObject>
#include <QPair>

#include <functional>

// The device's menu status, read once per record and handed to every page
// that listens. A record arrives as the answer to each status poll and once
// from the demo device.
//
// Two kinds of listener:
//   statusChanged  every record, as it came (the start page, the expert and
//                  analyzer pages)
//   menuRecord     the records of a device standing inside a point of its
//                  menu, while the start page lets them through: not while
//                  it is on screen in the active window, where it takes the
//                  device out of the menu instead (the setup pages)
class TARVO_EXPORT TarvoStatusFeed : public QObject
{
    Q_OBJECT
public:
    // Whether the start page keeps a record of a device inside its menu
    // to itself.
    using Holder = std::function<bool()>;

    explicit TarvoStatusFeed(QObject *parent = nullptr);
    ~TarvoStatusFeed() override;

    void setHolder(const Holder &holder);

    // The last record and what it says; before the first one, nothing.
    bool hasStatus() const;
    QByteArray record() const;
    quint8 state() const;
    bool isReady() const;
    bool isInMenu() const;
    // The menu type and point a device inside its menu stands at;
    // (0, 0) otherwise.
    QPair<quint8, quint8> menuPoint() const;
    // The live stick positions a setup point of the menu reports: whether
    // the last record holds count of them, and stick index (0 when it
    // holds none).
    bool hasSticks(int count) const;
    qint16 stick(int index) const;
    // Whether the setup pages that need the menus may open: set by the
    // start page from the device's state.
    bool pagesAccessible() const;
    void setPagesAccessible(bool accessible);

public slots:
    // One record from the device.
    void take(const QByteArray &record);

signals:
    void statusChanged(QByteArray record);
    void menuRecord(QByteArray record);

private:
    Q_DISABLE_COPY(TarvoStatusFeed)
    QByteArray m_record;
    bool m_accessible = false;
    Holder m_holder;
};
