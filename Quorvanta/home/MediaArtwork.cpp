#include "home/MediaArtwork.h"

#include "platform/PhonePicture.h"

MediaArtwork::MediaArtwork(QQuickItem *parent)
    : ScreenPicture(parent)
{
}

void MediaArtwork::setBase64(const QString &base64)
{
    if (base64 == m_base64)
        return;
    m_base64 = base64;
    // A track's artwork changes a few times an hour at most: decoding here costs nothing noticeable.
    setImage(PhonePicture::fromBase64(base64, PhonePicture::artworkFit));
    emit base64Changed();
}
