#pragma once

#include <Tarvo/tarvo_global.h>

#include <QByteArray>
#include <QList>

class PelUpdate;
class VelkorHardware;

// The chunks of a firmware image on their way to the bootloader, in order.
class TARVO_EXPORT TarvoUpload
{
public:
    // Takes the image's chunks when the image is made for the hardware the
    // bootloader reports (VelkorHardware::accepts); false and nothing taken
    // otherwise.
    bool start(const PelUpdate &image, const VelkorHardware &hardware);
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
