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

// The primary image; with maxPixel > 0 at most that long on its longer side, taken from an
// embedded thumbnail when one is large enough. A null image when the file cannot be decoded.
QImage read(const QString &filePath, qreal maxPixel = 0);

// The primary image of HEIF bytes at full size; a null image when they cannot be decoded or the
// picture has more than maxPixels pixels.
QImage decode(const QByteArray &data, qint64 maxPixels);

} // namespace HeifImage
