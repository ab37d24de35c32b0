#pragma once

#include <QObject>
#include <QString>

#include <optional>

class QClipboard;
class QImage;
class QMimeData;

// The desktop clipboard with a change count: the count goes up on every change of the
// clipboard, ours or another program's. Main thread only.
class Pasteboard : public QObject
{
    Q_OBJECT

public:
    static Pasteboard &general();

    int changeCount() const { return m_changeCount; }
    // None when the clipboard holds no plain text.
    std::optional<QString> plainText() const;
    // The clipboard holds content marked as a secret (setSensitiveText, password managers).
    bool holdsSecret() const;
    // An image can be made from what the clipboard holds.
    bool holdsImage() const;
    // Replaces whatever the clipboard holds.
    void setPlainText(const QString &text);
    // Text that clipboard histories must not keep (a one-time code): marked as a secret.
    void setSensitiveText(const QString &text);
    void setImage(const QImage &image);

private:
    explicit Pasteboard(QClipboard *clipboard);
    void replace(QMimeData *data);

    QClipboard *m_clipboard;
    int m_changeCount = 0;
};
