#pragma once

#include "platform/picture/DecodedPicture.h"

#include <QByteArray>
#include <QSize>

// HEIF/HEIC photos (the phones' own format), which Qt's readers do not decode here, read through
// libheif (opened at the first HEIF picture) within the picture budget: a size asked for is taken
// from the file's own thumbnail when one is large enough, a grid (how phones store large photos)
// is decoded one tile at a time into the size asked for, and any other picture is decoded whole
// only when that fits. The stored rotation and mirroring are applied, so the picture comes out
// upright.
namespace HeifPicture {

// Whether the bytes start like a HEIF file; libheif is opened only for an ISO media file.
bool isHeif(const QByteArray &data);

// The primary picture, no larger than fit when it is valid, never larger than
// PictureBudget::largestPicture; the file's own thumbnail when it covers `shown` (or fit).
DecodedPicture decode(const QByteArray &data, QSize fit, QSize shown = {});

} // namespace HeifPicture
