#pragma once

#include "scrcpy/H264Assembler.h"

#include <QObject>
#include <QPointer>
#include <QThread>
#include <QVideoSink>
#include <QtQml/qqmlregistration.h>

class VideoDecodeWorker;

// The phone's picture: samples are decoded on a worker thread, and the newest picture goes to
// the video sink (a QML VideoOutput's, or the layer's own) as soon as it is ready, with no
// scheduling. When decoding or the main thread falls behind, older pictures are skipped
// (counted in droppedFrameCount) so the delay stays bounded. Main thread only; enqueue() and
// flush() return at once.
class VideoDisplayLayer : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Each engine has its own")
    Q_PROPERTY(QVideoSink *videoSink READ videoSink WRITE setVideoSink NOTIFY videoSinkChanged)
    Q_PROPERTY(int droppedFrameCount READ droppedFrameCount NOTIFY droppedFrameCountChanged)

public:
    explicit VideoDisplayLayer(QObject *parent = nullptr);
    ~VideoDisplayLayer() override;

    void enqueue(H264Sample sample);
    // Forgets the decoder's reference pictures and clears the picture.
    void flush();

    // Pictures decoded but never shown because a newer one was ready.
    int droppedFrameCount() const { return m_droppedFrameCount; }
    void resetDroppedFrameCount();
    // Which sample since the last flush the current picture shows, from 0; -1 without one.
    qint64 shownSampleNumber() const { return m_shownSampleNumber; }

    QVideoSink *videoSink() const;
    // Null goes back to the layer's own sink.
    void setVideoSink(QVideoSink *sink);

signals:
    void videoSinkChanged();
    void droppedFrameCountChanged();

private:
    void showNewestPicture();
    void setDroppedFrameCount(int count);

    QVideoSink *m_ownSink;
    QPointer<QVideoSink> m_sink;
    QThread m_decodeThread;
    VideoDecodeWorker *m_worker;
    int m_droppedFrameCount = 0;
    qint64 m_shownSampleNumber = -1;
};
