#pragma once

#include <QImage>
#include <QQuickPaintedItem>
#include <QString>
#include <QtQml/qqmlregistration.h>

// An app's icon sent as Base64 text, drawn in a rounded square; decoded through AppIconCache off
// the main thread. `valid` turns true once the icon is decoded.
class AppIconImage : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString base64 READ base64 WRITE setBase64 NOTIFY base64Changed)
    Q_PROPERTY(bool valid READ isValid NOTIFY validChanged)

public:
    explicit AppIconImage(QQuickItem *parent = nullptr);

    QString base64() const { return m_base64; }
    void setBase64(const QString &base64);
    bool isValid() const { return !m_image.isNull(); }

    void paint(QPainter *painter) override;

signals:
    void base64Changed();
    void validChanged();

private:
    void show(const QImage &image);

    QString m_base64;
    QImage m_image;
    // Every text set counts; only the icon of the latest is shown.
    quint64 m_generation = 0;
};
