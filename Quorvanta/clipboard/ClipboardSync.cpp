#include "clipboard/ClipboardSync.h"

#include "bridge/BridgeManager.h"
#include "clipboard/Pasteboard.h"

#include <QPointer>

#include <qcoro/qcorotimer.h>

ClipboardSync::ClipboardSync(BridgeManager &bridge, Pasteboard &pasteboard, LinkFactory makeLink, QObject *parent)
    : QObject(parent)
    , m_bridge(bridge)
    , m_pasteboard(pasteboard)
    , m_makeLink(std::move(makeLink))
    , m_exchange(pasteboard)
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
    m_exchange.restart(serial);
    m_exchange.phoneHas(m_pasteboard.plainText().value_or(QString()));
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
    const QString previous = m_exchange.lastText();
    const ClipboardExchange::News news = m_exchange.look(m_bridge.lastSelfClipboardChange());
    if (news == ClipboardExchange::News::nothing)
        co_return;
    if (news == ClipboardExchange::News::image) {
        co_await m_bridge.pushMacClipboard();
        co_return;
    }
    QPointer<ClipboardSync> self(this);
    const QString text = m_exchange.lastText();
    // A text the phone never got is not taken as known there: copying it again sends it.
    if (!co_await m_bridge.sendClipboardText(text) && self)
        self->m_exchange.notDelivered(text, previous);
}

void ClipboardSync::applyPhoneClipboard(const QString &text)
{
    m_exchange.takePhoneText(text);
}
