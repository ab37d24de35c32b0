#include "app/DeviceManagerPhoneFinder.h"

#include "adb/DeviceManager.h"

DeviceManagerPhoneFinder::DeviceManagerPhoneFinder(const DeviceManager &deviceManager)
    : m_deviceManager(deviceManager)
{
}

std::optional<QString> DeviceManagerPhoneFinder::servedSerial() const
{
    for (const PhysicalDevice &phone : m_deviceManager.physicalDevices()) {
        if (phone.isReady())
            return phone.primaryTransport().serial;
    }
    return std::nullopt;
}
