/*
 * Recomputes the current phone whenever the manager is replaced or reports a change in its phones,
 * and signals only real differences.
 */
#include "adb/ConnectedPhoneTracker.h"

#include "adb/DeviceManager.h"

void ConnectedPhoneTracker::setDeviceManager(DeviceManager *manager)
{
    if (m_deviceManager == manager)
        return;
    if (m_deviceManager)
        disconnect(m_deviceManager, nullptr, this, nullptr);
    m_deviceManager = manager;
    if (manager)
        connect(manager, &DeviceManager::physicalDevicesChanged, this, &ConnectedPhoneTracker::refresh);
    refresh();
}

void ConnectedPhoneTracker::refresh()
{
    const auto device = m_deviceManager ? m_deviceManager->firstReadyPhone() : std::optional<PhysicalDevice>();
    if (device == m_device)
        return;
    // Taken before the assignment because deviceId() reads m_device. A phone that changes in other
    // fields but keeps its id emits only deviceChanged.
    const QString previousKey = deviceId();
    m_device = device;
    emit deviceChanged();
    if (deviceId() != previousKey)
        emit deviceKeyChanged();
}
