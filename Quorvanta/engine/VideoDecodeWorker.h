#pragma once

#include "scrcpy/H264Decoder.h"

#include <QMutex>
#include <QObject>
#include <QVideoFrame>

#include <atomic>

// Lives on the display layer's decode thread: decodes every sample in order (later pictures
// refer to earlier ones) but presents only the newest picture. When more samples are
// already waiting, a picture is not even converted; a picture the main thread has not
// taken yet is replaced by a newer one. Both count as dropped presentations.
class VideoDecodeWorker : public QObject
{
    Q_OBJECT

public:
    // Called on the main thread for each sample handed to decode().
    void sampleQueued() { m_queuedSamples.fetch_add(1, std::memory_order_relaxed); }
    void decode(const H264Sample &sample);
    // Forgets the reference pictures and hands on an empty picture.
    void flush();

    struct Picture {
        QVideoFrame frame;
        // Which sample since the last flush it shows, from 0; -1 for the empty picture.
        qint64 sampleNumber = -1;
    };

    // The newest picture not yet taken (invalid when there is none); any thread.
    Picture takePicture();
    int droppedPresentations() const { return m_dropped.load(std::memory_order_relaxed); }
    void resetDroppedPresentations() { m_dropped.store(0, std::memory_order_relaxed); }

    static QVideoFrame toVideoFrame(const DecodedVideoFrame &picture);

signals:
    // A picture is waiting in takePicture(); sent once until it was taken.
    void pictureReady();

private:
    void present(const Picture &picture, bool replacingIsADrop);

    H264Decoder m_decoder;
    bool m_failed = false;
    std::atomic<int> m_queuedSamples{0};
    std::atomic<int> m_dropped{0};
    QMutex m_pictureLock;
    qint64 m_samplesSinceFlush = 0;
    Picture m_picture;
    bool m_pictureWaiting = false;
};
