#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <span>

class EchoCanceller;

// Hands the system-audio tap's samples to the audio worker without a lock: the tap's
// thread pushes, the worker drains into the canceller before each microphone packet.
// Each packet is stamped with writePosition() when it arrives and the worker drains only
// up to that stamp, so a worker that falls behind does not shift the reference ahead of
// the microphone. What does not fit is dropped (about 2.7 s of lag).
class EchoReferenceFeed
{
public:
    static constexpr int64_t capacity = 1 << 17;

    EchoReferenceFeed();

    void push(std::span<const float> samples);
    // How many samples were pushed so far; any thread.
    int64_t writePosition() const;
    // Appends the samples before `end` (a writePosition()) that were not drained yet.
    void drainInto(EchoCanceller &canceller, int64_t end);

private:
    std::unique_ptr<float[]> m_samples;
    std::atomic<int64_t> m_written{0};
    std::atomic<int64_t> m_read{0};
};
