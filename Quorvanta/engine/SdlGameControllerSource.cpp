/*
 * Reads game controllers through SDL and names them by SDL's instance ids. The first watcher
 * starts the subsystem, opens the controllers already present and starts a timer; each tick drains
 * SDL's event queue, opens or closes controllers and emits the matching signal. A change signal
 * carries only the id, and reading gives the state. Watchers are counted, so every successful
 * start needs one stop, and the last stop closes everything.
 */
#include "engine/SdlGameControllerSource.h"

#include "platform/LateLibrary.h"
#include "platform/Log.h"

#include <SDL2/SDL.h>

#include <algorithm>

namespace {

// SDL, with the audio and display libraries it brings, is opened when controllers are first watched.
struct Sdl
{
    LateLibrary library{QStringLiteral("SDL2-2.0"), 0};
    QUORVANTA_LATE_FUNCTION(SDL_FlushEvents);
    QUORVANTA_LATE_FUNCTION(SDL_GameControllerClose);
    QUORVANTA_LATE_FUNCTION(SDL_GameControllerGetAxis);
    QUORVANTA_LATE_FUNCTION(SDL_GameControllerGetButton);
    QUORVANTA_LATE_FUNCTION(SDL_GameControllerOpen);
    QUORVANTA_LATE_FUNCTION(SDL_GetError);
    QUORVANTA_LATE_FUNCTION(SDL_InitSubSystem);
    QUORVANTA_LATE_FUNCTION(SDL_IsGameController);
    QUORVANTA_LATE_FUNCTION(SDL_JoystickGetDeviceInstanceID);
    QUORVANTA_LATE_FUNCTION(SDL_NumJoysticks);
    QUORVANTA_LATE_FUNCTION(SDL_PollEvent);
    QUORVANTA_LATE_FUNCTION(SDL_QuitSubSystem);
    QUORVANTA_LATE_FUNCTION(SDL_SetHint);
};

// Null when SDL cannot be used; no controller is then read.
const Sdl *sdl()
{
    return lateFunctions<Sdl>();
}

// About 250 polls a second, so an event waits roughly 4 ms for its tick while the main thread is
// free.
constexpr int pollIntervalMs = 4;

bool pressed(SDL_GameController *controller, SDL_GameControllerButton button)
{
    return sdl()->SDL_GameControllerGetButton(controller, button) != 0;
}

// SDL reports triggers from 0 to 32767, so the result stays within 0 to 1 without clamping; 16384
// gives about 0.5.
float trigger(SDL_GameController *controller, SDL_GameControllerAxis axis)
{
    return float(sdl()->SDL_GameControllerGetAxis(controller, axis)) / 32767.0f;
}

// The raw range is lopsided, -32768 to 32767: full left would give -1.00003, which the clamp
// brings back to -1.
float stick(SDL_GameController *controller, SDL_GameControllerAxis axis)
{
    return std::clamp(float(sdl()->SDL_GameControllerGetAxis(controller, axis)) / 32767.0f, -1.0f, 1.0f);
}

} // namespace

SdlGameControllerSource &SdlGameControllerSource::shared()
{
    static SdlGameControllerSource source;
    return source;
}

SdlGameControllerSource::SdlGameControllerSource()
{
    m_pollTimer.setInterval(pollIntervalMs);
    connect(&m_pollTimer, &QTimer::timeout, this, &SdlGameControllerSource::poll);
}

SdlGameControllerSource::~SdlGameControllerSource()
{
    // A positive count means SDL was loaded and its subsystem started, so sdl() is not null here
    // and the quit balances that one init.
    if (m_watchers > 0) {
        closeAll();
        sdl()->SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    }
}

void SdlGameControllerSource::startWatching()
{
    if (m_watchers++ > 0)
        return;
    if (!sdl()) {
        // Back to zero, so a later start tries again and a stop after this failure does nothing.
        m_watchers = 0;
        return;
    }
    // Without an SDL window nothing has focus; controllers must still be read.
    sdl()->SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    // SDL would otherwise take SIGINT and SIGTERM for its own quit event, which nobody reads here:
    // the application would no longer end when the session or the user asks it to.
    sdl()->SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (sdl()->SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        qCWarning(Log::scrcpy()) << "game controllers unavailable:" << sdl()->SDL_GetError();
        m_watchers = 0;
        return;
    }
    // Whatever happened while nobody watched is not input for the new watcher.
    sdl()->SDL_FlushEvents(SDL_JOYAXISMOTION, SDL_CONTROLLERSENSORUPDATE);
    // The flush also discards the added events SDL queued during init, so present controllers are
    // opened by index here. They get no connected signal; controllers() lists them.
    openPresentControllers();
    m_pollTimer.start();
}

