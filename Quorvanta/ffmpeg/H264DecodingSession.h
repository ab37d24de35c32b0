#pragma once

#include "scrcpy/DecodedVideoFrame.h"

#include <QByteArray>

#include <optional>

// One opened H.264 decoder, for one set of parameter sets.
class H264DecodingSession
{
public:
    virtual ~H264DecodingSession() = default;

    // None when the sample cannot be decoded.
    virtual std::optional<DecodedVideoFrame> decode(const QByteArray &sample) = 0;
    // Drops the pictures held for reference.
    virtual void flush() = 0;
};
