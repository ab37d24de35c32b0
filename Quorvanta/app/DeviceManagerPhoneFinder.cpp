/*
 * Asks the device list afresh on each call, so the serial follows its changes; with no ready phone
 * the answer is nullopt.
 */
#include "app/DeviceManagerPhoneFinder.h"

#include "adb/DeviceManager.h"

DeviceManagerPhoneFinder::DeviceManagerPhoneFinder(const DeviceManager &deviceManager)
    : m_deviceManager(deviceManager)
{
}

std::optional<QString> DeviceManagerPhoneFinder::servedSerial() const
{
    const std::optional<PhysicalDevice> phone = m_deviceManager.firstReadyPhone();
    if (!phone)
        return std::nullopt;
    return phone->primaryTransport().serial;
}
