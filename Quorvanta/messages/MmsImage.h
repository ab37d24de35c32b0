#pragma once

#include <QImage>
#include <QPointer>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

#include <qcoro/qcorotask.h>

#include "bridge/BridgeManager.h"

// One picture of an MMS message: asks the phone for the part once, decodes it off the main
// thread and paints it with rounded corners. A view that has shown a picture or a failure
// never asks again; a new view for the same part asks anew.
class MmsImage : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(BridgeManager *bridge READ bridge WRITE setBridge NOTIFY bridgeChanged)
    Q_PROPERTY(QString partId READ partId WRITE setPartId NOTIFY partIdChanged)
    Q_PROPERTY(Status status READ status NOTIFY statusChanged)
    // The picture's size once shown, fitted into maxWidth x maxHeight.
    Q_PROPERTY(QSizeF shownSize READ shownSize NOTIFY statusChanged)

public:
    enum class Status { Loading, Shown, Failed };
    Q_ENUM(Status)

    static constexpr qreal maxWidth = 260;
    static constexpr qreal maxHeight = 320;
    static constexpr qreal cornerRadius = 18;

    explicit MmsImage(QQuickItem *parent = nullptr);

    BridgeManager *bridge() const { return m_bridge; }
    void setBridge(BridgeManager *bridge);
    QString partId() const { return m_partId; }
    void setPartId(const QString &partId);
    Status status() const { return m_status; }
    QSizeF shownSize() const;
    const QImage &image() const { return m_image; }

    void paint(QPainter *painter) override;

signals:
    void bridgeChanged();
    void partIdChanged();
    void statusChanged();

protected:
    void componentComplete() override;

private:
    void startIfReady();
    QCoro::Task<> load(QString partId);
    void finish(const QImage &image);

    QPointer<BridgeManager> m_bridge;
    QString m_partId;
    Status m_status = Status::Loading;
    QImage m_image;
    bool m_started = false;
};
