#pragma once

#include <QString>

#include <optional>

class UserDefaults;

struct HostPort
{
    QString host;
    qint64 port = 0;

    bool operator==(const HostPort &) const = default;
};

// The endpoint ("host:port") of the last successful wireless connection, which the coordinator
// reconnects to. Kept only when it holds ":" and "." (an IPv4 address or a dotted host name).
void saveLastWirelessEndpoint(const QString &endpoint, UserDefaults &defaults);
void saveLastWirelessEndpoint(const QString &endpoint);
std::optional<HostPort> loadLastWirelessEndpoint(const UserDefaults &defaults);
std::optional<HostPort> loadLastWirelessEndpoint();
