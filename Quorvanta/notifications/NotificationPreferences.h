#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

class UserDefaults;

// The notification options of the page's settings popup, read from and written straight to the
// user's settings; a value is written only when the user changes it.
class NotificationPreferences : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    static constexpr int defaultChargeLimit = 80;

    explicit NotificationPreferences(QObject *parent = nullptr);
    // Tests read and write a store of their own.
    static void setStore(UserDefaults *store);

    // On unless a Bool false is stored: forwardNotifications, batteryAlerts, otpAutofill.
    Q_INVOKABLE bool switchedOn(const QString &key) const;
    // chargeLimitAlerts: a stored Bool, else off.
    Q_INVOKABLE bool chargeLimitAlerts() const;
    // chargeLimitLevel: a stored whole number, else 80.
    Q_INVOKABLE int chargeLimitLevel() const;
    Q_INVOKABLE void writeBool(const QString &key, bool value);
    Q_INVOKABLE void writeChargeLimitLevel(int level);
};
