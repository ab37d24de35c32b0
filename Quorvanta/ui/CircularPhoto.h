#pragma once

#include "platform/picture/Base64Picture.h"

#include <QImage>
#include <QQuickPaintedItem>
#include <QString>
#include <QtQml/qqmlregistration.h>

// A contact photo that arrives as Base64 text, drawn to fill a circle with a faint outline. It is
// decoded on a worker thread; `valid` turns true once it is, and stays false when the text is
// empty, is not strict Base64 (line breaks included) or does not hold a picture the picture gate
// decodes; the avatar shows the monogram meanwhile and then.
class CircularPhoto : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString base64 READ base64 WRITE setBase64 NOTIFY base64Changed)
    Q_PROPERTY(bool valid READ isValid NOTIFY validChanged)

public:
    explicit CircularPhoto(QQuickItem *parent = nullptr);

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
    Base64Picture m_decoder;
};
