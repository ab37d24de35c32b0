#include "engine/QtClipboardBackend.h"

#include "engine/WaylandClipboard.h"
#include "engine/WaylandClipboardWrite.h"
#include "platform/NextEmission.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QScopeGuard>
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
    if (!data || (m_keptRefused && data == m_keptRefused.data()))
        return nullptr;
    return m_wayland && data->formats().isEmpty() ? nullptr : data;
}

QCoro::Task<bool> QtClipboardBackend::write(QMimeData *data)
{
    if (m_wayland)
        co_return co_await writeOnWayland(data);
    m_written = data;
    {
        const QScopedValueRollback quiet(m_changingItself, true);
        m_clipboard->setMimeData(data);
    }
    // Elsewhere Qt reads the owner from the X server, or owns the clipboard of its own process.
    co_return m_clipboard->mimeData() == data;
}

// One write at a time, each watched by a data device of its own that is given back before the
// next: two writes in flight (the phone's text reported by two sessions) crossed their devices.
QCoro::Task<bool> QtClipboardBackend::writeOnWayland(QMimeData *data)
{
    QPointer<QtClipboardBackend> self(this);
    std::unique_ptr<QMimeData> waiting(data);
    while (m_writing) {
        co_await nextEmission(this, &QtClipboardBackend::writeFinished);
        if (!self)
            co_return false;
    }
    m_writing = true;
    const auto finished = qScopeGuard([self] {
        if (!self)
            return;
        self->m_writing = false;
        emit self->writeFinished();
    });
    co_await m_wayland->ready(writeAnswerDeadline);
    if (!self || !qGuiApp || !m_wayland)
        co_return false;
    // Qt lets go of its current source at every write, taken or not: a write the compositor is
    // sure to refuse would take our clipboard away from every program.
    const std::uint32_t serial = m_wayland->inputSerial();
    if (m_takenSerial && *m_takenSerial == serial)
        co_return false;
    const auto watched = m_wayland->watchWrite(*data);
    m_writeSerial = serial;
    m_written = waiting.release();
    m_keptRefused.clear();
    {
        const QScopedValueRollback quiet(m_changingItself, true);
        m_clipboard->setMimeData(data);
    }
    const bool landed = co_await watched->landed(writeAnswerDeadline);
    co_await watched->finish(writeAnswerDeadline);
    if (self && landed)
        m_takenSerial = serial;
    co_return landed;
}

// Qt would go on reading its own refused copy for the clipboard, and never see another program's
// copy again. Only the write's own source may go: an empty selection sent with the refused write's
// serial is refused as that write was, so it never empties what the clipboard holds. After input
// in our windows (a newer serial) it would land: the refused copy then stays with Qt, which reads
// as nothing known until our next write.
void QtClipboardBackend::letGo()
{
    if (!m_written || m_clipboard->mimeData() != m_written.data() || (m_takenSerial && *m_takenSerial == m_writeSerial))
        return;
    if (m_wayland && m_wayland->inputSerial() != m_writeSerial) {
        m_keptRefused = m_written;
        return;
    }
    const QScopedValueRollback quiet(m_changingItself, true);
    m_clipboard->clear();
}

void QtClipboardBackend::onDataChanged()
{
    if (!m_changingItself)
        emit announced();
}
