#pragma once

#include "engine/GameControllerReading.h"
#include "scrcpy/HIDGamepad.h"

#include <QList>
#include <QObject>

#include <functional>

class GameControllerSource;

// Turns the controllers connected to this computer into the phone's virtual gamepad states:
// one state for every change of a controller element. Main thread only.
class GamepadBridge : public QObject
{
    Q_OBJECT

public:
    explicit GamepadBridge(GameControllerSource *source = nullptr, QObject *parent = nullptr);
    ~GamepadBridge() override;

    // Set by the owner before start().
    std::function<void(const HIDGamepad::State &)> onState;
    std::function<void()> onConnect;
    std::function<void()> onDisconnect;

    void start();
    void stop();
    bool isRunning() const { return !m_observers.isEmpty(); }

    static HIDGamepad::State stateFrom(const GameControllerReading &reading);

private:
    void hookAllControllers();
    void readState(int controller);

    GameControllerSource *m_source;
    QList<QMetaObject::Connection> m_observers;
};
