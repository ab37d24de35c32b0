#pragma once

#include "app/WirelessReconnector.h"

// Stands in until wireless pairing is built: no phone was ever paired over Wi-Fi.
class AbsentWirelessReconnector : public WirelessReconnector
{
public:
    std::optional<WirelessEndpoint> lastEndpoint() const override { return std::nullopt; }
    QCoro::Task<> connect(WirelessEndpoint, std::chrono::milliseconds) override { co_return; }
};
