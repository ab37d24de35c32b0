#include "app/AdbWirelessReconnector.h"

#include "adb/ADBManager.h"
#include "pairing/LastWirelessEndpoint.h"

#include <limits>

AdbWirelessReconnector::AdbWirelessReconnector(ADBManager &adb, UserDefaults &defaults)
    : m_adb(adb), m_defaults(defaults)
{
}

std::optional<WirelessEndpoint> AdbWirelessReconnector::lastEndpoint() const
{
    const std::optional<HostPort> stored = loadLastWirelessEndpoint(m_defaults);
    if (!stored || stored->port < std::numeric_limits<int>::min() || stored->port > std::numeric_limits<int>::max())
        return std::nullopt;
    return WirelessEndpoint{stored->host, int(stored->port)};
}

// The outcome does not matter here: the device poll shows the phone once adb reaches it.
QCoro::Task<> AdbWirelessReconnector::connect(WirelessEndpoint endpoint, std::chrono::milliseconds limit)
{
    co_await m_adb.connect(endpoint.host, endpoint.port, limit);
}
