#pragma once

#include <QImage>
#include <QQuickPaintedItem>
#include <QString>
#include <QtQml/qqmlregistration.h>

// A contact photo that arrives as Base64 text, drawn to fill a circle with a faint outline.
// `valid` is false when the text is empty, is not strict Base64 (line breaks included) or does
// not hold an image within PhonePicture's bounds; the avatar then shows the monogram instead.
class CircularPhoto : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString base64 READ base64 WRITE setBase64 NOTIFY base64Changed)
    Q_PROPERTY(bool valid READ isValid NOTIFY base64Changed)

public:
    explicit CircularPhoto(QQuickItem *parent = nullptr);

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
