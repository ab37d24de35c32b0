#pragma once

#include <QByteArray>

#include <atomic>
#include <cstdint>
#include <memory>

// The single-producer, single-consumer ring between the audio worker (write) and the
// virtual microphone's process callback (render): one second of interleaved stereo
// s16, of which at most 0.1 s is ever buffered. Neither side locks or allocates.
class VirtualMicRing
{
public:
    static constexpr int64_t capacityFrames = 48000;
    static constexpr int64_t channels = 2;
    static constexpr int64_t ringCount = capacityFrames * channels;
    static constexpr int64_t maxFill = 9600;

    VirtualMicRing();

    // Copies whole stereo frames of s16le PCM while the fill stays within maxFill; the
    // rest is dropped, and nothing at all when the ring is already over the limit.
    void write(const QByteArray &pcm);
    // Fills `frames` stereo frames from the ring, then with silence.
    void render(int16_t *out, int64_t frames);
    // Consumer side: drops everything buffered.
    void discardAll();

    int64_t fill() const;

private:
    std::unique_ptr<int16_t[]> m_ring;
    std::atomic<int64_t> m_writeIndex{0};
    std::atomic<int64_t> m_readIndex{0};
};
