#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

class DeviceManager;
class PhoneBridge;

// The menu commands of the main window. Each starts its work and returns at once.
class AppCommands : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by the application delegate")
    Q_PROPERTY(bool canPushClipboard READ canPushClipboard NOTIFY canPushClipboardChanged)

public:
    AppCommands(DeviceManager &deviceManager, PhoneBridge &bridge, QObject *parent = nullptr);

    bool canPushClipboard() const;

    // "기기 새로고침"
    Q_INVOKABLE void refreshDevices();
    // "폰으로 클립보드 보내기", which says what became of it; does nothing unless the bridge is connected.
    Q_INVOKABLE void pushClipboard();

signals:
    void canPushClipboardChanged();

private:
    DeviceManager &m_deviceManager;
    PhoneBridge &m_bridge;
};
