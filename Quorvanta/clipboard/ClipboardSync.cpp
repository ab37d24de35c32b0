#include "clipboard/ClipboardSync.h"

#include "bridge/BridgeManager.h"
#include "engine/Pasteboard.h"
#include "scrcpy/TypedTextGuard.h"

#include <QPointer>

#include <qcoro/qcorotimer.h>

ClipboardSync::ClipboardSync(BridgeManager &bridge, Pasteboard &pasteboard, LinkFactory makeLink, QObject *parent)
    : QObject(parent)
    , m_bridge(bridge)
    , m_pasteboard(pasteboard)
    , m_makeLink(std::move(makeLink))
    , m_lastChangeCount(pasteboard.changeCount())
{
}

ClipboardSync::~ClipboardSync()
{
    stop();
}

void ClipboardSync::start(const QString &serial)
{
    if (m_activeSerial == serial)
        return;
    stop();
    m_activeSerial = serial;
    // What the clipboard holds now is known to both sides: neither sent nor overwritten.
    m_lastChangeCount = m_pasteboard.changeCount();
    m_lastText = m_pasteboard.plainText().value_or(QString());
    watch(m_generation);
    startLink(serial);
}

void ClipboardSync::stop()
{
    m_activeSerial.reset();
    ++m_generation;
    if (m_link)
        stopLink(std::move(m_link));
}

void ClipboardSync::startLink(const QString &serial)
{
    const quint64 generation = m_generation;
    QPointer<ClipboardSync> self(this);
    auto link = m_makeLink(serial, [self, generation](const QString &text) {
        if (!self)
            return;
        QMetaObject::invokeMethod(
            self.data(), [self, generation, text] {
                // A message of a link that was stopped meanwhile must not touch the clipboard.
                if (self && self->m_generation == generation)
                    self->applyPhoneClipboard(text);
            },
            Qt::QueuedConnection);
    });
    if (!link)
        return;
    m_link = std::move(*link);
    // The link replaces a failed session itself, with a growing pause, until it is stopped.
    m_link->start();
}

QCoro::Task<> ClipboardSync::stopLink(std::unique_ptr<ClipboardLink> link)
{
    co_await link->stop();
}

QCoro::Task<> ClipboardSync::watch(quint64 generation)
{
    QPointer<ClipboardSync> self(this);
    const auto interval = m_watchInterval;
    while (true) {
        co_await QCoro::sleepFor(interval);
        if (!self || self->m_generation != generation)
            co_return;
        // While the bridge is down the change stays unseen, so the latest copy goes once it is up.
        if (!self->m_bridge.isConnected())
            continue;
        co_await self->checkMacClipboard();
        if (!self || self->m_generation != generation)
            co_return;
    }
}

QCoro::Task<> ClipboardSync::checkMacClipboard()
{
    const int count = m_pasteboard.changeCount();
    if (count == m_lastChangeCount)
        co_return;
    m_lastChangeCount = count;
    // A secret (a one-time code of ours, a password) never leaves, however the clipboard reports it.
    if (count == m_bridge.lastSelfClipboardChange() || m_pasteboard.holdsSecret())
        co_return;
    QPointer<ClipboardSync> self(this);
    if (const auto text = m_pasteboard.plainText(); text && !text->isEmpty()) {
        if (*text == m_lastText)
            co_return;
        const QString previous = std::exchange(m_lastText, *text);
        const bool sent = co_await m_bridge.pushMacClipboard();
        // A text the phone never got is not taken as known there: copying it again sends it.
        if (self && !sent && self->m_lastText == *text)
            self->m_lastText = previous;
        co_return;
    }
    if (m_pasteboard.holdsImage())
        co_await m_bridge.pushMacClipboard();
}

void ClipboardSync::applyPhoneClipboard(const QString &text)
{
    if (text.isEmpty() || text == m_lastText)
        return;
    const bool typedByUs = TypedTextGuard::shared().contains(text);
    m_lastText = text;
    if (typedByUs)
        return;
    m_pasteboard.setPlainText(text);
    m_lastChangeCount = m_pasteboard.changeCount();
}
