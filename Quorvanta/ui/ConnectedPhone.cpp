#include "ui/ConnectedPhone.h"

ConnectedPhone::ConnectedPhone(QObject *parent)
    : QObject(parent)
{
}

void ConnectedPhone::setDeviceManager(QObject *deviceManager)
{
    auto *manager = qobject_cast<DeviceManager *>(deviceManager);
    if (manager == m_deviceManager)
        return;
    if (m_deviceManager)
        m_deviceManager->disconnect(this);
    m_deviceManager = manager;
    if (m_deviceManager)
        connect(m_deviceManager, &DeviceManager::physicalDevicesChanged, this, &ConnectedPhone::refresh);
    emit deviceManagerChanged();
    refresh();
}

void ConnectedPhone::refresh()
{
    const std::optional<PhysicalDevice> phone =
        m_deviceManager ? m_deviceManager->firstReadyPhone() : std::optional<PhysicalDevice>();
    const QString id = phone ? phone->id : QString();
    const QString serial = phone ? phone->primaryTransport().serial : QString();
    // The serial first: a new phone is announced with its serial already in place.
    if (serial != m_serial) {
        m_serial = serial;
        emit serialChanged();
    }
    if (id != m_phoneId) {
        m_phoneId = id;
        emit phoneIdChanged();
    }
}
