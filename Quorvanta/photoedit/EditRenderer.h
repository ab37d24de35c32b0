#pragma once

#include "photoedit/PhotoEdit.h"
#include "platform/picture/DecodedPicture.h"

#include <QByteArray>
#include <QIODevice>
#include <QImage>
#include <QSize>

#include <optional>

// Turns, mirrors and crops pictures in their own pixels, so the result never depends on the
// screen it is shown on. Pure functions, safe on any thread.
namespace EditRenderer {

// The first picture of the bytes (JPEG, PNG, HEIC, ...), upright as its orientation tag says, as
// 8-bit RGB (with alpha where it has some). Decoded through the picture gate (outside input): a
// picture larger than PictureBudget::largestPicture comes out at the largest size that fits it,
// one the gate refuses as a null image.
DecodedPicture decode(const QByteArray &data);

// The pixel rectangle a normalised crop takes of a picture of this size: the origin to the whole
// pixel below, the far edges to the whole pixel above, inside the picture. Nothing when a side of
// the crop is 0.02 or less.
std::optional<QRect> cropRect(const QRectF &crop, QSize size);

// The edit applied to a decoded picture, made in one pass into the result (a null image when there
// is no memory for it).
QImage apply(const QImage &image, const PhotoEdit &edit);

// PNG bytes of the picture; nothing when it cannot be encoded.
std::optional<QByteArray> encodePng(const QImage &image);
// The picture encoded as PNG into the device; false when it cannot be.
bool writePng(const QImage &image, QIODevice *device);

// Decode, apply, encode as PNG; nothing when the bytes are no picture or encoding fails.
std::optional<QByteArray> renderEdit(const QByteArray &data, const PhotoEdit &edit);

// The picture scaled down to fit within longSide pixels (never up), for showing on screen.
QImage displayCopy(const QImage &image, int longSide);

} // namespace EditRenderer
