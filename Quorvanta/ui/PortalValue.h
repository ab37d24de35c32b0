#pragma once

#include <QDBusArgument>
#include <QDBusVariant>
#include <QVariant>

// A value of the freedesktop settings portal as plain QVariant: its Read wraps the value in one
// variant more than its SettingChanged does.
inline QVariant unwrappedPortalValue(QVariant value)
{
    while (value.canConvert<QDBusVariant>())
        value = value.value<QDBusVariant>().variant();
    if (value.canConvert<QDBusArgument>()) {
        QDBusVariant inner;
        value.value<QDBusArgument>() >> inner;
        value = inner.variant();
    }
    return value;
}
