#pragma once

#include "ffmpeg/H264DecodingSession.h"

struct AVCodecContext;
struct AVPacket;

// libavcodec H.264 decoding for live mirroring: one thread, no frame delay, so every sample
// comes out as its picture at once.
class LibavH264DecodingSession : public H264DecodingSession
{
public:
    // Null when libavcodec cannot open the decoder; its status is then in `status`.
    static std::unique_ptr<LibavH264DecodingSession> open(const QByteArray &configurationRecord, int &status);
    ~LibavH264DecodingSession() override;
    LibavH264DecodingSession(const LibavH264DecodingSession &) = delete;
    LibavH264DecodingSession &operator=(const LibavH264DecodingSession &) = delete;

    std::optional<DecodedVideoFrame> decode(const QByteArray &sample) override;
    void flush() override;

private:
    LibavH264DecodingSession();

    AVCodecContext *m_context = nullptr;
    AVPacket *m_packet = nullptr;
};
