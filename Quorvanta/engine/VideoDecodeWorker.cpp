/*
 * Decodes H.264 samples into Qt video frames and offers the newest one through a single slot.
 * decode passes each usable frame to present, which signals only when the slot was free;
 * takePicture empties it and so allows the next signal. A mutex guards the slot, and skipped or
 * overwritten frames add to an atomic drop count.
 */
#include "engine/VideoDecodeWorker.h"

extern "C" {
#include <libavutil/pixfmt.h>
}

#include <algorithm>
#include <utility>
#include <cstring>

namespace {

void copyPlane(uchar *destination, int destinationStride, const uchar *source, int sourceStride,
               int rowBytes, int rows)
{
    for (int row = 0; row < rows; ++row)
        std::memcpy(destination + row * destinationStride, source + row * sourceStride, size_t(rowBytes));
}

} // namespace

void VideoDecodeWorker::decode(const H264Sample &sample)
{
    // fetch_sub returns the count before this sample left: 3 means two more wait, 1 means none.
    const bool newerSampleWaiting = m_queuedSamples.fetch_sub(1, std::memory_order_relaxed) > 1;
    const qint64 sampleNumber = m_samplesSinceFlush++;
    // A decoder that failed starts again from clean references, so the next key frame recovers it.
    if (m_failed) {
        m_decoder.flush();
        m_failed = false;
    }
    // Decoded even when a newer sample waits, since later pictures may refer to this one; only the
    // copy and display are skipped.
    const std::optional<DecodedVideoFrame> picture = m_decoder.decode(sample);
    if (!picture) {
        m_failed = true;
        return;
    }
    if (newerSampleWaiting) {
        m_dropped.fetch_add(1, std::memory_order_relaxed);
        return;
    }
    const QVideoFrame frame = toVideoFrame(*picture);
    if (frame.isValid())
        present({frame, sampleNumber}, true);
}

void VideoDecodeWorker::flush()
{
    m_decoder.flush();
    m_failed = false;
    m_samplesSinceFlush = 0;
    // The empty picture replaces a waiting one without counting it as dropped.
    present({}, false);
}

void VideoDecodeWorker::present(const Picture &picture, bool replacingIsADrop)
{
    QMutexLocker locker(&m_pictureLock);
    if (m_pictureWaiting && replacingIsADrop && m_picture.frame.isValid())
        m_dropped.fetch_add(1, std::memory_order_relaxed);
    m_picture = picture;
    // A set flag means a signal is already out, and its receiver will take the newer picture.
    if (std::exchange(m_pictureWaiting, true))
        return;
    // Unlocked first, because a directly connected slot calling takePicture would deadlock on the
    // mutex.
    locker.unlock();
    emit pictureReady();
}

VideoDecodeWorker::Picture VideoDecodeWorker::takePicture()
{
    QMutexLocker locker(&m_pictureLock);
    m_pictureWaiting = false;
    return std::exchange(m_picture, Picture());
}

QVideoFrame VideoDecodeWorker::toVideoFrame(const DecodedVideoFrame &picture)
{
    const bool fullRange = picture.pixelFormat() == AV_PIX_FMT_YUVJ420P;
    if (picture.pixelFormat() != AV_PIX_FMT_YUV420P && !fullRange)
        return {};
    QVideoFrameFormat format(QSize(picture.width(), picture.height()), QVideoFrameFormat::Format_YUV420P);
    format.setColorRange(fullRange ? QVideoFrameFormat::ColorRange_Full : QVideoFrameFormat::ColorRange_Video);
    QVideoFrame frame(format);
    if (!frame.map(QVideoFrame::WriteOnly))
        return {};
    // Rounded up for odd sizes: a width of 1081 needs 541 chroma samples.
    const int chromaWidth = (picture.width() + 1) / 2;
    const int chromaHeight = (picture.height() + 1) / 2;
    copyPlane(frame.bits(0), frame.bytesPerLine(0), picture.plane(0), picture.lineSize(0), picture.width(),
              picture.height());
    for (int plane = 1; plane <= 2; ++plane)
        copyPlane(frame.bits(plane), frame.bytesPerLine(plane), picture.plane(plane), picture.lineSize(plane),
                  chromaWidth, chromaHeight);
    frame.unmap();
    return frame;
}
