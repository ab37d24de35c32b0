/*
 * Passes the text and the size bound on to PhonePicture, unchanged.
 */
#include "messages/MmsImageDecoder.h"

#include "platform/PhonePicture.h"

namespace MmsImageDecoder {

QImage decode(const QString &base64, const QSize &bound)
{
    return PhonePicture::fromBase64(base64, bound);
}

} // namespace MmsImageDecoder
