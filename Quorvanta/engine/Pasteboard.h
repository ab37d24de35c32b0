#pragma once

#include <QDeadlineTimer>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>

#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>

class QClipboard;
class QImage;
class QMimeData;
class WaylandClipboard;

// The desktop clipboard with a change count: the count goes up, and `changed` is emitted, on
// every change of what the clipboard reads, ours or another program's. A write counts as done
// only once the display server took it: the X server names us the clipboard's owner, or the
// Wayland compositor announces our selection. A write it refused is taken back, so the clipboard
// reads what the display server holds. Main thread only.
class Pasteboard : public QObject
{
    Q_OBJECT

public:
    static Pasteboard &general();
    ~Pasteboard() override;

    int changeCount() const { return m_changeCount; }
    // None when the clipboard holds no plain text.
    std::optional<QString> plainText() const;
    // The clipboard holds content marked as a secret (password managers), or a text we put there
    // as one, even when another program took it over without the mark.
    bool holdsSecret() const;
    // An image can be made from what the clipboard holds.
    bool holdsImage() const;
    // Whether a write can land now: a Wayland client sets the clipboard only while one of its
    // windows has the keyboard focus.
    bool canWrite() const;
    // Whether what the clipboard reads is the desktop's current clipboard: a Wayland client is
    // told about other programs' copies only while one of its windows has the focus.
    bool canRead() const;
    // Replace whatever the clipboard holds.
    void setPlainText(const QString &text);
    void setImage(const QImage &image);
    // Text that clipboard histories and the phone must not get (a one-time code), marked as a
    // secret. True once the display server took it; false, with the clipboard as it was, when
    // it cannot land now or was refused.
    QCoro::Task<bool> setSensitiveText(QString text);
    // As setSensitiveText; one that does not land is tried again, until a newer write, whenever
    // a window of ours gets the focus or the user's input (which gives a Wayland client a fresh
    // serial) within a minute. `pendingSecretLanded` tells when it did.
    QCoro::Task<bool> setSensitiveTextWhenPossible(QString text);

    // Wayland's rule (writes need a focused window of ours), for tests on other platforms.
    void setWriteNeedsFocus(bool needsFocus) { m_writeNeedsFocus = needsFocus; }

signals:
    void changed();
    void pendingSecretLanded(const QString &text);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit Pasteboard(QClipboard *clipboard);
    void onClipboardChanged();
    void countChange();
    QCoro::Task<bool> write(QMimeData *data);
    quint64 replace(QMimeData *data);
    QCoro::Task<bool> writeSecretOrWait(QString text, QDeadlineTimer until);
    QCoro::Task<> writePendingSecret();

    QClipboard *m_clipboard;
    std::unique_ptr<WaylandClipboard> m_wayland;
    int m_changeCount = 0;
    bool m_writeNeedsFocus = false;
    // Our last write while Qt keeps it: Qt reports the display server's announcements of it as
    // changes, though the clipboard reads the same.
    QPointer<QMimeData> m_written;
    quint64 m_writes = 0;
    // Every secret we wrote: clipboard managers offer them again without the mark, and the
    // compositor's own copy of an earlier one may come back when a later write is refused.
    QSet<QString> m_ownSecrets;
    QString m_pendingSecret;
    QDeadlineTimer m_pendingUntil;
    // Clicks and key presses in our windows so far: each gives a Wayland client a fresh serial.
    quint64 m_inputs = 0;
};
