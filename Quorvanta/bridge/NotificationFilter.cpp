/*
 * Decides which phone notifications are shown, using blocked packages, snoozed notification keys
 * and muted keywords. The three sets are read from the user defaults once, at construction, and
 * afterwards the copies in memory are what counts. Each change is made in memory first, then
 * signalled, then written back, so a directly connected slot sees the new value before it is
 * stored. Expired snoozes stop hiding at once but stay in memory and in the store until they are
 * pruned.
 */
#include "bridge/NotificationFilter.h"

#include "platform/UserDefaults.h"
#include "ui/TextHelpers.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QLocale>

namespace {

const QString blockedKey = QStringLiteral("notifBlockedPackages");
const QString keywordsKey = QStringLiteral("notifMuteKeywords");
const QString snoozeKey = QStringLiteral("notifSnoozeUntil");

// The stored array when every member is a string, else nothing.
QStringList stringArray(const QJsonValue &value)
{
    if (!value.isArray())
        return {};
    QStringList strings;
    for (const QJsonValue &member : value.toArray()) {
        if (!member.isString())
            return {};
        strings.append(member.toString());
    }
    return strings;
}

} // namespace

NotificationFilter::NotificationFilter(UserDefaults &defaults, Clock now, QObject *parent)
    : QObject(parent)
    , m_defaults(defaults)
    , m_now(std::move(now))
{
    load();
}

NotificationFilter &NotificationFilter::shared()
{
    // Built on the first call and kept until the program ends, so callers of shared() work on the
    // same lists.
    static NotificationFilter filter(UserDefaults::standard());
    return filter;
}

double NotificationFilter::systemNow()
{
    // Milliseconds become seconds, the unit in which snooze ends are kept and compared.
    return static_cast<double>(QDateTime::currentMSecsSinceEpoch()) / 1000.0;
}

void NotificationFilter::load()
{
    const QStringList blocked = stringArray(m_defaults.storedValue(blockedKey));
    m_blockedPackages = QSet<QString>(blocked.begin(), blocked.end());
    m_muteKeywords = stringArray(m_defaults.storedValue(keywordsKey));
    const QJsonValue snoozes = m_defaults.storedValue(snoozeKey);
    // Leaves the snoozes empty, as load runs only from the constructor.
    if (!snoozes.isObject())
        return;
    const QJsonObject entries = snoozes.toObject();
    for (auto entry = entries.begin(); entry != entries.end(); ++entry) {
        // One value that is no number drops every snooze.
        if (!entry.value().isDouble()) {
            m_snoozeUntil.clear();
            return;
        }
        m_snoozeUntil.insert(entry.key(), entry.value().toDouble());
    }
}

bool NotificationFilter::shouldShow(const BridgeNotification &notification) const
{
    if (m_blockedPackages.contains(notification.package))
        return false;
    // A key without a snooze reads as 0 and so does not hide anything. The comparison is strict:
    // at the very end time the notification shows again, which agrees with pruning, where an end
    // equal to now has expired.
    if (m_now() < m_snoozeUntil.value(notification.key, 0.0))
        return false;
    const QLocale locale;
    // Title and text are searched as one string, so a keyword may span both: title "Big" with text
    // "Sale today" is muted by "big sale".
    const QString joined = locale.toLower(notification.title + QLatin1Char(' ') + notification.text);
    for (const QString &keyword : m_muteKeywords) {
        // The empty check matters because every string contains the empty one, and a stored list
        // is loaded without filtering out empty keywords.
        if (!keyword.isEmpty() && joined.contains(locale.toLower(keyword)))
            return false;
    }
    return true;
}

void NotificationFilter::snooze(const QString &key, qint64 minutes)
{
    // Snoozing again replaces the earlier end instead of adding to it. With now at 1000, 10
    // minutes gives 1600.
    m_snoozeUntil.insert(key, m_now() + static_cast<double>(minutes) * 60.0);
    emit snoozeUntilChanged();
    saveSnoozes();
}

void NotificationFilter::setBlocked(const QString &package, bool blocked)
{
    if (blocked)
        m_blockedPackages.insert(package);
    else
        m_blockedPackages.remove(package);
    // Signalled and saved even when the package was already in the requested state.
    emit blockedPackagesChanged();
    saveBlockedPackages();
}

QString NotificationFilter::trimmedKeyword(const QString &text)
{
    // A line break is part of a keyword.
    return TextHelpers::trimmedOfSpacesAndTabs(text);
}

void NotificationFilter::addMuteKeyword(const QString &text)
{
    const QString keyword = trimmedKeyword(text);
    // The duplicate check respects case, so "Sale" and "sale" can both be listed although matching
    // ignores case.
    if (keyword.isEmpty() || m_muteKeywords.contains(keyword))
        return;
    m_muteKeywords.append(keyword);
    emit muteKeywordsChanged();
    saveMuteKeywords();
}

void NotificationFilter::removeMuteKeyword(const QString &keyword)
{
    // The text must match exactly, case included; it is not trimmed here as it is when adding.
    m_muteKeywords.removeAll(keyword);
    emit muteKeywordsChanged();
    saveMuteKeywords();
}

QStringList NotificationFilter::pruneExpiredSnoozes()
{
    const double now = m_now();
    // Expired keys are gathered first, because removing entries during the walk would disturb the
    // iterator.
    QStringList expired;
    for (auto entry = m_snoozeUntil.cbegin(); entry != m_snoozeUntil.cend(); ++entry) {
        if (entry.value() <= now)
            expired.append(entry.key());
    }
    // With nothing expired there is no signal and no write to the store.
    if (expired.isEmpty())
        return {};
    for (const QString &key : expired) {
        m_snoozeUntil.remove(key);
        // Emitted once per removed key, so a slot run in between can still see expired entries
        // that are yet to go.
        emit snoozeUntilChanged();
    }
    // One write after the loop covers all the removals.
    saveSnoozes();
    return expired;
}

void NotificationFilter::saveBlockedPackages()
{
    m_defaults.set(blockedKey, QJsonArray::fromStringList(blockedPackageList()));
}

void NotificationFilter::saveMuteKeywords()
{
    m_defaults.set(keywordsKey, QJsonArray::fromStringList(m_muteKeywords));
}

void NotificationFilter::saveSnoozes()
{
    // The whole object is rebuilt from memory, so removed snoozes vanish from the store as well.
    QJsonObject entries;
    for (auto entry = m_snoozeUntil.cbegin(); entry != m_snoozeUntil.cend(); ++entry)
        entries.insert(entry.key(), entry.value());
    m_defaults.set(snoozeKey, entries);
}

QStringList NotificationFilter::blockedPackageList() const
{
    // A set has no fixed order, so the order of this list may differ between calls and runs.
    return QStringList(m_blockedPackages.begin(), m_blockedPackages.end());
}

QVariantMap NotificationFilter::snoozeUntilValue() const
{
    // Copies the ends into a map sorted by notification key, still in seconds since 1970 when the
    // system clock is used.
    QVariantMap map;
    for (auto entry = m_snoozeUntil.cbegin(); entry != m_snoozeUntil.cend(); ++entry)
        map.insert(entry.key(), entry.value());
    return map;
}
