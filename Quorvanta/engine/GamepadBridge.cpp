/*
 * Polls nothing itself: it listens to a controller source, turns a changed controller's reading
 * into the report bytes and bits, and hands the result to the owner's callbacks. The list of
 * signal connections doubles as the running flag, so start() fills it and stop() empties it.
 * States reach the owner one event loop turn after the change, and are dropped if the bridge was
 * stopped in between.
 */
#include "engine/GamepadBridge.h"

#include "engine/GameControllerSource.h"
#include "engine/SdlGameControllerSource.h"

#include <QTimer>

#include <algorithm>

namespace {

quint8 toByte(float value)
{
    // The fraction is cut before the clamp, so 254.9 gives 254, while -3 gives 0 and 300 gives
    // 255.
    return quint8(std::clamp(int(value), 0, 255));
}

quint8 triggerByte(float value)
{
    return toByte(value * 255.0f);
}

quint8 stickByte(float value)
{
    // Moves -1..1 to 0..255: -1 gives 0, 1 gives 255, and a stick at rest gives 127, cut from
    // 127.5.
    return toByte((value * 0.5f + 0.5f) * 255.0f);
}

quint16 buttonBits(const GameControllerReading &reading)
{
    // The position in this array is the bit number in the report, from a at bit 0 to dpadRight at
    // bit 15, so reordering the entries remaps the buttons. Triggers count as pressed above half
    // their travel, besides their analogue byte.
    const bool pressed[16] = {
        reading.a,
        reading.b,
        reading.x,
        reading.y,
        reading.leftShoulder,
        reading.rightShoulder,
        reading.leftTrigger > 0.5f,
        reading.rightTrigger > 0.5f,
        reading.menu,
        reading.options,
        reading.leftThumbstick,
        reading.rightThumbstick,
        reading.dpadUp,
        reading.dpadDown,
        reading.dpadLeft,
        reading.dpadRight,
    };
    quint16 bits = 0;
    for (int bit = 0; bit < 16; ++bit) {
        if (pressed[bit])
            bits |= quint16(1u << bit);
    }
    return bits;
}

} // namespace

GamepadBridge::GamepadBridge(GameControllerSource *source, QObject *parent)
    : QObject(parent)
    , m_source(source ? source : &SdlGameControllerSource::shared())
{
}

GamepadBridge::~GamepadBridge()
{
    stop();
}

void GamepadBridge::start()
{
    // A second start would connect everything twice and report each change twice.
    if (isRunning())
        return;
    m_observers.append(connect(m_source, &GameControllerSource::controllerConnected, this,
                               &GamepadBridge::hookAllControllers));
    m_observers.append(connect(m_source, &GameControllerSource::controllerDisconnected, this, [this] {
        if (onDisconnect)
            onDisconnect();
    }));
    // Stopping removes this too, so a stopped bridge ignores the controllers.
    m_observers.append(
        connect(m_source, &GameControllerSource::controllerChanged, this, &GamepadBridge::readState));
    m_source->startWatching();
    // Announces the controllers that were there before the start.
    hookAllControllers();
}

void GamepadBridge::stop()
{
    if (!isRunning())
        return;
    for (const QMetaObject::Connection &observer : std::as_const(m_observers))
        disconnect(observer);
    m_observers.clear();
    m_source->stopWatching();
}

void GamepadBridge::hookAllControllers()
{
    // Goes through the whole list on each connection, so onConnect also runs again for controllers
    // announced before.
    for (int controller : m_source->controllers()) {
        Q_UNUSED(controller);
        if (onConnect)
            onConnect();
    }
}

void GamepadBridge::readState(int controller)
{
    // The reading is taken now and only its delivery waits, so quick changes arrive as separate
    // states in place of the last one repeated.
    const HIDGamepad::State state = stateFrom(m_source->reading(controller));
    QTimer::singleShot(0, this, [this, state] {
        if (isRunning() && onState)
            onState(state);
    });
}

HIDGamepad::State GamepadBridge::stateFrom(const GameControllerReading &reading)
{
    HIDGamepad::State state;
    state.buttons = buttonBits(reading);
    state.lt = triggerByte(reading.leftTrigger);
    state.rt = triggerByte(reading.rightTrigger);
    // The reading's vertical axes already point down, as the report wants.
    state.lx = stickByte(reading.leftX);
    state.ly = stickByte(reading.leftY);
    state.rx = stickByte(reading.rightX);
    state.ry = stickByte(reading.rightY);
    return state;
}
