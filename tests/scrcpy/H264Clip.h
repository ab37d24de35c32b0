#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// A short H.264 clip made with the ffmpeg command, cut into the packets a phone sends:
// one configuration packet (SPS + PPS) and one packet per picture, each in Annex-B form.
struct H264Clip {
    QByteArray config;
    QList<QByteArray> frames;

    // Baseline profile, no B-frames. Empty on failure.
    static H264Clip make(const QString &directory, int width, int height, int fps, int frameCount);
};
