/*
 * Looks up a history entry by id, puts its text back on the desktop clipboard, then sends it
 * through the bridge and shows a toast only if that succeeded.
 */
#include "clipboard/ClipboardResend.h"

#include "bridge/BridgeManager.h"
#include "clipboard/ClipboardHistory.h"

ClipboardResend::ClipboardResend(ClipboardHistory &history, BridgeManager *bridge, QObject *parent)
    : QObject(parent)
    , m_history(history)
    , m_bridge(bridge)
{
}

ClipboardResend *ClipboardResend::create(QQmlEngine *engine, QJSEngine *js)
{
    return new ClipboardResend(ClipboardHistory::shared(), BridgeManager::create(engine, js));
}

void ClipboardResend::send(const QString &id)
{
    sendEntry(id);
}

QCoro::Task<bool> ClipboardResend::sendEntry(QString id)
{
    const auto entry = m_history.entry(id);
    if (!entry)
        co_return false;
    // Not awaited: the phone is sent the text whether or not the desktop write lands.
    m_history.copy(*entry);
    if (!m_bridge)
        co_return false;
    // A local guard, so that nothing after the wait reads a member of this object.
    QPointer<BridgeManager> bridge = m_bridge;
    const bool taken = co_await bridge->sendClipboardText(entry->text);
    if (!taken || !bridge)
        co_return false;
    bridge->showToast(tr("클립보드를 폰으로 보냈어요"));
    co_return true;
}
