#pragma once

#include "scrcpy/H264Assembler.h"

#include <QObject>
#include <QPointer>
#include <QThread>
#include <QVideoSink>
#include <QtQml/qqmlregistration.h>

class VideoDecodeWorker;

// The phone's picture: samples are decoded on a worker thread, and each picture goes to the
// video sink (a QML VideoOutput's, or the layer's own) as soon as it is ready, with no
// scheduling. Main thread only; enqueue() and flush() return at once.
class VideoDisplayLayer : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Each engine has its own")
    Q_PROPERTY(QVideoSink *videoSink READ videoSink WRITE setVideoSink NOTIFY videoSinkChanged)

public:
    explicit VideoDisplayLayer(QObject *parent = nullptr);
    ~VideoDisplayLayer() override;

    void enqueue(H264Sample sample);
    // Forgets the decoder's reference pictures and clears the picture.
    void flush();

    QVideoSink *videoSink() const;
    // Null goes back to the layer's own sink.
    void setVideoSink(QVideoSink *sink);

signals:
    void videoSinkChanged();

private:
    void show(const QVideoFrame &frame);

    QVideoSink *m_ownSink;
    QPointer<QVideoSink> m_sink;
    QThread m_decodeThread;
    VideoDecodeWorker *m_worker;
};
