#pragma once

#include <Velkor/velkor_global.h>
#include <Velkor/velkorhardware.h>

#include <QByteArray>
#include <QList>

#include <functional>

class QObject;
class TQSerialCueEntry;

// How a family flashes firmware chunk by chunk. Each family fills it from
// its own protocol header; the one upload of VelkorDevice follows it.
struct VelkorUploadRules
{
    // The request that carries one chunk to the bootloader, owned by owner:
    // its command, tries, time-out and its pause after writing are the
    // family's.
    std::function<TQSerialCueEntry *(QObject *owner, const QByteArray &chunk)> chunkRequest;
    // Whether the answer to a chunk says that the bootloader wrote it; last
    // tells that it answers the last chunk.
    std::function<bool(const QByteArray &answer, bool last)> acknowledges;
    // The hardware the bootloader's information block names, for families
    // that ask the bootloader (VelkorDevice::getBootloaderInfo) before the
    // upload; an invalid hardware accepts no image.
    std::function<VelkorHardware(const QByteArray &information)> hardwareOfInformation;
    // The wait before each hand-over (from the reset's answer to the
    // information request, and from the check to the first chunk), in ms.
    int handOverDelay = 0;

    bool isValid() const { return bool(chunkRequest) && bool(acknowledges); }
};

// The chunks of a firmware image on their way to the bootloader, in order.
class VELKOR_EXPORT VelkorUpload
{
public:
    void start(const QList<QByteArray> &chunks);
    void clear();
    bool hasChunk() const { return m_index < m_chunks.size(); }
    QByteArray chunk() const { return hasChunk() ? m_chunks.at(m_index) : QByteArray(); }
    // Whether the chunk in flight is the last one.
    bool isLast() const { return m_index >= m_chunks.size() - 1; }
    bool isEmpty() const { return m_chunks.isEmpty(); }
    // The chunks acknowledged so far, which is the index of the next one.
    int index() const { return m_index; }
    int count() const { return m_chunks.size(); }
    // The chunk in flight was acknowledged; the share of chunks acknowledged,
    // in percent (integer division).
    int advance();

private:
    QList<QByteArray> m_chunks;
    int m_index = 0;
};
