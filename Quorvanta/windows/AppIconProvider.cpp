/*
 * Turns stored icon texts into rounded images for QML's image addresses. A request becomes a
 * response object, which a pool thread runs; that one calls back into render here to decode, scale
 * and clip the icon.
 */
#include "windows/AppIconProvider.h"

#include "platform/PhonePicture.h"
#include "windows/AppIconResponse.h"

#include <QPainter>
#include <QPainterPath>
#include <QQmlEngine>
#include <QThreadPool>

QString AppIconProvider::sourceFor(quint64 key)
{
    return QStringLiteral("image://%1/%2").arg(QLatin1String(id)).arg(key);
}

void AppIconProvider::installInto(QQmlEngine *engine)
{
    // The engine owns the provider it is given. The check lets this be called repeatedly without
    // replacing one in use.
    if (engine && !engine->imageProvider(QLatin1String(id)))
        engine->addImageProvider(QLatin1String(id), new AppIconProvider);
}

std::optional<QImage> AppIconProvider::render(const QString &base64, const QSize &requestedSize)
{
    const QImage decoded = PhonePicture::fromBase64(base64, PhonePicture::iconFit);
    if (decoded.isNull())
        return std::nullopt;
    // A request such as 96 x 0 is valid but empty, so it also falls back to the decoded size.
    const QSize size = requestedSize.isValid() && !requestedSize.isEmpty() ? requestedSize : decoded.size();
    QImage icon(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels, which would show in the corners the clip leaves undrawn.
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    const QRectF square(QPointF(0, 0), QSizeF(size));
    // A 100 x 100 icon gets a radius of 23.
    const qreal radius = qMin(square.width(), square.height()) * cornerShare;
    QPainterPath rounded;
    rounded.addRoundedRect(square, radius, radius);
    painter.setClipPath(rounded);
    painter.drawImage(square, decoded);
    painter.end();
    return icon;
}

QQuickImageResponse *AppIconProvider::requestImageResponse(const QString &key, const QSize &requestedSize)
{
    // A key that is no number becomes 0, which finds no text because the store counts from 1.
    auto *response = new AppIconResponse(key.toULongLong(), requestedSize);
    // Started from the caller's event loop, once it holds the response and listens for its end;
    // a response dropped before then never starts.
    QMetaObject::invokeMethod(
        response, [response] { QThreadPool::globalInstance()->start(response); }, Qt::QueuedConnection);
    return response;
}
