#pragma once

#include <QImage>
#include <QQuickPaintedItem>
#include <QString>
#include <QtQml/qqmlregistration.h>

// An app's icon sent as Base64 text, drawn in a rounded square; decoded through AppIconCache.
class AppIconImage : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString base64 READ base64 WRITE setBase64 NOTIFY base64Changed)
    Q_PROPERTY(bool valid READ isValid NOTIFY base64Changed)

public:
    explicit AppIconImage(QQuickItem *parent = nullptr);

    QString base64() const { return m_base64; }
    void setBase64(const QString &base64);
    bool isValid() const { return !m_image.isNull(); }

    void paint(QPainter *painter) override;

signals:
    void base64Changed();

private:
    QString m_base64;
    QImage m_image;
};
