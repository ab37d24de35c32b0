#pragma once

#include <QImage>
#include <QString>

// HEIF/HEIC pictures (the phones' own photo format), which Qt's readers do not decode here, read
// through libheif. The stored rotation and mirroring are applied, so the image comes out upright.
namespace HeifImage {

// Whether the file starts like a HEIF file.
bool isHeif(const QString &filePath);

// The primary image; with maxPixel > 0 at most that long on its longer side, taken from an
// embedded thumbnail when one is large enough. A null image when the file cannot be decoded.
QImage read(const QString &filePath, qreal maxPixel = 0);

} // namespace HeifImage
