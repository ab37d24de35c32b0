#pragma once

#include <QImage>
#include <QQuickPaintedItem>
#include <QString>
#include <QtQml/qqmlregistration.h>

class QThreadPool;

// A cached picture drawn to fill its square with rounded corners. It is decoded on a small pool
// of worker threads at the size it is shown (its side in device pixels, at most 400), upright;
// a result that arrives for an earlier source is dropped. One decode at a time: a cell that grows
// meanwhile asks again once that decode proves too small. A picture that cannot be decoded (or not
// within the picture memory budget) is failed, and its cell shows a placeholder.
class GalleryThumbnail : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString source READ source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(qreal radius READ radius WRITE setRadius NOTIFY radiusChanged)
    Q_PROPERTY(bool ready READ isReady NOTIFY readyChanged)
    Q_PROPERTY(bool failed READ hasFailed NOTIFY failedChanged)

public:
    static constexpr qreal largestSide = 400;

    explicit GalleryThumbnail(QQuickItem *parent = nullptr);

    // The workers every thumbnail shares.
    static QThreadPool &decoders();

    QString source() const { return m_source; }
    void setSource(const QString &source);
    qreal radius() const { return m_radius; }
    void setRadius(qreal radius);
    bool isReady() const { return !m_image.isNull(); }
    bool hasFailed() const { return m_failed; }

    void paint(QPainter *painter) override;

signals:
    void sourceChanged();
    void radiusChanged();
    void readyChanged();
    void failedChanged();

protected:
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private:
    void decode();
    qreal wantedSide() const;
    bool isTooSmall() const;
    void setFailed(bool failed);

    QString m_source;
    qreal m_radius = 8;
    QImage m_image;
    qreal m_decodedSide = 0;
    int m_request = 0;
    // A decode for the current source is under way.
    bool m_decoding = false;
    bool m_failed = false;
};
