#pragma once

#include <QImage>
#include <QPointer>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

class PairingManager;

// Draws the QR code of a pairing manager's flow scaled to fit without smoothing, so its modules
// stay sharp at any size.
class QrCodeView : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(PairingManager *pairing READ pairing WRITE setPairing NOTIFY pairingChanged)
    Q_PROPERTY(bool hasImage READ hasImage NOTIFY imageChanged)

public:
    explicit QrCodeView(QQuickItem *parent = nullptr);

    PairingManager *pairing() const { return m_pairing; }
    void setPairing(PairingManager *pairing);
    bool hasImage() const { return !m_image.isNull(); }
    void paint(QPainter *painter) override;

signals:
    void pairingChanged();
    void imageChanged();

private:
    void takeImage();

    QPointer<PairingManager> m_pairing;
    QImage m_image;
};
