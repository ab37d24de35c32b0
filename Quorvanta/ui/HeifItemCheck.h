#pragma once

#include <QByteArray>

// libheif 1.15 aborts the process (a failed assertion) when a grid or overlay picture is made of
// an item that is not a picture, and composes a grid or overlay at the size its own few bytes
// give, bounded only per side. A HEIC file from the phone is checked for both before libheif
// decodes it.
namespace HeifItemCheck {

// Whether every item a derived picture is made of (its 'dimg' references) is a picture item.
bool derivedPicturesAreMadeOfPictures(const QByteArray &file);

// Whether every grid or overlay picture composes at most the size its 'ispe' property declares.
bool derivedPicturesKeepTheirDeclaredSize(const QByteArray &file);

} // namespace HeifItemCheck
