#pragma once

#include "scrcpy/DecodedVideoFrame.h"
#include "scrcpy/H264Assembler.h"

#include <optional>

struct AVCodecContext;
struct AVPacket;

// libavcodec H.264 decoding for live mirroring: one thread, no frame delay, so every
// sample comes out as its picture at once. Reopened whenever the parameter sets change.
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
    void close();

    AVCodecContext *m_context = nullptr;
    AVPacket *m_packet = nullptr;
    std::optional<H264Format> m_format;
};
