#pragma once

#include "media/TapBlockConverter.h"

#include <QString>

#include <tl/expected.hpp>

#include <functional>
#include <memory>
#include <span>

class PipeWireAudioStream;

// Captures what the computer plays (the default sink's monitor, every program mixed) as
// mono 48 kHz floats for the echo canceller's reference.
class SystemAudioTap
{
public:
    struct TapError {
        enum class Case { createTap, aggregate, ioProc, start, noOutputDevice };
        Case kind;
        int status = 0;
        // The log form: the case name, with the status in parentheses unless noOutputDevice.
        QString description() const;
    };

    using SampleCallback = std::function<void(std::span<const float>)>;

    SystemAudioTap();
    ~SystemAudioTap();

    // Called on the tap's thread with each converted block; set before start().
    SampleCallback onSamples;

    // Blocks for up to a few seconds while PipeWire answers: call it off the main thread.
    tl::expected<void, TapError> start();
    void stop();
    bool isRunning() const;

private:
    void handleInput(std::span<const float> interleaved, uint32_t channels, uint32_t rate);

    std::unique_ptr<PipeWireAudioStream> m_stream;
    TapBlockConverter m_converter;
};
