/*
 * Draws a decoded Base64 picture inside a circle. setBase64 hands new text to the decoder, whose
 * callback, show, swaps the image and requests a repaint. paint draws nothing while the image is
 * null.
 */
#include "ui/CircularPhoto.h"

#include "platform/PhonePicture.h"

#include <QPainter>
#include <QPainterPath>

namespace {
constexpr qreal outlineWidth = 0.5;
constexpr qreal outlineOpacity = 0.12;
} // namespace

CircularPhoto::CircularPhoto(QQuickItem *parent)
    : QQuickPaintedItem(parent)
    , m_decoder(this, PhonePicture::iconFit, [this](const QImage &image) { show(image); })
{
    setAntialiasing(true);
}

void CircularPhoto::setBase64(const QString &base64)
{
    if (m_base64 == base64)
        return;
    m_base64 = base64;
    emit base64Changed();
    m_decoder.load(base64);
}

void CircularPhoto::show(const QImage &image)
{
    const bool wasValid = isValid();
    m_image = image;
    if (wasValid != isValid())
        emit validChanged();
    // Needed even when valid stays the same, since one picture may replace another.
    update();
}

void CircularPhoto::paint(QPainter *painter)
{
    if (m_image.isNull())
        return;
    const QRectF disc = boundingRect();
    QPainterPath circle;
    circle.addEllipse(disc);

    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->save();
    painter->setClipPath(circle);
    // Covers the disc without distortion: a 200x100 image in a 40x40 disc scales to 80x40 and
    // starts at x = -20, so the clip cuts both sides equally.
    const QSizeF filled = QSizeF(m_image.size()).scaled(disc.size(), Qt::KeepAspectRatioByExpanding);
    const QRectF target(disc.center() - QPointF(filled.width() / 2, filled.height() / 2), filled);
    painter->drawImage(target, m_image);
    painter->restore();

    QColor outline(Qt::white);
    outline.setAlphaF(outlineOpacity);
    painter->setPen(QPen(outline, outlineWidth));
    // The pen straddles its path, so moving in by half its width, 0.25, keeps the stroke's outer
    // edge on the bounds.
    const qreal inset = outlineWidth / 2;
    painter->drawEllipse(disc.adjusted(inset, inset, -inset, -inset));
}
