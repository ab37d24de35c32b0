#pragma once

#include <QImage>
#include <QSize>
#include <QString>

#include <functional>

class QObject;

// A picture sent as Base64 text (a contact photo, album art), decoded through the picture gate on
// a worker thread and handed to its owner on the owner's thread. The picture of a text replaced
// meanwhile is dropped; none arrives once the owner is gone.
class Base64Picture
{
public:
    using Show = std::function<void(const QImage &)>;

    Base64Picture(QObject *owner, QSize fit, Show show);

    // Shows no picture, then the text's once decoded (no larger than fit).
    void load(const QString &base64);

private:
    QObject *m_owner;
    QSize m_fit;
    Show m_show;
    quint64 m_generation = 0;
};
