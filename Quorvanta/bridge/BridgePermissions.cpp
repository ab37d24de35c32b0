/*
 * Converts the phone's permissions from JSON to a struct and from there to a map, under the same
 * seven key names.
 */
#include "bridge/BridgePermissions.h"

#include "bridge/PayloadReader.h"

using namespace PayloadReader;

BridgePermissions BridgePermissions::decode(const QJsonObject &json)
{
    const auto granted = [&json](const char *key) { return boolean(json, QLatin1String(key)).value_or(false); };
    // Filled by position, so the order must follow the struct's declaration; as the fields are all
    // bool, a swapped pair would compile unnoticed.
    return BridgePermissions{granted("sms"),           granted("contacts"),  granted("callLog"),   granted("phone"),
                             granted("notifications"), granted("dndAccess"), granted("defaultSms")};
}

QVariantMap BridgePermissions::toVariantMap() const
{
    return {{QStringLiteral("sms"), sms},
            {QStringLiteral("contacts"), contacts},
            {QStringLiteral("callLog"), callLog},
            {QStringLiteral("phone"), phone},
            {QStringLiteral("notifications"), notifications},
            {QStringLiteral("dndAccess"), dndAccess},
            {QStringLiteral("defaultSms"), defaultSms}};
}
