#pragma once

#include "home/ScreenPicture.h"
#include "platform/picture/Base64Picture.h"

#include <QString>
#include <QtQml/qqmlregistration.h>

// Album artwork sent as Base64 text, drawn to fill a rounded square once decoded on a worker
// thread. `valid` is false until then, and when the text is empty, not strict Base64 or no picture
// the picture gate decodes; the player shows its placeholder meanwhile and then.
class MediaArtwork : public ScreenPicture
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString base64 READ base64 WRITE setBase64 NOTIFY base64Changed)
    Q_PROPERTY(bool valid READ isValid NOTIFY imageChanged)

public:
    explicit MediaArtwork(QQuickItem *parent = nullptr);

    QString base64() const { return m_base64; }
    void setBase64(const QString &base64);
    bool isValid() const { return !image().isNull(); }

signals:
    void base64Changed();

private:
    QString m_base64;
    Base64Picture m_decoder;
};
