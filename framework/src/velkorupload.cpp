/*
 * Steps through a list of chunks, reporting progress in percent.
 */
#include <Velkor/velkorupload.h>

void VelkorUpload::start(const QList<QByteArray> &chunks)
{
    m_chunks = chunks;
    m_index = 0;
}

void VelkorUpload::clear()
{
    m_chunks.clear();
    m_index = 0;
}

int VelkorUpload::advance()
{
    if (hasChunk())
        ++m_index;
    // Rounds down: index 1 of 3 gives 33.
    return m_chunks.isEmpty() ? 0 : m_index * 100 / m_chunks.size();
}
