#pragma once

#include <QObject>
#include <QString>

#include <optional>

class QClipboard;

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
    // Replaces whatever the clipboard holds.
    void setPlainText(const QString &text);

private:
    explicit Pasteboard(QClipboard *clipboard);

    QClipboard *m_clipboard;
    int m_changeCount = 0;
};
