#pragma once

#include "app/WirelessReconnector.h"

class UserDefaults;
class ADBManager;

// Reconnects to the endpoint the wireless pairing remembered, with "adb connect".
class AdbWirelessReconnector : public WirelessReconnector
{
public:
    AdbWirelessReconnector(ADBManager &adb, UserDefaults &defaults);

    std::optional<WirelessEndpoint> lastEndpoint() const override;
    QCoro::Task<> connect(WirelessEndpoint endpoint, std::chrono::milliseconds limit) override;

private:
    ADBManager &m_adb;
    UserDefaults &m_defaults;
};
