#include "engine/QtClipboardBackend.h"

#include "engine/WaylandClipboard.h"
#include "engine/WaylandClipboardWrite.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QScopedValueRollback>

namespace {
// How long the display server may take to say whether it took a write.
constexpr std::chrono::seconds writeAnswerDeadline{2};
} // namespace

QtClipboardBackend::QtClipboardBackend(QClipboard *clipboard, QObject *parent)
    : ClipboardBackend(parent)
    , m_clipboard(clipboard)
    , m_wayland(WaylandClipboard::forThisPlatform())
{
    connect(m_clipboard, &QClipboard::dataChanged, this, &QtClipboardBackend::onDataChanged);
    // The Wayland connection ends with the application, before this object does.
    connect(qGuiApp, &QObject::destroyed, this, [this] { m_wayland.reset(); });
}

QtClipboardBackend::~QtClipboardBackend() = default;

// Qt on Wayland forgets the clipboard whenever no window of ours has the keyboard focus, and
// reads nothing until the compositor announces it again at the next focus; other programs still
// paste what they did.
const QMimeData *QtClipboardBackend::read() const
{
    const QMimeData *data = m_clipboard->mimeData();
    return m_wayland && data && data->formats().isEmpty() ? nullptr : data;
}

QCoro::Task<bool> QtClipboardBackend::write(QMimeData *data)
{
    QPointer<QtClipboardBackend> self(this);
    std::unique_ptr<QMimeData> waiting(data);
    if (m_wayland)
        co_await m_wayland->ready(writeAnswerDeadline);
    if (!self || !qGuiApp)
        co_return false;
    const auto watched = m_wayland ? m_wayland->watchWrite(*data) : nullptr;
    m_written = waiting.release();
    {
        const QScopedValueRollback quiet(m_changingItself, true);
        m_clipboard->setMimeData(data);
    }
    // Elsewhere Qt reads the owner from the X server, or owns the clipboard of its own process.
    if (!watched)
        co_return m_clipboard->mimeData() == data;
    co_return co_await watched->landed(writeAnswerDeadline);
}

// Qt would go on reading its own refused copy for the clipboard, and never see another program's
// copy again.
void QtClipboardBackend::letGo()
{
    if (!m_written || m_clipboard->mimeData() != m_written.data())
        return;
    const QScopedValueRollback quiet(m_changingItself, true);
    m_clipboard->clear();
}

void QtClipboardBackend::onDataChanged()
{
    if (!m_changingItself)
        emit announced();
}
