/*
 * Makes test video by running the ffmpeg command, reading the file it wrote and sorting its NAL
 * units by type into one configuration packet and the picture packets.
 */
#include "H264Clip.h"

#include <QFile>
#include <QProcess>

namespace {

// The length is given because the text starts with zero bytes, which would otherwise end it.
const QByteArray startCode("\x00\x00\x00\x01", 4);

// NAL units of the elementary stream with their types.
QList<QByteArray> nalUnits(const QByteArray &stream)
{
    QList<QByteArray> units;
    qsizetype position = stream.indexOf(QByteArray("\x00\x00\x01", 3));
    while (position >= 0) {
        const qsizetype begin = position + 3;
        qsizetype next = stream.indexOf(QByteArray("\x00\x00\x01", 3), begin);
        qsizetype end = next < 0 ? stream.size() : next;
        // The search finds the last three bytes of a four-byte start code, so its first zero would
        // otherwise stay at the end of the unit before it.
        while (end > begin && stream.at(end - 1) == 0)
            --end;
        units.append(stream.mid(begin, end - begin));
        position = next;
    }
    return units;
}

} // namespace

H264Clip H264Clip::make(const QString &directory, int width, int height, int fps, int frameCount)
{
    const QString path = QStringLiteral("%1/clip-%2x%3.h264").arg(directory).arg(width).arg(height);
    QProcess ffmpeg;
    ffmpeg.start(QStringLiteral("ffmpeg"),
                 {"-hide_banner", "-loglevel", "error", "-y", "-f", "lavfi", "-i",
                  QStringLiteral("testsrc=size=%1x%2:rate=%3").arg(width).arg(height).arg(fps), "-frames:v",
                  QString::number(frameCount), "-c:v", "libx264", "-profile:v", "baseline", "-bf", "0", "-g",
                  QString::number(fps), "-pix_fmt", "yuv420p", "-f", "h264", path});
    if (!ffmpeg.waitForFinished(120000) || ffmpeg.exitCode() != 0)
        return {};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    H264Clip clip;
    // Units that are neither parameter sets nor slices wait here and go out in front of the next
    // slice, in the same packet.
    QByteArray pending;
    for (const QByteArray &unit : nalUnits(file.readAll())) {
        const int type = unit.at(0) & 0x1F;
        if (type == 7 || type == 8)
            clip.config += startCode + unit;
        else if (type == 1 || type == 5) {
            // Each slice closes a packet, so one packet per picture holds only while a picture is
            // one slice.
            clip.frames.append(pending + startCode + unit);
            pending.clear();
        } else
            pending += startCode + unit;
    }
    return clip;
}
