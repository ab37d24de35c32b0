#pragma once

#include "scrcpy/H264Decoder.h"

#include <QObject>
#include <QVideoFrame>

// Lives on the display layer's decode thread: decodes samples in order and hands every
// picture on as it is ready.
class VideoDecodeWorker : public QObject
{
    Q_OBJECT

public:
    void decode(const H264Sample &sample);
    // Forgets the reference pictures and hands on an empty picture.
    void flush();

    static QVideoFrame toVideoFrame(const DecodedVideoFrame &picture);

signals:
    void pictureReady(const QVideoFrame &frame);

private:
    H264Decoder m_decoder;
    bool m_failed = false;
};
