#pragma once

#include <QObject>

#include <qcoro/qcorotask.h>

class QMimeData;

// The desktop clipboard as the toolkit and the display server give it to the Pasteboard.
class ClipboardBackend : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // What the clipboard reads now: our last write until it is let go or replaced, else what the
    // display server last announced; null when that is not known now.
    virtual const QMimeData *read() const = 0;
    // Writes the data, which the backend then owns; true once the display server took it, false
    // when it refused it or did not answer in time.
    virtual QCoro::Task<bool> write(QMimeData *data) = 0;
    // Our last write, refused, is let go: the clipboard reads what the display server holds.
    virtual void letGo() = 0;
    // A window of ours has the keyboard, as the display server itself last said; false where the
    // backend does not hear it.
    virtual bool keyboardIsOurs() const { return false; }

signals:
    // The display server announced a clipboard: another program's, a copy it keeps of its own, or
    // ours again. Never emitted for write() or letGo() themselves.
    void announced();
    // The display server gave the keyboard to a window of ours.
    void keyboardCameToUs();
};
