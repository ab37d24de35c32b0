#pragma once

#include <QByteArray>

// libheif 1.15 aborts the process (a failed assertion) when a grid or overlay picture is made of
// an item that is not a picture. A HEIC file from the phone is checked for that before libheif
// decodes it.
namespace HeifItemCheck {

// Whether every item a derived picture is made of (its 'dimg' references) is a picture item.
bool derivedPicturesAreMadeOfPictures(const QByteArray &file);

} // namespace HeifItemCheck
