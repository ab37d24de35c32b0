#pragma once

#include <QDeadlineTimer>
#include <QObject>
#include <QString>

#include <optional>

class QClipboard;
class QImage;
class QMimeData;

// The desktop clipboard with a change count: the count goes up, and `changed` is emitted, on
// every change of the clipboard, ours or another program's. Main thread only.
class Pasteboard : public QObject
{
    Q_OBJECT

public:
    static Pasteboard &general();

    int changeCount() const { return m_changeCount; }
    // None when the clipboard holds no plain text.
    std::optional<QString> plainText() const;
    // The clipboard holds content marked as a secret (password managers), or the text we last put
    // there as one, even when another program took it over without the mark.
    bool holdsSecret() const;
    // An image can be made from what the clipboard holds.
    bool holdsImage() const;
    // Whether a write lands now: a Wayland client sets the clipboard only while one of its windows
    // has the keyboard focus.
    bool canWrite() const;
    // Replaces whatever the clipboard holds.
    void setPlainText(const QString &text);
    // Text that clipboard histories and the phone must not get (a one-time code): marked as a
    // secret. False, with nothing written, when the write cannot land now.
    bool setSensitiveText(const QString &text);
    // As setSensitiveText, but a write that cannot land now is made as soon as one of our windows
    // gets the focus, within a minute. True when written at once.
    bool setSensitiveTextOnFocus(const QString &text);
    void setImage(const QImage &image);

    // Wayland's rule (writes need a focused window of ours), for tests on other platforms.
    void setWriteNeedsFocus(bool needsFocus) { m_writeNeedsFocus = needsFocus; }

signals:
    void changed();

private:
    void countChange();
    explicit Pasteboard(QClipboard *clipboard);
    void replace(QMimeData *data);
    void writeSecret(const QString &text);
    void writePendingSecret();

    QClipboard *m_clipboard;
    int m_changeCount = 0;
    bool m_writeNeedsFocus = false;
    // The last secret we wrote: clipboard managers re-offer it without the mark.
    QString m_ownSecret;
    QString m_pendingSecret;
    QDeadlineTimer m_pendingUntil;
};
