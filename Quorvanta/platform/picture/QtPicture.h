#pragma once

#include "platform/picture/DecodedPicture.h"

#include <QByteArray>
#include <QSize>

// Pictures of the formats Qt's readers decode (PNG, GIF, WebP, ...), read within the picture
// budget planned from the size their header gives; Qt's own allocation limit (never changed)
// still holds for what its readers allocate. Upright as their orientation tag says.
namespace QtPicture {

DecodedPicture decode(const QByteArray &bytes, QSize fit);

} // namespace QtPicture
