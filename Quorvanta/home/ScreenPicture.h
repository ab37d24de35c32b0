#pragma once

#include <QImage>
#include <QQuickPaintedItem>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

// A picture that fills the item with its aspect ratio kept (the overflow cut off), clipped to a
// rounded rectangle.
class ScreenPicture : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    // A QImage; a variant so that QML code passes it along without knowing the type.
    Q_PROPERTY(QVariant image READ imageValue WRITE setImageValue NOTIFY imageChanged)
    Q_PROPERTY(qreal radius READ radius WRITE setRadius NOTIFY radiusChanged)

public:
    explicit ScreenPicture(QQuickItem *parent = nullptr);

    QImage image() const { return m_image; }
    void setImage(const QImage &image);
    QVariant imageValue() const { return m_image; }
    void setImageValue(const QVariant &image) { setImage(image.value<QImage>()); }
    qreal radius() const { return m_radius; }
    void setRadius(qreal radius);

    // The part of a picture of this size that fills the target with the aspect ratio kept.
    static QRectF filledPart(const QSizeF &picture, const QSizeF &target);

    void paint(QPainter *painter) override;

signals:
    void imageChanged();
    void radiusChanged();

private:
    QImage m_image;
    qreal m_radius = 0;
};
