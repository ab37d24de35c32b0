#pragma once

#include <QByteArray>
#include <QColorSpace>

// The colour space a picture declares, for turning its RGB into sRGB.
namespace PictureColourSpace {

// From a HEIF 'nclx' colour box's primaries and transfer characteristics (the codes of ITU-T H.273);
// not valid for codes it does not know, whose pictures are then shown as they are.
QColorSpace fromNclx(int primaries, int transfer);
// From an ICC profile when it describes RGB; not valid otherwise.
QColorSpace fromIcc(const QByteArray &profile);

} // namespace PictureColourSpace
