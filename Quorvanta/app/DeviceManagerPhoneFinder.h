#pragma once

#include "app/ReadyPhoneFinder.h"

class DeviceManager;

// The first phone in the device list with a ready transport, through its preferred transport.
class DeviceManagerPhoneFinder : public ReadyPhoneFinder
{
public:
    explicit DeviceManagerPhoneFinder(const DeviceManager &deviceManager);

    std::optional<QString> servedSerial() const override;

private:
    const DeviceManager &m_deviceManager;
};
