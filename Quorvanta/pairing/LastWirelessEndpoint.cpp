/*
 * Keeps the last wireless endpoint as one "host:port" string in the settings and splits it again
 * on loading. The overloads without a store use the standard one.
 */
#include "pairing/LastWirelessEndpoint.h"

#include "adb/TextLines.h"
#include "platform/UserDefaults.h"

namespace {
const QString key = QStringLiteral("lastWirelessEndpoint");
}

void saveLastWirelessEndpoint(const QString &endpoint, UserDefaults &defaults)
{
    // A text lacking either character is ignored, and the endpoint stored before stays.
    if (endpoint.contains(u':') && endpoint.contains(u'.'))
        defaults.set(key, endpoint);
}

void saveLastWirelessEndpoint(const QString &endpoint)
{
    saveLastWirelessEndpoint(endpoint, UserDefaults::standard());
}

std::optional<HostPort> loadLastWirelessEndpoint(const UserDefaults &defaults)
{
    const std::optional<QJsonValue> stored = defaults.object(key);
    if (!stored || !stored->isString())
        return std::nullopt;
    const QString text = stored->toString();
    const qsizetype colon = text.lastIndexOf(u':');
    if (colon < 0)
        return std::nullopt;
    // No default port applies here: a missing colon or an unreadable port gives nothing.
    const auto port = TextLines::strictInteger(QStringView(text).sliced(colon + 1));
    if (!port)
        return std::nullopt;
    return HostPort{text.first(colon), *port};
}

std::optional<HostPort> loadLastWirelessEndpoint()
{
    return loadLastWirelessEndpoint(UserDefaults::standard());
}
