#pragma once

#include <QJsonObject>
#include <QString>

// The phone's do-not-disturb state.
struct PhoneDnd
{
    bool access = false;
    QString filter = QStringLiteral("unknown");  // all, priority, alarms, none or unknown

    static PhoneDnd decode(const QJsonObject &json);
    bool operator==(const PhoneDnd &) const = default;
};
