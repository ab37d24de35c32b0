#pragma once

#include <QColor>
#include <QQuickPaintedItem>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include "adb/DeviceForm.h"

class QPainterPath;
struct DeviceIllustrationLayout;

// A small vector drawing of a phone body standing for a phone without a picture. It fills the
// space it is given with the largest drawing of its form's ratio, centred; `margin` keeps room
// around it for the glow and the shadow. `form` names a body shape in lower case ("fold",
// "flip", "tablet", "ultra", "plus", "base", "pixel", "generic"); formName() gives it for a
// detected DeviceForm.
class DeviceIllustration : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString form READ form WRITE setForm NOTIFY formChanged)
    Q_PROPERTY(QColor accent READ accent WRITE setAccent NOTIFY accentChanged)
    Q_PROPERTY(bool glow READ glow WRITE setGlow NOTIFY glowChanged)
    Q_PROPERTY(qreal margin READ margin WRITE setMargin NOTIFY marginChanged)
    // Where the drawing lands inside the item.
    Q_PROPERTY(QRectF drawingRect READ drawingRect NOTIFY drawingRectChanged)

public:
    explicit DeviceIllustration(QQuickItem *parent = nullptr);

    Q_INVOKABLE static QString formName(const QString &name, const QString &model);
    static QString formName(DeviceForm::Form form);
    // Unknown names draw the generic body.
    static DeviceForm::Form formFromName(const QString &name);

    QString form() const { return m_form; }
    void setForm(const QString &form);
    QColor accent() const { return m_accent; }
    void setAccent(const QColor &accent);
    bool glow() const { return m_glow; }
    void setGlow(bool glow);
    qreal margin() const { return m_margin; }
    void setMargin(qreal margin);
    QRectF drawingRect() const;

    void paint(QPainter *painter) override;

signals:
    void formChanged();
    void accentChanged();
    void glowChanged();
    void marginChanged();
    void drawingRectChanged();

protected:
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private:
    void paintGlow(QPainter *painter, const DeviceIllustrationLayout &layout) const;
    void paintBody(QPainter *painter, const DeviceIllustrationLayout &layout) const;
    void paintScreen(QPainter *painter, const DeviceIllustrationLayout &layout) const;
    void paintDetails(QPainter *painter, const DeviceIllustrationLayout &layout) const;
    void changeDrawing();

    QString m_form = QStringLiteral("generic");
    QColor m_accent = QColor(0x12, 0xA3, 0x6B);
    bool m_glow = false;
    qreal m_margin = 0;
};
