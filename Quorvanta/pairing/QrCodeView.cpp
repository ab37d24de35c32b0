/*
 * Keeps a copy of a pairing manager's QR image and paints it in a Qt Quick item. setPairing()
 * moves the signal connection to the new manager, and takeImage() then fetches the image and asks
 * for a repaint.
 */
#include "pairing/QrCodeView.h"

#include "pairing/PairingManager.h"

#include <QPainter>

QrCodeView::QrCodeView(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(false);
    setMipmap(false);
}

void QrCodeView::setPairing(PairingManager *pairing)
{
    if (pairing == m_pairing)
        return;
    if (m_pairing)
        disconnect(m_pairing, nullptr, this, nullptr);
    m_pairing = pairing;
    if (m_pairing)
        connect(m_pairing, &PairingManager::qrImageChanged, this, &QrCodeView::takeImage);
    emit pairingChanged();
    takeImage();
}

void QrCodeView::takeImage()
{
    const QImage image = m_pairing ? m_pairing->qrImage() : QImage();
    if (image == m_image)
        return;
    m_image = image;
    update();
    emit imageChanged();
}

void QrCodeView::paint(QPainter *painter)
{
    if (m_image.isNull())
        return;
    const qreal side = std::min(width(), height());
    // The largest centred square: an item of 300 by 200 gives side 200 at x 50, y 0.
    const QRectF target((width() - side) / 2, (height() - side) / 2, side, side);
    painter->setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter->drawImage(target, m_image);
}
