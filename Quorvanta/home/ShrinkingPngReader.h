#pragma once

#include <QByteArrayView>
#include <QImage>
#include <QSize>

#include <optional>

// A PNG read a row at a time straight into a smaller picture: each row is added into the row of
// the smaller picture it falls in (an average over the source pixels each one covers), so the
// full-size picture never exists and the memory used stays a few rows, whatever the PNG's size.
// Interlaced PNGs, which hand out their rows in seven passes, are not read this way.
class ShrinkingPngReader
{
public:
    // Whether the bytes start as a PNG that this reader takes (not interlaced).
    static bool canRead(QByteArrayView bytes);

    // The picture at the size that the source's size gives (see shrunkSize); nothing when the
    // bytes are not such a PNG, are cut short or damaged, or hold more than maxPixels pixels.
    static std::optional<QImage> read(QByteArrayView png, QSize shown, int maxEdge);

    // A picture of the source's proportions, just large enough to cover `shown` when that is
    // valid, never larger than the source, and with its longer edge at most maxEdge.
    static QSize shrunkSize(QSize source, QSize shown, int maxEdge);

    // The most pixels a PNG may hold (so the most work one read does).
    static constexpr qint64 maxPixels = 200'000'000;
};
