#pragma once

#include <Tarvo/tarvo_global.h>

#include <QByteArray>
#include <QList>

class PelUpdate;

// The chunks of a firmware image on their way to the bootloader, in order.
class TARVO_EXPORT TarvoUpload
{
public:
    // Takes the image's chunks when the hardware in the high nibble of the
    // bootloader's hardware byte is the image's target ("%1.x"); false and
    // nothing taken otherwise.
    bool start(const PelUpdate &image, quint8 hardwareByte);
    bool hasChunk() const { return m_index < m_chunks.size(); }
    QByteArray chunk() const { return hasChunk() ? m_chunks.at(m_index) : QByteArray(); }
    bool isLast() const { return m_index >= m_chunks.size() - 1; }
    bool isEmpty() const { return m_chunks.isEmpty(); }
    int index() const { return m_index; }
    // The next chunk was taken; the share of chunks taken in percent.
    int advance();

private:
    QList<QByteArray> m_chunks;
    int m_index = 0;
};
