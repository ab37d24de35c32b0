#include "scrcpy/H264Decoder.h"

#include "platform/Log.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/mem.h>
}

#include <cstring>

H264Decoder::H264Decoder() : m_packet(av_packet_alloc()) {}

H264Decoder::~H264Decoder()
{
    close();
    av_packet_free(&m_packet);
}

bool H264Decoder::open(const H264Format &format)
{
    close();
    const AVCodec *codec = avcodec_find_decoder(AV_CODEC_ID_H264);
    if (!codec)
        return false;
    m_context = avcodec_alloc_context3(codec);
    if (!m_context)
        return false;
    m_context->thread_count = 1;
    m_context->flags |= AV_CODEC_FLAG_LOW_DELAY;
    const QByteArray record = format.decoderConfigurationRecord();
    m_context->extradata = static_cast<uint8_t *>(av_mallocz(size_t(record.size()) + AV_INPUT_BUFFER_PADDING_SIZE));
    if (!m_context->extradata) {
        close();
        return false;
    }
    std::memcpy(m_context->extradata, record.constData(), size_t(record.size()));
    m_context->extradata_size = int(record.size());
    if (const int status = avcodec_open2(m_context, codec, nullptr); status < 0) {
        qCWarning(Log::scrcpy(), "h264 decoder open failed: %d", status);
        close();
        return false;
    }
    m_format = format;
    return true;
}

void H264Decoder::close()
{
    avcodec_free_context(&m_context);
    m_format.reset();
}

std::optional<DecodedVideoFrame> H264Decoder::decode(const H264Sample &sample)
{
    if (m_format != sample.format && !open(sample.format))
        return std::nullopt;
    if (av_new_packet(m_packet, int(sample.data.size())) < 0)
        return std::nullopt;
    std::memcpy(m_packet->data, sample.data.constData(), size_t(sample.data.size()));
    const int sent = avcodec_send_packet(m_context, m_packet);
    av_packet_unref(m_packet);
    if (sent < 0)
        return std::nullopt;
    AVFrame *frame = av_frame_alloc();
    if (!frame)
        return std::nullopt;
    if (avcodec_receive_frame(m_context, frame) < 0) {
        av_frame_free(&frame);
        return std::nullopt;
    }
    return DecodedVideoFrame(std::shared_ptr<const AVFrame>(frame, [](const AVFrame *owned) {
        AVFrame *released = const_cast<AVFrame *>(owned);
        av_frame_free(&released);
    }));
}

void H264Decoder::flush()
{
    if (m_context)
        avcodec_flush_buffers(m_context);
}
