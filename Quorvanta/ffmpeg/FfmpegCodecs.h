#pragma once

#include "ffmpeg/H264DecodingSession.h"
#include "ffmpeg/Nv12Scaler.h"

#include <QByteArray>

#include <memory>

// What the FFmpeg module makes. The module hands out one instance, kept for the process's life.
class FfmpegCodecs
{
public:
    virtual ~FfmpegCodecs() = default;

    // A decoder for the stream described by this avcC record; null when libavcodec cannot open
    // one, with its status in `status`.
    virtual std::unique_ptr<H264DecodingSession> openH264Decoder(const QByteArray &configurationRecord,
                                                                 int &status) const = 0;
    virtual std::unique_ptr<Nv12Scaler> makeNv12Scaler() const = 0;
};

// The module's one entry point.
extern "C" using FfmpegCodecsEntry = const FfmpegCodecs *();
inline constexpr char ffmpegCodecsEntryName[] = "quorvantaFfmpegCodecs";
