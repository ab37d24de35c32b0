/*
 * Decodes H.264 with libavcodec, one packet in and at most one picture out per call. Only open()
 * makes a session, and it returns one only with an opened context, which decode() and flush() rely
 * on. The destructor frees whatever was allocated, so the early returns in open() need no
 * clean-up.
 */
#include "ffmpeg/LibavH264DecodingSession.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/mem.h>
}

#include <cstring>

LibavH264DecodingSession::LibavH264DecodingSession() : m_packet(av_packet_alloc()) {}

LibavH264DecodingSession::~LibavH264DecodingSession()
{
    avcodec_free_context(&m_context);
    av_packet_free(&m_packet);
}

std::unique_ptr<LibavH264DecodingSession> LibavH264DecodingSession::open(const QByteArray &configurationRecord,
                                                                         int &status)
{
    // Reported by the early returns for failed allocations, until avcodec_open2 overwrites it.
    status = AVERROR(ENOMEM);
    std::unique_ptr<LibavH264DecodingSession> session(new LibavH264DecodingSession);
    const AVCodec *codec = avcodec_find_decoder(AV_CODEC_ID_H264);
    if (!codec) {
        status = AVERROR_DECODER_NOT_FOUND;
        return nullptr;
    }
    AVCodecContext *context = avcodec_alloc_context3(codec);
    session->m_context = context;
    if (!session->m_packet || !context)
        return nullptr;
    context->thread_count = 1;
    context->flags |= AV_CODEC_FLAG_LOW_DELAY;
    const size_t recordSize = size_t(configurationRecord.size());
    // libavcodec may read past the record's end, hence the zeroed padding; avcodec_free_context
    // frees this buffer too.
    context->extradata = static_cast<uint8_t *>(av_mallocz(recordSize + AV_INPUT_BUFFER_PADDING_SIZE));
    if (!context->extradata)
        return nullptr;
    std::memcpy(context->extradata, configurationRecord.constData(), recordSize);
    context->extradata_size = int(recordSize);
    status = avcodec_open2(context, codec, nullptr);
    if (status < 0)
        return nullptr;
    return session;
}

std::optional<DecodedVideoFrame> LibavH264DecodingSession::decode(const QByteArray &sample)
{
    if (av_new_packet(m_packet, int(sample.size())) < 0)
        return std::nullopt;
    std::memcpy(m_packet->data, sample.constData(), size_t(sample.size()));
    const int sent = avcodec_send_packet(m_context, m_packet);
    // The decoder holds its own reference to an accepted packet's data, so ours is emptied for the
    // next sample.
    av_packet_unref(m_packet);
    if (sent < 0)
        return std::nullopt;
    AVFrame *frame = av_frame_alloc();
    if (!frame)
        return std::nullopt;
    // Also negative when the decoder wants more input, so an accepted sample can still give no
    // picture.
    if (avcodec_receive_frame(m_context, frame) < 0) {
        av_frame_free(&frame);
        return std::nullopt;
    }
    return DecodedVideoFrame(std::shared_ptr<const AVFrame>(frame, [](const AVFrame *owned) {
        AVFrame *released = const_cast<AVFrame *>(owned);
        av_frame_free(&released);
    }));
}

void LibavH264DecodingSession::flush()
{
    avcodec_flush_buffers(m_context);
}
