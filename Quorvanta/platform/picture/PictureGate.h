#pragma once

#include "platform/picture/DecodedPicture.h"

#include <QByteArray>
#include <QSize>
#include <QString>

#include <optional>

// The one way pictures from outside are decoded (photos, thumbnails, MMS pictures, icons, contact
// photos, artwork, clipboard pictures): in a decoder program of ours whose memory the kernel caps
// (PictureDecoderPool), never in the application, so a picture whose header lies costs at most a
// placeholder. The decoder reads the header first and refuses what is plainly too big, then
// decodes scaled while decoding where the format allows. For worker threads: a decode can take
// seconds and waits for a free decoder.
namespace PictureGate {

// The picture upright, no larger than fit when fit is valid (proportions kept), and never larger
// than PictureBudget::largestPicture, as 32-bit RGB (premultiplied ARGB where it has alpha). Null
// when refused, undecodable, or when its decoder failed (the reason goes to the log).
DecodedPicture decode(const QByteArray &bytes, QSize fit = {});

// The same for a picture file, which the decoder reads itself; refused when the file is larger
// than PictureBudget::largestFile. A file is decoded once for every request at its size or
// smaller (DecodedPictureCache).
DecodedPicture decodeFile(const QString &path, QSize fit = {});

// A picture file's bytes, read only when the file is no larger than PictureBudget::largestFile
// (its size comes from outside too); nothing when it cannot be read or is larger.
std::optional<QByteArray> readFile(const QString &path);

} // namespace PictureGate
