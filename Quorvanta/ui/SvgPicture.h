#pragma once

#include <QQuickPaintedItem>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

// A small many-coloured SVG drawn at the item's size into a texture of its own. An Image this
// small would go into the window's shared atlas, a texture as large as the window (8 MB at
// 1100 x 720), made for the first such picture shown.
class SvgPicture : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QUrl source READ source WRITE setSource NOTIFY sourceChanged)

public:
    explicit SvgPicture(QQuickItem *parent = nullptr);

    QUrl source() const { return m_source; }
    void setSource(const QUrl &source);

    void paint(QPainter *painter) override;

signals:
    void sourceChanged();

private:
    QUrl m_source;
};
