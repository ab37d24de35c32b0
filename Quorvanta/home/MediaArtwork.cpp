/*
 * Hands each text that differs from the last to the decoder, whose picture comes back through
 * setImage for painting.
 */
#include "home/MediaArtwork.h"

#include "platform/PhonePicture.h"

MediaArtwork::MediaArtwork(QQuickItem *parent)
    : ScreenPicture(parent)
    , m_decoder(this, PhonePicture::artworkFit, [this](const QImage &image) { setImage(image); })
{
}

void MediaArtwork::setBase64(const QString &base64)
{
    if (base64 == m_base64)
        return;
    m_base64 = base64;
    m_decoder.load(base64);
    emit base64Changed();
}
