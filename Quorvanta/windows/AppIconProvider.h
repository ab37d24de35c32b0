#pragma once

#include <QImage>
#include <QQuickAsyncImageProvider>
#include <QSize>
#include <QString>

#include <optional>

class QQmlEngine;

// Draws the apps grid's icons from their Base64 texts on worker threads: "image://<id>/<key>"
// with a key of the icon store. An icon whose text holds no image answers an error, and the
// tile shows the label's monogram instead.
class AppIconProvider : public QQuickAsyncImageProvider
{
public:
    static constexpr auto id = "installedappicon";
    // Share of the side that rounds the corners.
    static constexpr qreal cornerShare = 0.23;

    static QString sourceFor(quint64 key);
    // Adds the provider to the engine unless it has it.
    static void installInto(QQmlEngine *engine);

    // The icon scaled into a square of this side (its own size when not valid), corners
    // rounded; nothing when the text is not strict Base64 of an image.
    static std::optional<QImage> render(const QString &base64, const QSize &requestedSize);

    QQuickImageResponse *requestImageResponse(const QString &key, const QSize &requestedSize) override;
};
