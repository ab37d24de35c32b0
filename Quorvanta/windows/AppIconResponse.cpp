/*
 * Looks up one icon's text by key on a worker, renders it and keeps either the image or an error
 * for the engine to collect.
 */
#include "windows/AppIconResponse.h"

#include "windows/AppIconProvider.h"
#include "windows/AppIconStore.h"

AppIconResponse::AppIconResponse(quint64 key, QSize requestedSize)
    : m_key(key)
    , m_requestedSize(requestedSize)
{
    // The image engine deletes the response once it has its picture.
    setAutoDelete(false);
}

void AppIconResponse::run()
{
    const auto text = AppIconStore::shared().text(m_key);
    const auto image = text ? AppIconProvider::render(*text, m_requestedSize) : std::nullopt;
    if (image)
        m_image = *image;
    else
        m_error = QStringLiteral("no icon image");
    // Comes last: the engine may read the result and delete the response once this is out.
    emit finished();
}

QQuickTextureFactory *AppIconResponse::textureFactory() const
{
    return QQuickTextureFactory::textureFactoryForImage(m_image);
}
