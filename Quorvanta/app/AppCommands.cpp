#include "app/AppCommands.h"

#include "app/PhoneBridge.h"

AppCommands::AppCommands(PhoneBridge &bridge, QObject *parent)
    : QObject(parent)
    , m_bridge(bridge)
{
    connect(&m_bridge, &PhoneBridge::connectedChanged, this, &AppCommands::canPushClipboardChanged);
}

bool AppCommands::canPushClipboard() const
{
    return m_bridge.isConnected();
}

void AppCommands::refreshDevices()
{
}

void AppCommands::pushClipboard()
{
    if (canPushClipboard())
        m_bridge.pushMacClipboard();
}
