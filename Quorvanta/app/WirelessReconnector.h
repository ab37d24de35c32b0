#pragma once

#include <QString>

#include <qcoro/qcorotask.h>

#include <chrono>
#include <optional>

struct WirelessEndpoint
{
    QString host;
    int port = 0;
};

// Reconnects adb to the phone last paired over Wi-Fi.
class WirelessReconnector
{
public:
    virtual ~WirelessReconnector() = default;
    virtual std::optional<WirelessEndpoint> lastEndpoint() const = 0;
    // Runs "adb connect host:port"; the attempt is abandoned (its child killed) after the limit.
    virtual QCoro::Task<> connect(WirelessEndpoint endpoint, std::chrono::milliseconds limit) = 0;
};
