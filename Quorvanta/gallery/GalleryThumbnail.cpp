/*
 * Decodes a picture on a shared worker pool and paints the result cropped to the item. A new
 * source, or a cell grown well past the decoded size, leads to decode, whose continuation runs in
 * the item's own thread and stores the image before asking for a repaint. m_request numbers the
 * decodes, and a result with an older number is ignored.
 */
#include "gallery/GalleryThumbnail.h"

#include "ui/ImageThumbnail.h"

#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QQuickWindow>
#include <QThreadPool>
#include <QtConcurrent>

#include <cmath>

GalleryThumbnail::GalleryThumbnail(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

QThreadPool &GalleryThumbnail::decoders()
{
    static QThreadPool *pool = [] {
        auto *threads = new QThreadPool;
        // Half the cores, held between 1 and 3: 4 cores give 2 threads, 16 give 3.
        threads->setMaxThreadCount(std::clamp(QThread::idealThreadCount() / 2, 1, 3));
        return threads;
    }();
    return *pool;
}

void GalleryThumbnail::setSource(const QString &source)
{
    if (m_source == source)
        return;
    m_source = source;
    emit sourceChanged();
    // Read before the image is dropped, because isReady looks at m_image.
    const bool wasReady = isReady();
    m_image = QImage();
    // A cell without a size makes decode return early; with 0 here it counts as too small once it
    // gets one, and geometryChange decodes then.
    m_decodedSide = 0;
    if (wasReady)
        emit readyChanged();
    setFailed(false);
    update();
    decode();
}

void GalleryThumbnail::setRadius(qreal radius)
{
    if (qFuzzyCompare(m_radius, radius))
        return;
    m_radius = radius;
    emit radiusChanged();
    update();
}

qreal GalleryThumbnail::wantedSide() const
{
    const qreal ratio = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    // A cell of 300 at ratio 2 would want 600 and gets 400.
    return std::min(largestSide, std::ceil(std::max(width(), height()) * ratio));
}

void GalleryThumbnail::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
    // A cell that grows while its picture is decoded waits for that decode: it may be large enough.
    if (!m_decoding && isTooSmall())
        decode();
}

bool GalleryThumbnail::isTooSmall() const
{
    // Decoded again only when the cell grew noticeably; a smaller cell scales the image down.
    return wantedSide() > m_decodedSide * 1.25;
}

void GalleryThumbnail::decode()
{
    const qreal side = wantedSide();
    if (m_source.isEmpty() || side < 1)
        return;
    const int request = ++m_request;
    const QString path = m_source;
    m_decoding = true;
    QPointer<GalleryThumbnail> self(this);
    QtConcurrent::run(&decoders(), [path, side] { return ImageThumbnail::image(path, side); })
        .then(this, [self, request, side](const QImage &image) {
            if (!self || request != self->m_request)
                return;
            self->m_decoding = false;
            // A refused picture is not tried again at a larger size either.
            self->m_decodedSide = side;
            if (image.isNull()) {
                // When a larger decode fails, the smaller image stays on show and the item is not
                // marked failed.
                self->setFailed(self->m_image.isNull());
                return;
            }
            self->m_image = image;
            emit self->readyChanged();
            self->update();
            if (self->isTooSmall())
                self->decode();
        });
}

void GalleryThumbnail::setFailed(bool failed)
{
    if (m_failed == failed)
        return;
    m_failed = failed;
    emit failedChanged();
}

void GalleryThumbnail::paint(QPainter *painter)
{
    if (m_image.isNull())
        return;
    const QRectF square = boundingRect();
    QPainterPath rounded;
    rounded.addRoundedRect(square, m_radius, m_radius);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->setClipPath(rounded);
    // Covers the whole square: a 400 by 300 image in a cell of 100 becomes about 133 by 100,
    // centred, and the clip path cuts off its sides.
    const QSizeF filled = QSizeF(m_image.size()).scaled(square.size(), Qt::KeepAspectRatioByExpanding);
    painter->drawImage(QRectF(square.center() - QPointF(filled.width() / 2, filled.height() / 2), filled), m_image);
}
