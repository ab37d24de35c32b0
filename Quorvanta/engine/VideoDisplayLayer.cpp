/*
 * Carries samples to a decode thread and brings the newest decoded picture back to a video sink.
 * Samples and flushes are posted to the worker's event loop, so they run there in the order they
 * were called. The worker's signal returns queued, and the main thread then fetches the picture
 * itself.
 */
#include "engine/VideoDisplayLayer.h"

#include "engine/GStreamerDeviceProviders.h"
#include "engine/VideoDecodeWorker.h"

namespace {

// The first use of Qt Multimedia in the engine: its device monitor starts here.
QVideoSink *newVideoSink(QObject *parent)
{
    GStreamerDeviceProviders::keepStreamsOutOfDeviceLists();
    return new QVideoSink(parent);
}

} // namespace

VideoDisplayLayer::VideoDisplayLayer(QObject *parent)
    : QObject(parent)
    , m_ownSink(newVideoSink(this))
    , m_sink(m_ownSink)
    , m_worker(new VideoDecodeWorker)
{
    // The worker has no parent, since an object with one cannot change threads; deleteLater at the
    // thread's end frees it instead.
    m_worker->moveToThread(&m_decodeThread);
    connect(&m_decodeThread, &QThread::finished, m_worker, &QObject::deleteLater);
    // Queued to this thread: a sink that goes away simply stops receiving pictures.
    connect(m_worker, &VideoDecodeWorker::pictureReady, this, &VideoDisplayLayer::showNewestPicture);
    m_decodeThread.setObjectName(QStringLiteral("video decode"));
    m_decodeThread.start();
}

VideoDisplayLayer::~VideoDisplayLayer()
{
    m_decodeThread.quit();
    m_decodeThread.wait();
}

void VideoDisplayLayer::enqueue(H264Sample sample)
{
    // Counted before posting, so the worker can see during one decode that more samples wait.
    m_worker->sampleQueued();
    QMetaObject::invokeMethod(m_worker, [worker = m_worker, sample = std::move(sample)] { worker->decode(sample); });
}

void VideoDisplayLayer::flush()
{
    QMetaObject::invokeMethod(m_worker, &VideoDecodeWorker::flush);
}

QVideoSink *VideoDisplayLayer::videoSink() const
{
    // The QPointer turns null when a sink is destroyed elsewhere; pictures then go to the layer's
    // own sink.
    return m_sink ? m_sink.get() : m_ownSink;
}

void VideoDisplayLayer::setVideoSink(QVideoSink *sink)
{
    if (!sink)
        sink = m_ownSink;
    if (m_sink == sink)
        return;
    m_sink = sink;
    emit videoSinkChanged();
}

void VideoDisplayLayer::showNewestPicture()
{
    const VideoDecodeWorker::Picture picture = m_worker->takePicture();
    m_shownSampleNumber = picture.sampleNumber;
    setDroppedFrameCount(m_worker->droppedPresentations());
    videoSink()->setVideoFrame(picture.frame);
}

void VideoDisplayLayer::resetDroppedFrameCount()
{
    m_worker->resetDroppedPresentations();
    setDroppedFrameCount(0);
}

void VideoDisplayLayer::setDroppedFrameCount(int count)
{
    if (m_droppedFrameCount == count)
        return;
    m_droppedFrameCount = count;
    emit droppedFrameCountChanged();
}
