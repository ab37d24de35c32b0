/*
 * Adapts the manager to the PhoneBridge interface: calls are forwarded to it, and its signals
 * drive what the shell and the file dialog see.
 */
#include "app/CompanionBridge.h"

#include "settings/FileChooser.h"

CompanionBridge::CompanionBridge(std::unique_ptr<BridgeManager> manager, QObject *parent)
    : PhoneBridge(parent)
    , m_manager(std::move(manager))
{
    connect(m_manager.get(), &BridgeManager::stateChanged, this, [this] {
        if (std::exchange(m_connected, m_manager->isConnected()) != m_connected)
            emit connectedChanged();
    });
    // The call's panel is answered in the main window: the app's own file dialog, modal to every
    // window, waits hidden until the call is over.
    connect(m_manager.get(), &BridgeManager::activeCallChanged, this,
            [this] { FileChooser::setHeldBack(m_manager->activeCall().has_value()); });
}

std::optional<int> CompanionBridge::battery() const
{
    const auto level = m_manager->battery();
    // A missing level stays empty, so it cannot be mistaken for a battery at 0.
    return level ? std::optional<int>(int(*level)) : std::nullopt;
}

QCoro::Task<ClipboardPush::Outcome> CompanionBridge::pushMacClipboard()
{
    co_return co_await m_manager->pushClipboardOnRequest();
}

QCoro::Task<> CompanionBridge::pushClipboardAndSay()
{
    co_await m_manager->pushClipboardAndSay();
}

// Key and text are taken by value because the coroutine can outlast the caller's strings; its
// frame owns them until they are moved on.
QCoro::Task<> CompanionBridge::replyToNotification(QString key, QString text)
{
    co_await m_manager->replyToNotification(std::move(key), std::move(text));
}

QCoro::Task<> CompanionBridge::ringPhone()
{
    co_await m_manager->ringPhone();
}

// Gives back the manager's own verdict on the send.
QCoro::Task<bool> CompanionBridge::sendSms(QString address, QString body)
{
    co_return co_await m_manager->sendSms(std::move(address), std::move(body));
}
