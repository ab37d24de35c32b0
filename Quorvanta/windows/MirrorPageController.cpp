/*
 * Ties the chosen phone, the page's engine and the shared mirror state together. Showing the page,
 * a change of phone and docking all lead to startIfNeeded, which starts a session only when none
 * is underway and mirroring is not detached. The engine's state changes then come back through
 * handleStateChange: streaming brings the hint and the game controller, and any other state takes
 * the controller away.
 */
#include "windows/MirrorPageController.h"

#include "adb/DeviceManager.h"
#include "engine/GamepadBridge.h"
#include "platform/UserDefaults.h"
#include "scrcpy/ControlMessages.h"
#include "ui/PhoneLabels.h"

#include <QCoreApplication>

namespace {

const QString controlsPosKey = QStringLiteral("mirrorControlsPos");
const QString hintShownKey = QStringLiteral("mirrorHintShown");
// Differs from the keyboard's id 1, since both devices send their reports through the same engine.
constexpr quint16 gamepadId = 2;

bool demoInputRequested()
{
    return QCoreApplication::arguments().contains(QStringLiteral("--demo-input"));
}

} // namespace

MirrorPageController::MirrorPageController(QObject *parent)
    : QObject(parent)
{
    m_hintTimer.setSingleShot(true);
    m_hintTimer.setInterval(hintVisibleMs);
    connect(&m_hintTimer, &QTimer::timeout, this, [this] { setShowInputHint(false); });
    // Passed on because hasDevice, deviceTitle and deviceForm all use this signal to tell QML to
    // read them again.
    connect(&m_phone, &ConnectedPhoneTracker::deviceChanged, this, &MirrorPageController::deviceChanged);
    // A change of the chosen phone is the page's task key: it starts the session for the new one.
    connect(&m_phone, &ConnectedPhoneTracker::deviceKeyChanged, this, [this] {
        if (m_shown)
            startIfNeeded();
    });
    // The position lives only in the user defaults, so the signal follows the stored value,
    // whoever changes it.
    connect(&UserDefaults::standard(), &UserDefaults::valueChanged, this, [this](const QString &key) {
        if (key == controlsPosKey)
            emit controlsPosChanged();
    });
}

// Defined here because the unique_ptr needs the complete GamepadBridge to delete it, and the
// header only declares that class.
MirrorPageController::~MirrorPageController() = default;

QObject *MirrorPageController::deviceManager() const
{
    return m_phone.deviceManager();
}

void MirrorPageController::setDeviceManager(QObject *manager)
{
    // An object of another type casts to null and so clears the device manager.
    auto *devices = qobject_cast<DeviceManager *>(manager);
    if (m_phone.deviceManager() == devices)
        return;
    m_phone.setDeviceManager(devices);
    emit deviceManagerChanged();
}

void MirrorPageController::setEngine(ScrcpyEngine *engine)
{
    if (m_engine == engine)
        return;
    // The old engine may live on, and its state changes must no longer drive this page.
    if (m_engine)
        disconnect(m_engine, nullptr, this, nullptr);
    m_engine = engine;
    if (engine) {
        // Takes the new engine's present state as the starting point, so only later changes are
        // acted on.
        m_lastState = engine->state();
        connect(engine, &ScrcpyEngine::stateChanged, this, &MirrorPageController::handleStateChange);
    }
    emit engineChanged();
}

void MirrorPageController::setMirrorState(MirrorWindowState *state)
{
    if (m_mirrorState == state)
        return;
    if (m_mirrorState)
        disconnect(m_mirrorState, nullptr, this, nullptr);
    m_mirrorState = state;
    if (state)
        connect(state, &MirrorWindowState::detachedChanged, this, &MirrorPageController::handleDetachedChange);
    emit mirrorStateChanged();
}

QString MirrorPageController::deviceTitle() const
{
    return m_phone.device() ? m_phone.device()->shownName() : QString();
}

QString MirrorPageController::deviceForm() const
{
    return m_phone.device() ? PhoneLabels::formName(*m_phone.device()) : QString();
}

QString MirrorPageController::controlsPos() const
{
    return UserDefaults::standard().stringValue(controlsPosKey, QStringLiteral("bottom"));
}

void MirrorPageController::setControlsPos(const QString &position)
{
    if (position == controlsPos())
        return;
    // No signal here: storing the value reports back through valueChanged, which emits
    // controlsPosChanged.
    UserDefaults::standard().set(controlsPosKey, position);
}

