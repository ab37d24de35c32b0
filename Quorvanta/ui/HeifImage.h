#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

// HEIF/HEIC pictures (the phones' own photo format), which Qt's readers do not decode here, read
// through libheif. The stored rotation and mirroring are applied, so the image comes out upright,
// as RGB32, or ARGB32 premultiplied when the picture has alpha.
namespace HeifImage {

// Whether the file, or the bytes, start like a HEIF file.
bool isHeif(const QString &filePath);
bool isHeif(const QByteArray &data);

// Pictures declaring more than PhonePicture::maxPixels, or decoding larger than they declare,
// are refused: a null image, as for a file that cannot be decoded.

// The primary image; with maxPixel > 0 at most that long on its longer side, taken from an
// embedded thumbnail when one is large enough.
QImage read(const QString &filePath, qreal maxPixel = 0);

// The primary image of HEIF bytes at full size.
QImage decode(const QByteArray &data);

} // namespace HeifImage
