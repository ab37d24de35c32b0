/*
 * Runs the pop-out's own session while the shared state says the user asked for it. appeared
 * claims mirroring and starts the engine, a return to docked while the window is shown asks it to
 * close, and close gives mirroring back.
 */
#include "windows/PopoutMirrorController.h"

#include "adb/DeviceManager.h"
#include "windows/MirrorPageController.h"

PopoutMirrorController::PopoutMirrorController(QObject *parent)
    : QObject(parent)
{
    // A change of the chosen phone while a session runs does not restart it.
    connect(&m_phone, &ConnectedPhoneTracker::deviceKeyChanged, this, [this] {
        if (m_shown)
            startIfNeeded();
    });
}

QObject *PopoutMirrorController::deviceManager() const
{
    return m_phone.deviceManager();
}

void PopoutMirrorController::setDeviceManager(QObject *manager)
{
    auto *devices = qobject_cast<DeviceManager *>(manager);
    if (m_phone.deviceManager() == devices)
        return;
    m_phone.setDeviceManager(devices);
    emit deviceManagerChanged();
}

void PopoutMirrorController::setEngine(ScrcpyEngine *engine)
{
    if (m_engine == engine)
        return;
    m_engine = engine;
    emit engineChanged();
}

void PopoutMirrorController::setMirrorState(MirrorWindowState *state)
{
    if (m_mirrorState == state)
        return;
    if (m_mirrorState)
        disconnect(m_mirrorState, nullptr, this, nullptr);
    m_mirrorState = state;
    if (state)
        connect(state, &MirrorWindowState::detachedChanged, this, [this] {
            // Only a shown window asks to be dismissed; close clears m_shown first, so its own
            // docking doesn't come back as another request.
            if (m_shown && !m_mirrorState->detached())
                emit dismissRequested();
        });
    emit mirrorStateChanged();
}

bool PopoutMirrorController::appeared()
{
    if (!m_mirrorState || !m_mirrorState->userRequested())
        return false;
    m_shown = true;
    m_mirrorState->setDetached(true);
    startIfNeeded();
    return true;
}

void PopoutMirrorController::startIfNeeded()
{
    // Also covers a phone chosen after the window opened: the session starts then, if none is
    // underway.
    if (!m_engine || !m_mirrorState || !m_mirrorState->userRequested() || m_engine->isUnderway())
        return;
    start();
}

void PopoutMirrorController::start()
{
    if (!m_engine || !m_phone.device())
        return;
    m_engine->start(m_phone.device()->primaryTransport().serial, MirrorPageController::maxSize,
                    MirrorPageController::bitRate, MirrorPageController::maxFps);
}

void PopoutMirrorController::dock()
{
    if (m_mirrorState)
        m_mirrorState->setDetached(false);
}

void PopoutMirrorController::close()
{
    // The engine stops before setDetached(false), because that call makes the page start its own
    // session at once. userRequested is cleared last, so the window needs a new request to appear
    // again.
    m_shown = false;
    if (m_engine)
        m_engine->stop();
    if (m_mirrorState) {
        m_mirrorState->setDetached(false);
        m_mirrorState->setUserRequested(false);
    }
}
