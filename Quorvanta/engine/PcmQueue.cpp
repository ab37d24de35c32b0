#include "engine/PcmQueue.h"

#include <algorithm>

void PcmQueue::append(QByteArrayView bytes)
{
    // Reclaim what was consumed before growing, so the buffer stays near the queue's size.
    if (m_readOffset > 0 && m_readOffset >= m_bytes.size() / 2) {
        m_bytes.remove(0, m_readOffset);
        m_readOffset = 0;
    }
    m_bytes.append(bytes.data(), bytes.size());
}

QByteArrayView PcmQueue::front(qsizetype maxSize) const
{
    return QByteArrayView(m_bytes).sliced(m_readOffset, std::min(maxSize, size()));
}

void PcmQueue::dropFront(qsizetype count)
{
    m_readOffset += std::clamp<qsizetype>(count, 0, size());
}

void PcmQueue::clear()
{
    m_bytes.clear();
    m_readOffset = 0;
}
