#pragma once

#include "platform/picture/DecodedPicture.h"

#include <QByteArray>
#include <QSize>

// Decodes a picture from outside in this process: what the picture decoder program runs. It reads
// the header first and refuses what plainly cannot be decoded within PictureBudget::perDecode,
// then decodes scaled while decoding where the format allows. Headers are the file's to write, so
// only a process with a memory cap may call it on outside input (PictureGate does).
namespace PictureDecoding {

// The picture upright, no larger than fit when fit is valid (proportions kept), never larger than
// PictureBudget::largestPicture, as 32-bit RGB (premultiplied ARGB where it has alpha) in sRGB.
// Smaller than fit, down to `shown`, where that is cheaper (a HEIC's own thumbnail).
DecodedPicture decode(const QByteArray &bytes, QSize fit = {}, QSize shown = {});

} // namespace PictureDecoding
