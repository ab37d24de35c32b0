#include "clipboard/QtClipboardBackend.h"

#include "clipboard/wayland/WaylandClipboard.h"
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
    if (m_wayland)
        connect(m_wayland.get(), &WaylandClipboard::keyboardCameToUs, this, &ClipboardBackend::keyboardCameToUs);
}

bool QtClipboardBackend::keyboardIsOurs() const
{
    return m_wayland && m_wayland->keyboardIsOurs();
}

QtClipboardBackend::~QtClipboardBackend() = default;

// Qt on Wayland forgets the clipboard whenever no window of ours has the keyboard focus, and
// reads nothing until the compositor announces it again at the next focus; other programs still
// paste what they did.
const QMimeData *QtClipboardBackend::read() const
{
    const QMimeData *data = m_clipboard->mimeData();
    if (!data)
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

// One write at a time: the phone's text reported by two sessions is written twice in a row.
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
    if (!qGuiApp || !m_wayland)
        co_return false;
    co_return co_await m_wayland->write(*data, writeAnswerDeadline);
}

// On Wayland Qt's clipboard never held our write, and its source is the Wayland clipboard's to keep
// or destroy.
void QtClipboardBackend::letGo()
{
    if (m_wayland || !m_written || m_clipboard->mimeData() != m_written.data())
        return;
    const QScopedValueRollback quiet(m_changingItself, true);
    m_clipboard->clear();
}

// The compositor announces our own writes to Qt too: one whose fate we could not know reads as the
// clipboard from then on.
void QtClipboardBackend::onDataChanged()
{
    if (m_changingItself)
        return;
    if (const QMimeData *data = m_wayland ? m_clipboard->mimeData() : nullptr)
        m_wayland->announcedToQt(*data);
    emit announced();
}
