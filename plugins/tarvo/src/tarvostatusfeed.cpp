#include <Tarvo/tarvostatusfeed.h>

#include <Tarvo/tarvomenustatus.h>
#include <Tarvo/tarvoprotocol.h>

using namespace TarvoProtocol;

TarvoStatusFeed::TarvoStatusFeed(QObject *parent)
    : QObject(parent)
{
}

TarvoStatusFeed::~TarvoStatusFeed() = default;

void TarvoStatusFeed::setHolder(const Holder &holder)
{
    m_holder = holder;
}

bool TarvoStatusFeed::hasStatus() const
{
    return !m_record.isEmpty();
}

QByteArray TarvoStatusFeed::record() const
{
    return m_record;
}

quint8 TarvoStatusFeed::state() const
{
    return TarvoMenuStatus(m_record).state();
}

bool TarvoStatusFeed::isReady() const
{
    return hasStatus() && state() == StateReady;
}

bool TarvoStatusFeed::isInMenu() const
{
    return hasStatus() && state() == StateInMenu;
}

QPair<quint8, quint8> TarvoStatusFeed::menuPoint() const
{
    if (!isInMenu())
        return qMakePair(quint8(0), quint8(0));
    const TarvoMenuStatus status(m_record);
    return qMakePair(status.menuType(), status.menuPoint());
}

bool TarvoStatusFeed::hasSticks(int count) const
{
    return isInMenu() && TarvoMenuStatus(m_record).hasSticks(count);
}

qint16 TarvoStatusFeed::stick(int index) const
{
    return isInMenu() ? TarvoMenuStatus(m_record).stick(index) : qint16(0);
}

bool TarvoStatusFeed::pagesAccessible() const
{
    return m_accessible;
}

void TarvoStatusFeed::setPagesAccessible(bool accessible)
{
    m_accessible = accessible;
}

void TarvoStatusFeed::take(const QByteArray &record)
{
    if (!record.isEmpty())
        m_record = record;
    emit statusChanged(record);
    // Read after the start page has seen the record: it decides on this
    // very record whether it takes the device out of the menu itself.
    if (!record.isEmpty() && TarvoMenuStatus(record).state() == StateInMenu
        && !(m_holder && m_holder()))
        emit menuRecord(record);
}
