/*
 * A ring buffer for one producer and one consumer. The two counters only grow and are reduced
 * modulo the capacity to find a slot; each side stores only its own counter.
 */
#include "media/EchoReferenceFeed.h"

#include "media/EchoCanceller.h"

#include <algorithm>

EchoReferenceFeed::EchoReferenceFeed()
    : m_samples(new float[capacity]())
{
}

void EchoReferenceFeed::push(std::span<const float> samples)
{
    const int64_t written = m_written.load(std::memory_order_relaxed);
    const int64_t read = m_read.load(std::memory_order_acquire);
    // The difference of the counters is the fill level, so a full ring drops the new samples,
    // never the unread ones.
    const auto count = std::min<int64_t>(static_cast<int64_t>(samples.size()), capacity - (written - read));
    for (int64_t i = 0; i < count; ++i)
        m_samples[(written + i) % capacity] = samples[i];
    // Published after the copy, so a reader that sees the new count also sees the samples.
    m_written.store(written + count, std::memory_order_release);
}

int64_t EchoReferenceFeed::writePosition() const
{
    return m_written.load(std::memory_order_acquire);
}

void EchoReferenceFeed::drainInto(EchoCanceller &canceller, int64_t end)
{
    const int64_t read = m_read.load(std::memory_order_relaxed);
    const int64_t written = std::min(end, m_written.load(std::memory_order_acquire));
    if (written <= read)
        return;
    int64_t position = read;
    while (position < written) {
        const int64_t offset = position % capacity;
        // A span must be contiguous: at offset 131000, 200 samples go out as runs of 72 and 128.
        const int64_t run = std::min(written - position, capacity - offset);
        canceller.appendReference({m_samples.get() + offset, static_cast<size_t>(run)});
        position += run;
    }
    // Stored last, because it lets push() overwrite these slots.
    m_read.store(written, std::memory_order_release);
}
