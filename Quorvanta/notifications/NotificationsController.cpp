/*
 * Joins the bridge's notifications with the filter into the groups model and passes the page's
 * actions on to one of those two. A change signal from either side runs rebuild(), which computes
 * the groups anew from both. Actions that need the phone go to the bridge and do nothing, or
 * answer false, without one. Filter actions work without a bridge.
 */
#include "notifications/NotificationsController.h"

#include "bridge/BridgeManager.h"
#include "bridge/NotificationFilter.h"

#include <algorithm>

NotificationsController::NotificationsController(QObject *parent)
    : QObject(parent)
    , m_filter(&NotificationFilter::shared())
{
    // m_filter already points to the same filter; this call adds its connections and does the
    // first rebuild, which leaves the groups empty as no bridge is set yet.
    setFilter(*m_filter);
}

void NotificationsController::setFilter(NotificationFilter &filter)
{
    // The old connections go first, else a replaced filter would still trigger rebuilds, and
    // setting the same filter twice would run each slot twice.
    for (const auto &connection : std::as_const(m_filterConnections))
        disconnect(connection);
    // The filter is not owned, so it must live as long as it is used here.
    m_filter = &filter;
    // muteKeywordsChanged is connected twice: once to regroup the cards, once to announce the
    // muteKeywords property.
    m_filterConnections = {
        connect(m_filter, &NotificationFilter::blockedPackagesChanged, this, &NotificationsController::rebuild),
        connect(m_filter, &NotificationFilter::snoozeUntilChanged, this, &NotificationsController::rebuild),
        connect(m_filter, &NotificationFilter::muteKeywordsChanged, this, &NotificationsController::rebuild),
        connect(m_filter, &NotificationFilter::muteKeywordsChanged, this, &NotificationsController::muteKeywordsChanged),
    };
    rebuild();
    emit muteKeywordsChanged();
}

QObject *NotificationsController::bridgeObject() const
{
    return m_bridge;
}

void NotificationsController::setBridgeObject(QObject *bridge)
{
    // An object of another type casts to null and counts as no bridge.
    auto *manager = qobject_cast<BridgeManager *>(bridge);
    if (m_bridge == manager)
        return;
    // Without this the former bridge would go on triggering rebuilds.
    if (m_bridge)
        QObject::disconnect(m_bridge, nullptr, this, nullptr);
    m_bridge = manager;
    if (m_bridge) {
        // Slots run in the order they were connected, so the groups are up to date before
        // notificationsChanged() reaches QML.
        connect(m_bridge, &BridgeManager::notificationsChanged, this, &NotificationsController::rebuild);
        connect(m_bridge, &BridgeManager::notificationsChanged, this, &NotificationsController::notificationsChanged);
    }
    rebuild();
    emit bridgeChanged();
    emit notificationsChanged();
}

void NotificationsController::rebuild()
{
    m_groups.setGroups(m_bridge ? NotificationGroup::build(m_bridge->notifications(), *m_filter)
                                : QList<NotificationGroup>());
}

bool NotificationsController::hasNotifications() const
{
    return m_bridge && !m_bridge->notifications().isEmpty();
}

QStringList NotificationsController::muteKeywords() const
{
    return m_filter->muteKeywords();
}

// Gives a copy, which stays valid when the bridge's list changes afterwards.
std::optional<BridgeNotification> NotificationsController::notification(const QString &key) const
{
    if (!m_bridge)
        return std::nullopt;
    const auto &list = m_bridge->notifications();
    const auto found = std::find_if(list.cbegin(), list.cend(),
                                    [&](const BridgeNotification &entry) { return entry.key == key; });
    return found == list.cend() ? std::nullopt : std::optional(*found);
}

// The key is taken by value because the coroutine outlives the call; a reference could dangle
// after the first suspension.
QCoro::Task<bool> NotificationsController::dismissNow(QString key)
{
    // The bridge may be destroyed while the phone's answer is awaited. The local QPointer then
    // turns null and the toast is skipped.
    QPointer<BridgeManager> bridge = m_bridge;
    if (!bridge)
        co_return false;
    const bool dismissed = co_await bridge->dismissNotification(key);
    if (!dismissed && bridge)
        bridge->showToast(tr("휴대폰에서 알림을 지우지 못했어요"));
    co_return dismissed;
}

QCoro::QmlTask NotificationsController::dismiss(const QString &key)
{
    return dismissNow(key);
}

QCoro::QmlTask NotificationsController::reply(const QString &key, const QString &text)
{
    // The lambda captures nothing, so its coroutine does not depend on the temporary closure; it
    // just answers false.
    if (!m_bridge)
        return []() -> QCoro::Task<bool> { co_return false; }();
    return m_bridge->replyToNotification(key, text);
}

QCoro::QmlTask NotificationsController::openOnPhone(const QString &key)
{
    // A key that has left the bridge's list answers false without asking the phone.
    const auto found = notification(key);
    if (!m_bridge || !found)
        return []() -> QCoro::Task<bool> { co_return false; }();
    return m_bridge->openNotificationOnPhone(*found);
}

QCoro::QmlTask NotificationsController::dismissAll()
{
    if (!m_bridge)
        return []() -> QCoro::Task<bool> { co_return false; }();
    return m_bridge->dismissAllNotifications();
}

void NotificationsController::dismissApp(const QString &package)
{
    for (const NotificationGroup &group : m_groups.groups()) {
        if (group.package != package)
            continue;
        for (const BridgeNotification &entry : group.items) {
            // Each dismissal is started without waiting for the one before, so several can run at
            // once and each failure shows its own toast.
            if (entry.clearable)
                dismissNow(entry.key);
        }
    }
}

void NotificationsController::setDnd(const QString &filter)
{
    if (m_bridge)
        m_bridge->setPhoneDnd(filter);
}

void NotificationsController::refresh()
{
    if (m_bridge)
        m_bridge->refreshNotifications();
}

QCoro::Task<> NotificationsController::appearNow()
{
    QPointer<BridgeManager> bridge = m_bridge;
    if (!bridge)
        co_return;
    // The first await can outlast the bridge, hence the second check before the list is fetched.
    co_await bridge->refreshPermissions();
    if (bridge)
        co_await bridge->refreshNotifications();
}

void NotificationsController::appear()
{
    // The task object is dropped here, but QCoro lets the coroutine run on to its end.
    appearNow();
}

void NotificationsController::openCompanionApp()
{
    if (m_bridge)
        m_bridge->openCompanionApp();
}

void NotificationsController::snooze(const QString &key, int minutes)
{
    // No rebuild is needed here: the connections made in setFilter() bring the filter's changes
    // back.
    m_filter->snooze(key, minutes);
}

void NotificationsController::block(const QString &package)
{
    m_filter->setBlocked(package, true);
}

void NotificationsController::addMuteKeyword(const QString &text)
{
    m_filter->addMuteKeyword(text);
}

void NotificationsController::removeMuteKeyword(const QString &keyword)
{
    m_filter->removeMuteKeyword(keyword);
}

QString NotificationsController::trimmedKeyword(const QString &text)
{
    return NotificationFilter::trimmedKeyword(text);
}
