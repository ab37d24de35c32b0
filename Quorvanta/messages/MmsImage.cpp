/*
 * Takes one picture from part id to painted item: setting the properties and completing the item
 * all lead to startIfReady(), which starts a single load. load() asks the bridge, has the reply
 * decoded on a worker thread and hands the result to finish(), which fixes the status and asks for
 * a repaint. A null image stands for failure throughout.
 */
#include "messages/MmsImage.h"

#include "bridge/BridgeManager.h"
#include "messages/MmsImageDecoder.h"

#include <QPainter>
#include <QPainterPath>
#include <QQuickWindow>
#include <QtConcurrent>

#include <QCoro/QCoroFuture>

MmsImage::MmsImage(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

void MmsImage::setBridge(BridgeManager *bridge)
{
    if (bridge == m_bridge)
        return;
    m_bridge = bridge;
    emit bridgeChanged();
    startIfReady();
}

void MmsImage::setPartId(const QString &partId)
{
    if (partId == m_partId)
        return;
    m_partId = partId;
    emit partIdChanged();
    startIfReady();
}

void MmsImage::componentComplete()
{
    QQuickPaintedItem::componentComplete();
    startIfReady();
}

void MmsImage::startIfReady()
{
    // The bridge and the part id can arrive in either order before completion, so each setter
    // tries again. Once m_started is set, a later part id starts no new load.
    if (m_started || !isComponentComplete() || m_partId.isEmpty())
        return;
    m_started = true;
    if (!m_bridge) {
        finish({});
        return;
    }
    load(m_partId);
}

QCoro::Task<> MmsImage::load(QString partId)
{
    // The item can be destroyed during either wait, so self is checked after both before a member
    // is touched.
    QPointer<MmsImage> self(this);
    const QJsonObject payload{{QStringLiteral("partId"), partId}};
    const auto reply = co_await m_bridge->request(QStringLiteral("mms.part"), payload);
    if (!self)
        co_return;
    const QJsonValue text = reply ? reply->value(QStringLiteral("image")) : QJsonValue();
    if (!text.isString()) {
        finish({});
        co_return;
    }
    const qreal ratio = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    // The bound is in device pixels: at a ratio of 2, 260 x 320 becomes 520 x 640.
    const QSize bound = QSizeF(maxWidth * ratio, maxHeight * ratio).toSize();
    QFuture<QImage> decoding = QtConcurrent::run(MmsImageDecoder::decode, text.toString(), bound);
    const QImage image = co_await decoding;
    if (self)
        finish(image);
}

void MmsImage::finish(const QImage &image)
{
    m_image = image;
    m_status = image.isNull() ? Status::Failed : Status::Shown;
    emit statusChanged();
    update();
}

QSizeF MmsImage::shownSize() const
{
    if (m_image.isNull())
        return {};
    const qreal ratio = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    const QSizeF natural = QSizeF(m_image.size()) / ratio;
    if (natural.width() <= maxWidth && natural.height() <= maxHeight)
        return natural;
    // An 800 x 600 picture at ratio 2 is naturally 400 x 300 and shrinks to 260 x 195.
    return natural.scaled(QSizeF(maxWidth, maxHeight), Qt::KeepAspectRatio);
}

void MmsImage::paint(QPainter *painter)
{
    if (m_image.isNull())
        return;
    QPainterPath clip;
    clip.addRoundedRect(boundingRect(), cornerRadius, cornerRadius);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->setClipPath(clip);
    painter->drawImage(boundingRect(), m_image);
}
