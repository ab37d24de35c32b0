#pragma once

#include <QJsonObject>
#include <QString>
#include <QVariantMap>

// What the companion app may do on the phone.
struct BridgePermissions
{
    bool sms = true;
    bool contacts = true;
    bool callLog = true;
    bool phone = true;
    bool notifications = true;
    bool dndAccess = false;
    bool defaultSms = false;

    // Every key false when missing.
    static BridgePermissions decode(const QJsonObject &json);
    QVariantMap toVariantMap() const;
    bool operator==(const BridgePermissions &) const = default;
};
