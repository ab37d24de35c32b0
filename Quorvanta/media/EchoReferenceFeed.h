#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <span>

class EchoCanceller;

// Hands the system-audio tap's samples to the audio worker without a lock: the tap's
// thread pushes, the worker drains into the canceller before each microphone packet.
// What does not fit is dropped (the worker drains every few milliseconds).
class EchoReferenceFeed
{
public:
    static constexpr int64_t capacity = 1 << 17;

    EchoReferenceFeed();

    void push(std::span<const float> samples);
    void drainInto(EchoCanceller &canceller);

private:
    std::unique_ptr<float[]> m_samples;
    std::atomic<int64_t> m_written{0};
    std::atomic<int64_t> m_read{0};
};
