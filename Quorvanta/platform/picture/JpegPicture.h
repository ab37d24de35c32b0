#pragma once

#include "platform/picture/DecodedPicture.h"

#include <QByteArray>
#include <QSize>

// JPEG pictures decoded at the smallest eighth of their size that still covers what is asked
// (libjpeg's DCT scaling: a 200-megapixel photo for a thumbnail is decoded at an eighth of its
// sides), never larger than PictureBudget::largestPicture; one whose coefficients alone would pass
// the budget (a progressive JPEG keeps all of them) is refused. Upright as its EXIF orientation
// says.
namespace JpegPicture {

DecodedPicture decode(const QByteArray &bytes, QSize fit);

} // namespace JpegPicture
