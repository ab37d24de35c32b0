/*
 * Forwards menu commands to the device manager and the phone bridge, keeping no state of its own.
 */
#include "app/AppCommands.h"

#include "adb/DeviceManager.h"
#include "app/PhoneBridge.h"

AppCommands::AppCommands(DeviceManager &deviceManager, PhoneBridge &bridge, QObject *parent)
    : QObject(parent)
    , m_deviceManager(deviceManager)
    , m_bridge(bridge)
{
    // The property is read live from the bridge, so the bridge's signal is passed on for QML
    // bindings to update.
    connect(&m_bridge, &PhoneBridge::connectedChanged, this, &AppCommands::canPushClipboardChanged);
}

bool AppCommands::canPushClipboard() const
{
    return m_bridge.isConnected();
}

void AppCommands::refreshDevices()
{
    m_deviceManager.refresh();
}

void AppCommands::pushClipboard()
{
    if (canPushClipboard())
        m_bridge.pushClipboardAndSay();
}
