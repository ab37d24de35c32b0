#pragma once

#include "clipboard/ClipboardBackend.h"

#include <QPointer>

#include <memory>

class QClipboard;
class WaylandClipboard;

// The clipboard through Qt. A write counts as taken once the display server took it: the X
// server names us the clipboard's owner, or the Wayland compositor announces our selection. On
// Wayland our writes go through sources of our own, and Qt's clipboard only reads.
// Main thread only.
class QtClipboardBackend : public ClipboardBackend
{
    Q_OBJECT

public:
    explicit QtClipboardBackend(QClipboard *clipboard, QObject *parent = nullptr);
    ~QtClipboardBackend() override;

    const QMimeData *read() const override;
    QCoro::Task<bool> write(QMimeData *data) override;
    void letGo() override;
    bool keyboardIsOurs() const override;

signals:
    void writeFinished();

private:
    QCoro::Task<bool> writeOnWayland(QMimeData *data);

    void onDataChanged();

    QClipboard *m_clipboard;
    std::unique_ptr<WaylandClipboard> m_wayland;
    QPointer<QMimeData> m_written;
    bool m_writing = false;
    // Qt reports our own setMimeData() and clear() as changes too.
    bool m_changingItself = false;
};
