/*
 * Keeps one FFmpeg session for the current parameter sets and lets decode reopen it when a sample
 * brings different ones.
 */
#include "scrcpy/H264Decoder.h"

#include "ffmpeg/FfmpegCodecs.h"
#include "ffmpeg/FfmpegLibrary.h"
#include "platform/Log.h"

H264Decoder::H264Decoder() = default;

H264Decoder::~H264Decoder() = default;

bool H264Decoder::open(const H264Format &format)
{
    // Both are cleared first, so a failed open leaves no format and the next sample tries again.
    m_session.reset();
    m_format.reset();
    const FfmpegCodecs *codecs = FfmpegLibrary::codecs();
    if (!codecs)
        return false;
    int status = 0;
    m_session = codecs->openH264Decoder(format.decoderConfigurationRecord(), status);
    if (!m_session) {
        qCWarning(Log::scrcpy(), "h264 decoder open failed: %d", status);
        return false;
    }
    m_format = format;
    return true;
}

std::optional<DecodedVideoFrame> H264Decoder::decode(const H264Sample &sample)
{
    // An empty m_format also differs from the sample's, which covers the first sample. A match
    // implies a live session, since open sets m_format only after it has one.
    if (m_format != sample.format && !open(sample.format))
        return std::nullopt;
    return m_session->decode(sample.data);
}

void H264Decoder::flush()
{
    if (m_session)
        m_session->flush();
}
