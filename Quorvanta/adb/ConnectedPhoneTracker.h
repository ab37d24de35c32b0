#pragma once

#include "adb/DeviceManager.h"
#include "adb/PhysicalDevice.h"

#include <QObject>
#include <QPointer>

#include <optional>

// Follows the device manager's phones and keeps the one the screens talk to: the first with a
// ready transport.
class ConnectedPhoneTracker : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    DeviceManager *deviceManager() const { return m_deviceManager; }
    void setDeviceManager(DeviceManager *manager);
    const std::optional<PhysicalDevice> &device() const { return m_device; }
    // The key that screens start their session for: the phone's id, empty without one.
    QString deviceId() const { return m_device ? m_device->id : QString(); }

signals:
    void deviceChanged();
    // Another phone (or none) is now the one to talk to.
    void deviceKeyChanged();

private:
    void refresh();

    QPointer<DeviceManager> m_deviceManager;
    std::optional<PhysicalDevice> m_device;
};
