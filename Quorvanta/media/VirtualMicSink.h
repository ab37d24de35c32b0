#pragma once

#include "media/VirtualMicRing.h"

#include <QByteArray>
#include <QString>

#include <tl/expected.hpp>

#include <atomic>
#include <memory>
#include <mutex>

class PipeWireAudioStream;

// Publishes the virtual microphone as a PipeWire Audio/Source node (48 kHz s16 stereo)
// whose process callback drains the ring, and gates what the audio worker writes.
class VirtualMicSink
{
public:
    static constexpr const char *nodeName = "QuorvantaMic_UID";

    struct SinkError {
        enum class Case { openFailed, startFailed, noComponent };
        Case kind;
        int status = 0;
        QString detail;
    };

    VirtualMicSink();
    ~VirtualMicSink();

    // Creates the node; it stays until the sink is destroyed.
    tl::expected<void, SinkError> publish();
    bool isPublished() const;

    // Opens the gate: written PCM plays from now on.
    tl::expected<void, SinkError> start();
    // Closes the gate; the process callback empties the ring and plays silence.
    void stop();

    // Producer (the audio worker): stereo s16le PCM, dropped while the gate is closed.
    void write(const QByteArray &pcm);
    // Consumer (the node's process callback).
    void render(int16_t *out, int64_t frames);

private:
    VirtualMicRing m_ring;
    std::atomic<bool> m_playing{false};
    mutable std::mutex m_streamLock;
    std::unique_ptr<PipeWireAudioStream> m_stream;
};
