#pragma once

#include "scrcpy/H264Format.h"

#include <QByteArrayView>
#include <optional>

// One media packet in length-prefixed (AVCC) form with the format it belongs to.
struct H264Sample {
    QByteArray data;
    H264Format format;
};

// Turns the server's Annex-B packets into samples for the decoder. Main thread only.
class H264Assembler
{
public:
    // Takes the last SPS and PPS of a configuration packet; without both, keeps the current format.
    // A parameter set too long for the configuration record leaves no format until the next one.
    void update(QByteArrayView config);
    // None before the first usable configuration or when the packet holds no NAL unit.
    std::optional<H264Sample> sampleBuffer(QByteArrayView payload) const;

    const std::optional<H264Format> &formatDescription() const { return m_format; }
    // A new session starts without a format until its own configuration arrives.
    void resetFormat() { m_format.reset(); }

private:
    std::optional<H264Format> m_format;
};
