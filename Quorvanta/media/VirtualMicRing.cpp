/*
 * Moves samples from one writing thread to one reading thread through two indices that wrap at
 * ringCount. write() advances only the write index, while render() and discardAll() advance only
 * the read index. The distance between the two is the fill, so equal indices mean an empty ring.
 */
#include "media/VirtualMicRing.h"

#include <QtEndian>

#include <algorithm>
#include <cstring>

namespace {
// Forward steps from one index to the other across the wrap: from 95990 to 10 gives 10 - 95990 +
// 96000 = 20.
int64_t distance(int64_t from, int64_t to)
{
    return (to - from + VirtualMicRing::ringCount) % VirtualMicRing::ringCount;
}
} // namespace

VirtualMicRing::VirtualMicRing()
    : m_ring(new int16_t[ringCount]())
{
}

void VirtualMicRing::write(const QByteArray &pcm)
{
    if (pcm.size() < 2)
        return;
    const int64_t write = m_writeIndex.load(std::memory_order_relaxed);
    const int64_t read = m_readIndex.load(std::memory_order_acquire);
    const int64_t fill = distance(read, write);
    if (fill > maxFill)
        return;
    // Whole frames only: an odd count would leave the write index between the two
    // channels and swap left and right for the rest of the session.
    int64_t count = std::min<int64_t>(maxFill - fill, pcm.size() / 2);
    // Seven bytes hold 3 samples, of which 2 are copied.
    count -= count % channels;
    if (count == 0)
        return;
    const auto *source = pcm.constData();
    for (int64_t i = 0; i < count; ++i)
        m_ring[(write + i) % ringCount] = qFromLittleEndian<int16_t>(source + i * 2);
    // Release ordering makes the samples visible to the consumer before the index that covers
    // them.
    m_writeIndex.store((write + count) % ringCount, std::memory_order_release);
}

void VirtualMicRing::render(int16_t *out, int64_t frames)
{
    const int64_t want = frames * channels;
    if (want <= 0)
        return;
    const int64_t read = m_readIndex.load(std::memory_order_relaxed);
    const int64_t write = m_writeIndex.load(std::memory_order_acquire);
    const int64_t n = std::min(distance(read, write), want);
    for (int64_t i = 0; i < n; ++i)
        out[i] = m_ring[(read + i) % ringCount];
    std::fill(out + n, out + want, int16_t(0));
    // Advances by n, not want: the silence was never in the ring.
    m_readIndex.store((read + n) % ringCount, std::memory_order_release);
}

void VirtualMicRing::discardAll()
{
    m_readIndex.store(m_writeIndex.load(std::memory_order_acquire), std::memory_order_release);
}

int64_t VirtualMicRing::fill() const
{
    return distance(m_readIndex.load(), m_writeIndex.load());
}
