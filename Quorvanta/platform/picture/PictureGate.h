#pragma once

#include "platform/picture/DecodedPicture.h"

#include <QByteArray>
#include <QSize>
#include <QString>

#include <optional>

// The one way pictures from outside are decoded (photos, thumbnails, MMS pictures, icons, contact
// photos, artwork, clipboard pictures). It reads the header first and decodes the picture only in
// a way whose peak, the decoder's own buffers included, stays within PictureBudget::perDecode:
// scaled while decoding where the format allows, else whole when that fits, else not at all (the
// reason goes to the log). Decodes in flight share PictureBudget::inFlight. For worker threads: a
// decode can take seconds and wait for the budget.
namespace PictureGate {

// The picture upright, no larger than fit when fit is valid (proportions kept), and never larger
// than PictureBudget::largestPicture.
DecodedPicture decode(const QByteArray &bytes, QSize fit = {});

// A picture file's bytes, read only when the file is no larger than PictureBudget::largestFile
// (its size comes from outside too); nothing when it cannot be read or is larger.
std::optional<QByteArray> readFile(const QString &path);

} // namespace PictureGate
