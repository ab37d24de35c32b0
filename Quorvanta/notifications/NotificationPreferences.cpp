/*
 * Reads and writes notification options directly in a settings store. No value is cached, so each
 * read gives what is stored at that moment, and a value of an unfitting type falls back to the
 * option's default.
 */
#include "notifications/NotificationPreferences.h"

#include "platform/UserDefaults.h"

#include <QSet>

namespace {

// Not owned; null means the standard store is used.
UserDefaults *testStore = nullptr;

UserDefaults &store()
{
    return testStore ? *testStore : UserDefaults::standard();
}

const QSet<QString> &writableKeys()
{
    static const QSet<QString> keys{QStringLiteral("forwardNotifications"), QStringLiteral("batteryAlerts"),
                                    QStringLiteral("chargeLimitAlerts"), QStringLiteral("otpAutofill")};
    return keys;
}

} // namespace

NotificationPreferences::NotificationPreferences(QObject *parent)
    : QObject(parent)
{
}

void NotificationPreferences::setStore(UserDefaults *defaults)
{
    testStore = defaults;
}

bool NotificationPreferences::switchedOn(const QString &key) const
{
    // Only a real Bool false counts as off: a missing value or a stored number 0 still gives true.
    const QJsonValue value = store().storedValue(key);
    return !value.isBool() || value.toBool();
}

bool NotificationPreferences::chargeLimitAlerts() const
{
    return store().storedValue(QStringLiteral("chargeLimitAlerts")).toBool(false);
}

int NotificationPreferences::chargeLimitLevel() const
{
    // A text such as "85" is no number here, as the battery alerts read it.
    const QJsonValue value = store().storedValue(QStringLiteral("chargeLimitLevel"));
    if (!value.isDouble())
        return defaultChargeLimit;
    const double number = value.toDouble();
    // 85.0 gives 85; 85.5 is cut to 85, no longer equals the stored number and gives 80.
    const int whole = static_cast<int>(number);
    return static_cast<double>(whole) == number ? whole : defaultChargeLimit;
}

void NotificationPreferences::writeBool(const QString &key, bool value)
{
    // Other keys are dropped silently.
    if (writableKeys().contains(key))
        store().set(key, value);
}

void NotificationPreferences::writeChargeLimitLevel(int level)
{
    store().set(QStringLiteral("chargeLimitLevel"), level);
}
