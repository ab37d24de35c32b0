#pragma once

#include <QObject>

class PhoneBridge;

// The menu commands of the main window. Each starts its work and returns at once.
class AppCommands : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool canPushClipboard READ canPushClipboard NOTIFY canPushClipboardChanged)

public:
    explicit AppCommands(PhoneBridge &bridge, QObject *parent = nullptr);

    bool canPushClipboard() const;

    // "기기 새로고침"
    Q_INVOKABLE void refreshDevices();
    // "폰으로 클립보드 보내기"; does nothing unless the bridge is connected.
    Q_INVOKABLE void pushClipboard();

signals:
    void canPushClipboardChanged();

private:
    PhoneBridge &m_bridge;
};
