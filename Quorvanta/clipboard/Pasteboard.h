#pragma once

#include "clipboard/ClipboardContent.h"
#include "clipboard/CopiedSecrets.h"
#include "clipboard/PhoneClipboardChanges.h"

#include <QDeadlineTimer>
#include <QImage>
#include <QObject>
#include <QString>

#include <qcoro/qcorotask.h>

#include <map>
#include <memory>
#include <optional>

class ClipboardBackend;
class QMimeData;

// The desktop clipboard with a change count. What it reads is what other programs paste: it is
// read once each time the display server announces a clipboard, and every reader gets that
// reading. The count goes up, and `changed` is emitted, when that reading changes, and at each
// write of ours the display server took; never for a write it refused, which is let go, nor for
// an announcement of what the clipboard held already. Main thread only.
class Pasteboard : public QObject
{
    Q_OBJECT

public:
    static Pasteboard &general();
    explicit Pasteboard(std::unique_ptr<ClipboardBackend> backend, CopiedSecrets secrets = CopiedSecrets(),
                        QObject *parent = nullptr);
    ~Pasteboard() override;

    int changeCount() const { return m_changeCount; }
    const ClipboardContent &content() const { return m_content; }
    // None when the clipboard holds no plain text.
    std::optional<QString> plainText() const { return m_content.text; }
    // The clipboard holds content marked as a secret (password managers), or a text we put there
    // as one, in this run or an earlier one, even when another program offers it without the mark.
    bool holdsSecret() const { return m_content.secret; }
    // A text we put on the clipboard as a secret, in this run or an earlier one.
    bool isOwnSecret(const QString &text) const;
    // An image format is on the clipboard.
    bool holdsImage() const { return m_content.image; }
    // The clipboard's image; null when it holds none or a write of ours is not answered yet.
    QImage image() const;
    // Whether a write can land now: a Wayland client sets the clipboard only while one of its
    // windows has the keyboard focus.
    bool canWrite() const;
    // Whether what the clipboard reads is the desktop's current clipboard: a Wayland client is
    // told about other programs' copies only while one of its windows has the focus.
    bool canRead() const;
    // Replace whatever the clipboard holds; true once the display server took it.
    QCoro::Task<bool> setPlainText(QString text);
    QCoro::Task<bool> setImage(QImage image);
    // A text the phone copied. Each of the phone's sessions reports the same copy: while the
    // clipboard has not changed since this text was written (or is still being written), a report
    // of it again writes nothing and gets that write's answer.
    QCoro::Task<bool> setPhoneText(QString text);
    // The change that put the newest phone text on the clipboard; -1 when it is not there.
    int phoneTextChange() const { return m_phoneChange; }
    // The write that put the phone text the clipboard holds now; 0 when it holds none.
    quint64 heldPhoneWrite() const { return m_phoneChange == m_changeCount ? m_phoneWrite : 0; }
    // A phone's clipboard changes as its sessions reported them, which their exchanges share.
    PhoneClipboardChanges &phoneChanges(const QString &phone) { return m_phoneChanges[phone]; }
    // A desktop text on its way to the phone: each of the phone's other sessions reports it back.
    void sentToPhone(const QString &text);
    const QString &lastSentToPhone() const { return m_sentToPhone; }
    // Whether the write came after the last text went to the phone.
    bool startedAfterTheLastSend(quint64 write) const { return write > m_writesBeforeTheLastSend; }
    // Text that clipboard histories and the phone must not get (a one-time code), marked as a
    // secret. True once the display server took it; false, with the clipboard as it was, when
    // it cannot land now or was refused.
    QCoro::Task<bool> setSensitiveText(QString text);
    // As setSensitiveText; one that does not land is tried again, until a newer write, whenever
    // a window of ours gets the focus or the user's input (which gives a Wayland client a fresh
    // serial) within a minute. `pendingSecretLanded` tells when it did.
    QCoro::Task<bool> setSensitiveTextWhenPossible(QString text);

    // Reads the clipboard now, for a request that cannot wait for the display server's
    // announcement (an X11 copy made a moment ago is announced a moment later).
    void readNow();

    // Wayland's rule (writes need a focused window of ours), for tests on other platforms.
    void setWriteNeedsFocus(bool needsFocus) { m_writeNeedsFocus = needsFocus; }

signals:
    void changed();
    void pendingSecretLanded(const QString &text);
    // The display server answered one of our writes.
    void writeAnswered();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool writing() const { return m_answeredWrite != m_writes; }
    ClipboardContent contentOf(const QMimeData *data) const;
    void onAnnounced();
    void takeFrom(const QMimeData *data);
    void countChange();
    QCoro::Task<bool> write(QMimeData *data);
    QCoro::Task<bool> writeSecretOrWait(QString text, QDeadlineTimer until);
    QCoro::Task<> writePendingSecret();

    std::unique_ptr<ClipboardBackend> m_backend;
    CopiedSecrets m_secrets;
    ClipboardContent m_content;
    int m_changeCount = 0;
    bool m_writeNeedsFocus = false;
    // Writes started, and the newest one the display server answered: until then the clipboard
    // reads as it did before it.
    quint64 m_writes = 0;
    quint64 m_answeredWrite = 0;
    QString m_phoneText;
    quint64 m_phoneWrite = 0;
    int m_phoneChange = -1;
    std::map<QString, PhoneClipboardChanges> m_phoneChanges;
    QString m_sentToPhone;
    quint64 m_writesBeforeTheLastSend = 0;
    QString m_pendingSecret;
    QDeadlineTimer m_pendingUntil;
    // Clicks and key presses in our windows so far: each gives a Wayland client a fresh serial.
    quint64 m_inputs = 0;
};
