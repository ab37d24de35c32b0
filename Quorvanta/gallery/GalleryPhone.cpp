/*
 * Mirrors the device manager's first ready phone as an id and a serial. A new manager or its
 * physicalDevicesChanged signal leads to refresh, which stores both values before it emits
 * phoneChanged, and emits only when one of them differs.
 */
#include "gallery/GalleryPhone.h"

#include "adb/DeviceManager.h"

QObject *GalleryPhone::deviceManager() const
{
    return m_manager;
}

void GalleryPhone::setDeviceManager(QObject *manager)
{
    auto *devices = qobject_cast<DeviceManager *>(manager);
    if (m_manager == devices)
        return;
    // Without this a replaced manager would go on triggering refresh.
    if (m_manager)
        disconnect(m_manager, nullptr, this, nullptr);
    m_manager = devices;
    if (m_manager)
        connect(m_manager, &DeviceManager::physicalDevicesChanged, this, &GalleryPhone::refresh);
    emit deviceManagerChanged();
    refresh();
}

void GalleryPhone::refresh()
{
    const std::optional<PhysicalDevice> phone = m_manager ? m_manager->firstReadyPhone() : std::nullopt;
    const QString phoneId = phone ? phone->id : QString();
    const QString serial = phone ? phone->primaryTransport().serial : QString();
    if (phoneId == m_phoneId && serial == m_serial)
        return;
    m_phoneId = phoneId;
    m_serial = serial;
    emit phoneChanged();
}
