#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

// Turns the phone's Base64 text of an MMS part into a picture no larger than the bubble needs.
// Runs on a worker: the text can be large and the picture is from whoever sent it.
namespace MmsImageDecoder {

// A null image when the text is not strict standard Base64 (no line breaks) or not a picture;
// a picture larger than `bound` (whatever its header says) is decoded scaled down to fit it,
// keeping its proportions.
QImage decode(const QString &base64, const QSize &bound);

} // namespace MmsImageDecoder
