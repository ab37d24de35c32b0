#pragma once

#include <QImage>
#include <QSize>

// Sizes and shapes shared by the picture decoders.
namespace PictureFit {

// Bytes of one decoded pixel (32-bit RGB or premultiplied ARGB).
inline constexpr qint64 pixelBytes = 4;

inline qint64 bytesOf(QSize size)
{
    return size.isEmpty() ? 0 : qint64(size.width()) * size.height() * pixelBytes;
}

// The size a picture of this size is shown at within fit (proportions kept, never enlarged);
// the size itself when fit is not valid.
QSize within(QSize size, QSize fit);
// The largest size of these proportions that takes at most `bytes` pixel bytes.
QSize largestWithin(QSize size, qint64 bytes);
// The picture shrunk into fit when it is larger, and to PictureBudget::largestPicture.
QImage shrunk(QImage image, QSize fit);

} // namespace PictureFit
