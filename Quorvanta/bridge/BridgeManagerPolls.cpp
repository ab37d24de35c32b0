/*
 * Runs the manager's three background loops and turns battery readings into notices. startWatchers
 * gives each loop a WatchHandle that the loop also holds, and stopWatchers cancels the handles and
 * lets go of them. Since the manager can be destroyed while a loop is suspended, the loops look at
 * the handle and at a QPointer before they touch members again. checkBatteryAlerts is plain
 * synchronous code that keeps one flag per kind of notice, so a lasting condition is announced
 * once.
 */
#include "bridge/BridgeManager.h"
#include "bridge/NotificationFilter.h"
#include "platform/UserDefaults.h"

namespace {

constexpr qint64 lowBatteryLevel = 15;
// The gap to 15 stops repeats: a level wavering between 15 and 16 alerts once, and only 21 or a
// charger arms the alert again.
constexpr qint64 lowBatteryRearmLevel = 21;
constexpr qint64 defaultChargeLimit = 80;

// A switch read as on unless a Boolean false is stored; anything else counts as on.
bool switchedOn(const UserDefaults &defaults, const QString &key)
{
    const QJsonValue value = defaults.storedValue(key);
    return !value.isBool() || value.toBool();
}

// An integer setting; a stored value that is no whole number reads as the fallback.
qint64 wholeNumber(const UserDefaults &defaults, const QString &key, qint64 fallback)
{
    const QJsonValue value = defaults.storedValue(key);
    if (!value.isDouble())
        return fallback;
    const double number = value.toDouble();
    // Converting a number past the 64-bit range would be undefined.
    constexpr double limit = 9223372036854775808.0;
    // Written as a negated range so that NaN, which fails both comparisons, also takes the
    // fallback.
    if (!(number > -limit && number < limit))
        return fallback;
    const auto whole = static_cast<qint64>(number);
    // 80.0 survives the round trip and gives 80; 80.5 is cut to 80, differs from the original and
    // gives the fallback.
    return static_cast<double>(whole) == number ? whole : fallback;
}

} // namespace

void BridgeManager::startWatchers()
{
    // A handle that is set means its loop is running, so calling this twice starts nothing twice.
    if (!m_permissionWatch) {
        m_permissionWatch = std::make_shared<WatchHandle>();
        permissionWatchLoop(m_permissionWatch);
    }
    if (!m_batteryWatch) {
        m_batteryWatch = std::make_shared<WatchHandle>();
        batteryWatchLoop(m_batteryWatch);
    }
    if (!m_snoozeWatch) {
        m_snoozeWatch = std::make_shared<WatchHandle>();
        snoozeWatchLoop(m_snoozeWatch);
    }
}

void BridgeManager::stopWatchers()
{
    // The loops keep their own reference, so they still see the cancellation after the member is
    // reset, and a later start gets fresh handles.
    for (std::shared_ptr<WatchHandle> *watch : {&m_permissionWatch, &m_batteryWatch, &m_snoozeWatch}) {
        if (*watch)
            (*watch)->cancel();
        watch->reset();
    }
}

// Asks until the four permissions the desktop screens need are granted.
QCoro::Task<> BridgeManager::permissionWatchLoop(std::shared_ptr<WatchHandle> handle)
{
    QPointer<BridgeManager> self(this);
    // Only this loop's own handle is cleared: a newer connection may have started another.
    const auto clearOwnHandle = [&] {
        if (self && m_permissionWatch == handle)
            m_permissionWatch.reset();
    };
    while (true) {
        if (handle->isCancelled()) {
            clearOwnHandle();
            co_return;
        }
        if (!self)
            co_return;
        co_await refreshPermissions();
        // Going back to the top handles both cases: a cancelled loop clears its handle, and one
        // without its manager just ends.
        if (!self || handle->isCancelled())
            continue;
        if (m_permissions.sms && m_permissions.contacts && m_permissions.callLog && m_permissions.notifications) {
            clearOwnHandle();
            co_return;
        }
        co_await handle->sleep(*m_waitClock, permissionPollPeriod);
    }
}

QCoro::Task<> BridgeManager::batteryWatchLoop(std::shared_ptr<WatchHandle> handle)
{
    QPointer<BridgeManager> self(this);
    // Held in a local because the loop sleeps again after refreshDeviceStatus before it tests
    // self; reading the member then could touch a destroyed manager.
    WaitClock *clock = m_waitClock;
    while (!handle->isCancelled()) {
        co_await handle->sleep(*clock, batteryPollPeriod);
        // Ends with its owner as well as by cancellation.
        if (!self || handle->isCancelled())
            co_return;
        if (m_state == State::Connected)
            co_await refreshDeviceStatus();
    }
}

QCoro::Task<> BridgeManager::snoozeWatchLoop(std::shared_ptr<WatchHandle> handle)
{
    QPointer<BridgeManager> self(this);
    WaitClock *clock = m_waitClock;
    while (!handle->isCancelled()) {
        co_await handle->sleep(*clock, snoozePollPeriod);
        if (!self || handle->isCancelled())
            co_return;
        notificationFilter().pruneExpiredSnoozes();
    }
}

void BridgeManager::checkBatteryAlerts(std::optional<qint64> level, std::optional<bool> charging)
{
    if (!level)
        return;
    // An unknown charging state counts as unplugged, so a level of 10 without it still raises the
    // low alert.
    const bool isCharging = charging.value_or(false);
    const qint64 percent = *level;
    if (switchedOn(m_defaults, QStringLiteral("batteryAlerts"))) {
        if (!isCharging && percent <= lowBatteryLevel && !m_lowBatteryAlerted) {
            postBatteryAlert(tr("휴대폰 배터리 부족"), tr("배터리가 %1%예요. 충전이 필요해요.").arg(percent),
                             QStringLiteral("battery-low"));
            m_lowBatteryAlerted = true;
        }
        if (percent >= lowBatteryRearmLevel || isCharging)
            m_lowBatteryAlerted = false;
        // Posts once at 100; unplugging and replugging at 100 stays silent until the level has
        // been 99 or less.
        if (isCharging && percent >= 100 && !m_fullBatteryAlerted) {
            postBatteryAlert(tr("충전 완료"), tr("휴대폰이 100% 충전됐어요."), QStringLiteral("battery-full"));
            m_fullBatteryAlerted = true;
        }
        if (percent <= 99)
            m_fullBatteryAlerted = false;
    }
    const qint64 limit = wholeNumber(m_defaults, QStringLiteral("chargeLimitLevel"), defaultChargeLimit);
    const bool limitAlerts = m_defaults.boolValue(QStringLiteral("chargeLimitAlerts"), false);
    // With a limit of 80, 80 posts and 81 is silent. 100 is left to the full-charge notice.
    if (limitAlerts && isCharging && percent >= limit && percent <= 99 && !m_chargeLimitAlerted) {
        postBatteryAlert(tr("충전 %1% 도달").arg(percent), tr("배터리를 오래 쓰려면 지금 충전기를 분리해도 좋아요."),
                         QStringLiteral("charge-limit"));
        m_chargeLimitAlerted = true;
    }
    // Outside the switch test, so unplugging or dropping below the limit rearms even while these
    // alerts are off.
    if (!(isCharging && percent >= limit))
        m_chargeLimitAlerted = false;
}

void BridgeManager::postBatteryAlert(const QString &title, const QString &body, const QString &identifier)
{
    if (m_systemNotifier)
        m_systemNotifier->post(title, body, identifier);
}

NotificationFilter &BridgeManager::notificationFilter()
{
    return m_notificationFilter ? *m_notificationFilter : NotificationFilter::shared();
}