void SdlGameControllerSource::stopWatching()
{
    // With two watchers the first stop leaves one and returns, the second shuts down. A stop at
    // zero must not make the count negative.
    if (m_watchers == 0 || --m_watchers > 0)
        return;
    m_pollTimer.stop();
    closeAll();
    sdl()->SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

QList<int> SdlGameControllerSource::controllers() const
{
    return m_order;
}

GameControllerReading SdlGameControllerSource::reading(int controller) const
{
    SDL_GameController *gc = m_open.value(controller);
    // An id that is unknown or already closed reads as a default state.
    if (!gc)
        return {};
    GameControllerReading reading;
    reading.a = pressed(gc, SDL_CONTROLLER_BUTTON_A);
    reading.b = pressed(gc, SDL_CONTROLLER_BUTTON_B);
    reading.x = pressed(gc, SDL_CONTROLLER_BUTTON_X);
    reading.y = pressed(gc, SDL_CONTROLLER_BUTTON_Y);
    reading.leftShoulder = pressed(gc, SDL_CONTROLLER_BUTTON_LEFTSHOULDER);
    reading.rightShoulder = pressed(gc, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER);
    reading.menu = pressed(gc, SDL_CONTROLLER_BUTTON_START);
    reading.options = pressed(gc, SDL_CONTROLLER_BUTTON_BACK);
    reading.leftThumbstick = pressed(gc, SDL_CONTROLLER_BUTTON_LEFTSTICK);
    reading.rightThumbstick = pressed(gc, SDL_CONTROLLER_BUTTON_RIGHTSTICK);
    reading.dpadUp = pressed(gc, SDL_CONTROLLER_BUTTON_DPAD_UP);
    reading.dpadDown = pressed(gc, SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    reading.dpadLeft = pressed(gc, SDL_CONTROLLER_BUTTON_DPAD_LEFT);
    reading.dpadRight = pressed(gc, SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
    reading.leftTrigger = trigger(gc, SDL_CONTROLLER_AXIS_TRIGGERLEFT);
    reading.rightTrigger = trigger(gc, SDL_CONTROLLER_AXIS_TRIGGERRIGHT);
    reading.leftX = stick(gc, SDL_CONTROLLER_AXIS_LEFTX);
    // SDL's y axis grows downwards and the sign is kept: a stick pushed fully up reads -1.
    reading.leftY = stick(gc, SDL_CONTROLLER_AXIS_LEFTY);
    reading.rightX = stick(gc, SDL_CONTROLLER_AXIS_RIGHTX);
    reading.rightY = stick(gc, SDL_CONTROLLER_AXIS_RIGHTY);
    return reading;
}

void SdlGameControllerSource::openPresentControllers()
{
    for (int index = 0; index < sdl()->SDL_NumJoysticks(); ++index)
        open(index);
}

bool SdlGameControllerSource::open(int deviceIndex)
{
    // Device indexes shift as devices come and go, while the instance id lasts for the whole
    // connection, so the id is the key.
    const int id = sdl()->SDL_JoystickGetDeviceInstanceID(deviceIndex);
    // Refusing an id that is already open keeps a repeated added event from opening it twice or
    // signalling it again.
    if (id < 0 || m_open.contains(id) || !sdl()->SDL_IsGameController(deviceIndex))
        return false;
    SDL_GameController *controller = sdl()->SDL_GameControllerOpen(deviceIndex);
    if (!controller)
        return false;
    m_open.insert(id, controller);
    m_order.append(id);
    return true;
}

void SdlGameControllerSource::close(int controller)
{
    if (SDL_GameController *gc = m_open.take(controller))
        sdl()->SDL_GameControllerClose(gc);
    m_order.removeOne(controller);
}

void SdlGameControllerSource::closeAll()
{
    for (SDL_GameController *controller : std::as_const(m_open))
        sdl()->SDL_GameControllerClose(controller);
    m_open.clear();
    m_order.clear();
}

void SdlGameControllerSource::poll()
{
    SDL_Event event;
    // A slot may call stopWatching and quit SDL in the middle of this loop, so the timer is
    // checked before every event.
    while (m_pollTimer.isActive() && sdl()->SDL_PollEvent(&event)) {
        switch (event.type) {
        case SDL_CONTROLLERDEVICEADDED:
            // Here which is a device index; in the other events below it is the instance id.
            if (open(event.cdevice.which))
                emit controllerConnected(sdl()->SDL_JoystickGetDeviceInstanceID(event.cdevice.which));
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            // Closed before the signal, so a slot no longer finds the controller in controllers().
            close(event.cdevice.which);
            emit controllerDisconnected(event.cdevice.which);
            break;
        case SDL_CONTROLLERAXISMOTION:
            if (m_open.contains(event.caxis.which))
                emit controllerChanged(event.caxis.which);
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            if (m_open.contains(event.cbutton.which))
                emit controllerChanged(event.cbutton.which);
            break;
        default:
            break;
        }
    }
}