bool MirrorPageController::detached() const
{
    // Without a mirror state the page counts as docked.
    return m_mirrorState && m_mirrorState->detached();
}

void MirrorPageController::shown()
{
    m_shown = true;
    startIfNeeded();
}

void MirrorPageController::hidden()
{
    m_shown = false;
    if (m_gamepad)
        m_gamepad->stop();
    // While detached the pop-out mirrors with its own engine, and this one was already stopped
    // when mirroring moved there.
    if (!detached() && m_engine)
        m_engine->stop();
}

void MirrorPageController::startIfNeeded()
{
    // The isUnderway check lets the page be shown again without breaking a running session; start
    // itself has no such check.
    if (!m_engine || !hasDevice() || detached() || m_engine->isUnderway())
        return;
    start();
}

void MirrorPageController::start()
{
    if (!m_engine || !hasDevice())
        return;
    m_engine->start(m_phone.device()->primaryTransport().serial, maxSize, bitRate, maxFps);
}

void MirrorPageController::stop()
{
    if (m_engine)
        m_engine->stop();
}

void MirrorPageController::popOut()
{
    if (m_mirrorState)
        m_mirrorState->openPopout();
}

void MirrorPageController::dock()
{
    // The change signal does the rest: handleDetachedChange starts this page's session again.
    if (m_mirrorState)
        m_mirrorState->setDetached(false);
}

void MirrorPageController::handleDetachedChange()
{
    // openPopout sets detached before it asks for the window, so this engine is told to stop
    // before the pop-out opens.
    if (detached())
        stop();
    else
        startIfNeeded();
}

void MirrorPageController::handleStateChange()
{
    const ScrcpyEngine::State state = m_engine->state();
    // A signal that repeats the same state must not hook up the controller or queue the
    // demonstration key again.
    if (state == m_lastState)
        return;
    m_lastState = state;
    if (state != ScrcpyEngine::State::streaming) {
        tearDownGamepad();
        return;
    }
    if (demoInputRequested())
        sendDemoInputLater();
    showHintOnce();
    hookUpGamepad();
}

void MirrorPageController::sendDemoInputLater()
{
    // The engine is the timer's context, so the key is dropped if the engine is destroyed within
    // the two seconds.
    QTimer::singleShot(demoKeyDelayMs, m_engine, [engine = m_engine] {
        if (engine)
            engine->sendKeycode(homeKeycode, 0);
    });
}

void MirrorPageController::showHintOnce()
{
    UserDefaults &defaults = UserDefaults::standard();
    if (defaults.boolValue(hintShownKey, false))
        return;
    // Stored before the hint appears, so it stays a one-time hint even if the application ends
    // while it is visible.
    defaults.set(hintShownKey, true);
    setShowInputHint(true);
    m_hintTimer.start();
}

void MirrorPageController::hideInputHint()
{
    // A timer left running could cut short a hint shown later.
    m_hintTimer.stop();
    setShowInputHint(false);
}

void MirrorPageController::setShowInputHint(bool show)
{
    if (m_showInputHint == show)
        return;
    m_showInputHint = show;
    emit showInputHintChanged();
}

void MirrorPageController::hookUpGamepad()
{
    if (!m_gamepad)
        m_gamepad = std::make_unique<GamepadBridge>();
    // The callbacks keep a guarded pointer to the engine that is streaming now. They don't follow
    // m_engine when it is replaced, and they do nothing once their engine is gone.
    QPointer<ScrcpyEngine> engine = m_engine;
    m_gamepad->onConnect = [engine] {
        if (engine)
            engine->setGamepadConnected(true);
    };
    m_gamepad->onDisconnect = [engine] {
        if (engine)
            engine->setGamepadConnected(false);
    };
    m_gamepad->onState = [engine](const HIDGamepad::State &state) {
        if (!engine)
            return;
        // The virtual controller is requested before each report, so it is announced before its
        // input.
        engine->createGamepad();
        engine->send(ControlMessages::uhidInputMessage(gamepadId, HIDGamepad::report(state)));
    };
    // Starts last, when all three callbacks are in place.
    m_gamepad->start();
}

void MirrorPageController::tearDownGamepad()
{
    // The bridge stops first, then the engine is told that no controller is connected.
    if (m_gamepad)
        m_gamepad->stop();
    if (m_engine)
        m_engine->setGamepadConnected(false);
}
