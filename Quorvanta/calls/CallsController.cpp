/*
 * Passes the requests of the calls page to the bridge and republishes the bridge's mute and
 * permission state as properties. The bridge sits in a QPointer that turns null when it is
 * destroyed, and without one the requests do nothing. Coroutines that use the controller again
 * after a wait also watch it through a QPointer, because it may be destroyed while they are
 * suspended.
 */
#include "calls/CallsController.h"

#include "bridge/BridgeExports.h"
#include "bridge/BridgeManager.h"
#include "calls/TextFileExport.h"
#include "settings/FileChooser.h"

void CallsController::setBridge(BridgeManager *bridge)
{
    if (bridge == m_bridge)
        return;
    // Otherwise the old bridge would go on announcing changes of values that are now read from
    // another one.
    if (m_bridge)
        disconnect(m_bridge, nullptr, this, nullptr);
    m_bridge = bridge;
    if (m_bridge) {
        connect(m_bridge, &BridgeManager::callAudioStateChanged, this, &CallsController::phoneMutedChanged);
        connect(m_bridge, &BridgeManager::permissionsChanged, this, &CallsController::callLogAllowedChanged);
    }
    emit bridgeChanged();
    // Both values are read through m_bridge, so the swap alone can change them.
    emit phoneMutedChanged();
    emit callLogAllowedChanged();
}

bool CallsController::callLogAllowed() const
{
    return m_bridge && m_bridge->permissions().callLog;
}

QVariant CallsController::phoneMuted() const
{
    if (!m_bridge)
        return {};
    const auto audio = m_bridge->callAudioState();
    // Either the whole audio state or just its mute flag may be missing. The test asks whether the
    // flag is reported, not whether it is set, so a reported false comes back as false and not as
    // undefined.
    if (!audio || !audio->muted)
        return {};
    return *audio->muted;
}

QCoro::Task<> CallsController::refreshAll()
{
    QPointer<CallsController> self(this);
    if (!m_bridge)
        co_return;
    // Follows the bridge the refresh began with, so a setBridge() during the wait does not split
    // the two steps between bridges.
    QPointer<BridgeManager> bridge = m_bridge;
    co_await bridge->refreshPermissions();
    if (self && bridge)
        co_await bridge->refreshRecentCalls();
}

void CallsController::refreshCalls()
{
    if (m_bridge)
        m_bridge->refreshRecentCalls();
}

void CallsController::dial(const QString &number)
{
    if (m_bridge)
        m_bridge->dial(number);
}

void CallsController::sendCallCommand(const QString &type)
{
    if (m_bridge)
        m_bridge->request(type, {});
}

void CallsController::setAudioRoute(const QString &route)
{
    if (m_bridge)
        m_bridge->setCallAudioRoute(route);
}

void CallsController::openCompanionApp()
{
    if (m_bridge)
        m_bridge->openCompanionApp();
}

QCoro::Task<bool> CallsController::changeMute(bool muted)
{
    if (!m_bridge)
        co_return false;
    const QJsonObject payload{{QStringLiteral("muted"), muted}};
    const auto reply = co_await m_bridge->request(QStringLiteral("call.mute"), payload);
    // The phone's reply carries nothing else: only a missing reply or an explicit refusal is a failure.
    co_return reply.has_value() && reply->value(QStringLiteral("ok")).toBool(true);
}

QCoro::Task<> CallsController::chooseAndExport()
{
    QPointer<CallsController> self(this);
    if (!m_bridge)
        co_return;
    // An export started before any calls were loaded fetches them first.
    if (m_bridge->recentCalls().isEmpty())
        co_await m_bridge->refreshRecentCalls();
    if (!self || !m_bridge)
        co_return;
    const auto path = FileChooser::chooseSaveFile(QStringLiteral("Quorvanta-calls.csv"), FileChooser::downloadsFolder());
    if (!path || !self || !m_bridge)
        co_return;
    // An empty text means that the file was written.
    const QString failure = writeTextExport(*path, exportCallLogCSV(m_bridge->recentCalls()));
    if (!failure.isEmpty())
        m_bridge->showToast(failure);
}
