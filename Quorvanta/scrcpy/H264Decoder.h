#pragma once

#include "scrcpy/DecodedVideoFrame.h"
#include "scrcpy/H264Assembler.h"

#include <memory>
#include <optional>

class H264DecodingSession;

// H.264 decoding for live mirroring: every sample comes out as its picture at once. The decoder
// is reopened whenever the parameter sets change; FFmpeg is loaded at the first sample.
class H264Decoder
{
public:
    H264Decoder();
    ~H264Decoder();
    H264Decoder(const H264Decoder &) = delete;
    H264Decoder &operator=(const H264Decoder &) = delete;

    // None when the sample cannot be decoded (the picture is then left out).
    std::optional<DecodedVideoFrame> decode(const H264Sample &sample);
    // Drops pictures held for reference, as after a decode error or a new session.
    void flush();

private:
    bool open(const H264Format &format);

    std::unique_ptr<H264DecodingSession> m_session;
    std::optional<H264Format> m_format;
};
