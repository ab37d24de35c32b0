/*
 * Runs the webcam page's camera session by turning page, phone, settings, engine and
 * virtual-device signals into starts, restarts and stops. Openings and restarts meet in
 * startCameraSession, which reads the stored settings afresh and gives them to the engine. The
 * engine's states then come back through handleEngineState, which starts the outputs on streaming
 * and schedules a reconnect on failure. The page's visibility gates all of this: without it no
 * session starts, and hiding the page stops engine, timers and outputs. Failed sessions and failed
 * camera sending are counted and retried apart, with the same limit and delay.
 */
#include "windows/WebcamController.h"

#include "platform/SettingsPrograms.h"
#include "scrcpy/ServerLaunch.h"

namespace {

QString statusName(int value, const QMetaEnum &names)
{
    // valueToKey returns null for a value the enum does not name, which becomes an empty string
    // here.
    return QString::fromLatin1(names.valueToKey(value));
}

} // namespace

WebcamController::WebcamController(QObject *parent)
    : WebcamController(VirtualCamera::shared(), VirtualMic::shared(), parent)
{
}

WebcamController::WebcamController(VirtualCamera &camera, VirtualMic &mic, QObject *parent)
    : QObject(parent)
    , m_camera(camera)
    , m_mic(mic)
{
    m_reconnectTimer.setSingleShot(true);
    m_reconnectTimer.setInterval(reconnectDelayMs);
    connect(&m_reconnectTimer, &QTimer::timeout, this, [this] {
        // Checked again when the timer fires, since the phone may have gone or a session may have
        // been opened during the wait.
        if (m_pageShown && hasDevice() && m_engine && !m_engine->isUnderway())
            openCamera();
    });
    m_sendRetryTimer.setSingleShot(true);
    m_sendRetryTimer.setInterval(reconnectDelayMs);
    connect(&m_sendRetryTimer, &QTimer::timeout, this, &WebcamController::syncCameraOutput);
    connect(&m_phone, &ConnectedPhoneTracker::deviceChanged, this, &WebcamController::deviceChanged);
    connect(&m_phone, &ConnectedPhoneTracker::deviceKeyChanged, this, [this] {
        // A session already underway is left alone; only an idle, stopped or failed engine is
        // opened for the new key.
        if (m_pageShown && hasDevice() && m_engine && !m_engine->isUnderway())
            openCamera();
    });
    connect(&m_camera, &VirtualCamera::statusChanged, this, [this] {
        emit outputsChanged();
        // An install that completes while the engine already streams starts the sending here,
        // without a new session.
        syncCameraOutput();
    });
    connect(&m_camera, &VirtualCamera::isSendingChanged, this, [this] {
        // The count falls back only once frames are really sent, so starts that keep failing use
        // up their tries.
        if (m_camera.isSending())
            m_sendRetries = 0;
        emit outputsChanged();
    });
    connect(&m_camera, &VirtualCamera::streamErrorChanged, this, &WebcamController::outputsChanged);
    // A failed start or a lost camera program is tried again, as a lost session is.
    connect(&m_camera, &VirtualCamera::streamFailed, this, [this] {
        // After the third retry in a row without sending, no further one is scheduled from here.
        if (m_sendRetries < maxReconnects) {
            ++m_sendRetries;
            m_sendRetryTimer.start();
        }
    });
    connect(&m_mic, &VirtualMic::statusChanged, this, [this] {
        emit outputsChanged();
        syncMicOutput();
        // Whether a session carries sound is fixed at its start, so one opened before the
        // microphone was installed has to be restarted to feed it.
        if (m_settings.micToApps() && m_mic.status() == VirtualMic::Status::installed)
            startSession();
    });
    connect(&m_mic, &VirtualMic::isStreamingChanged, this, &WebcamController::outputsChanged);
    connect(&m_settings, &WebcamSettings::changed, this, &WebcamController::settingChanged);
    // The starting point for settingChanged, so that the first change is compared with the stored
    // values and not with an empty key.
    m_settingsKey = settingsKey();
}

WebcamController::~WebcamController()
{
    // The virtual camera and microphone are only referenced, not owned, so they must be stopped
    // here if the page is still shown.
    pageHidden();
}

void WebcamController::setDeviceManager(QObject *manager)
{
    // An object that is not a DeviceManager is passed on as null by the cast.
    m_phone.setDeviceManager(qobject_cast<DeviceManager *>(manager));
    emit deviceManagerChanged();
}

void WebcamController::setEngine(ScrcpyEngine *engine)
{
    if (m_engine == engine)
        return;
    // The former engine's states must no longer drive this controller; it is not stopped here.
    if (m_engine)
        disconnect(m_engine, nullptr, this, nullptr);
    m_engine = engine;
    if (m_engine) {
        m_engine->setVirtualCamera(&m_camera);
        connect(m_engine, &ScrcpyEngine::stateChanged, this, &WebcamController::handleEngineState);
    }
    emit engineChanged();
}

QString WebcamController::deviceTitle() const
{
    return m_phone.device() ? m_phone.device()->shownName() : QString();
}

QString WebcamController::cameraStatus() const
{
    return statusName(int(m_camera.status()), QMetaEnum::fromType<VirtualCamera::Status>());
}

QString WebcamController::micStatus() const
{
    return statusName(int(m_mic.status()), QMetaEnum::fromType<VirtualMic::Status>());
}

bool WebcamController::micGoesToApps() const
{
    // The user's two switches alone are not enough: until the microphone is installed this stays
    // false, and sessions then carry sound only for monitoring.
    return m_settings.sendToApps() && m_settings.micToApps()
           && m_mic.status() == VirtualMic::Status::installed;
}

QString WebcamController::cameraSize(const QString &aspect, const QString &quality)
{
    static const QHash<QString, QString> sizes{
        {"16:9|720", "1280x720"},  {"16:9|1080", "1920x1080"}, {"16:9|2160", "3840x2160"},
        {"4:3|720", "960x720"},    {"4:3|1080", "1440x1080"},  {"4:3|2160", "2880x2160"},
        {"9:16|720", "720x1280"},  {"9:16|1080", "1080x1920"}, {"9:16|2160", "2160x3840"},
    };
    // A pair missing from the table gets 1920x1080; "4:3" with "720" gives "4:3|720" and so
    // 960x720.
    return sizes.value(aspect + u'|' + quality, QStringLiteral("1920x1080"));
}

int WebcamController::videoBitRate(const QString &quality)
{
    if (quality == QLatin1String("2160"))
        return 28000000;
    // Any quality other than 2160 and 1080 gets the lowest rate, 8 Mbit/s.
    return quality == QLatin1String("1080") ? 12000000 : 8000000;
}

QString WebcamController::settingsKey() const
{
    // Holds just the settings whose change needs a new session, such as
    // "front|1080|30|16:9|true|true|true|true" for the defaults. Gain, monitoring and rotation are
    // left out: they would restart the camera for something settingChanged handles itself or that
    // the session's options do not contain.
    return QStringList{m_settings.facing(), m_settings.quality(), QString::number(m_settings.fps()),
                       m_settings.aspect(), QVariant(m_settings.autoOrient()).toString(),
                       QVariant(m_settings.micToApps()).toString(), QVariant(m_settings.sendToApps()).toString(),
                       QVariant(m_settings.noiseCancel()).toString()}
        .join(u'|');
}

void WebcamController::openCamera()
{
    startCameraSession(false);
}

void WebcamController::retry()
{
    // A retry by hand gets the full number of automatic reconnects again and counts as a first
    // opening.
    m_retryCount = 0;
    m_streamedBefore = false;
    emit flagsChanged();
    openCamera();
}

void WebcamController::startSession()
{
    // Restarts only what is underway, so changing a setting never opens the camera by itself.
    if (m_engine && m_engine->isUnderway())
        startCameraSession(true);
}

void WebcamController::startCameraSession(bool reconfiguration)
{
    if (!m_engine || !m_pageShown || !m_phone.device())
        return;
    const QString facing = m_settings.facing();
    const QString quality = m_settings.quality();
    const int fps = m_settings.fps();
    const bool noiseCancel = m_settings.noiseCancel();
    const bool monitor = m_settings.micMonitor();
    ScrcpyServer::Options options;
    options.serial = m_phone.device()->primaryTransport().serial;
    options.maxSize = maxSize;
    options.bitRate = videoBitRate(quality);
    options.maxFps = fps;
    // Sound is captured if either listener wants it: the user monitoring it here or the apps
    // behind the virtual microphone.
    options.audioEnabled = monitor || micGoesToApps();
    options.source = ScrcpyServer::Source::camera;
    options.cameraFacing = facing;
    options.cameraSize = cameraSize(m_settings.aspect(), quality);
    options.cameraAspect = QStringLiteral("16:9");
    options.cameraFps = fps;
    options.audioSource = noiseCancel ? QStringLiteral("mic-voice-communication") : QStringLiteral("mic");
    // The gain is stored in percent and passed as a factor: 150 becomes 1.5.
    m_engine->startCamera(options, m_settings.autoOrient(), monitor, noiseCancel,
                          float(m_settings.micGainPct() / 100.0), reconfiguration);
    // After the start: the engine passes through stopped on its way, which is no end of it.
    if (reconfiguration)
        setReconfiguring(true);
}

void WebcamController::handleEngineState()
{
    switch (m_engine->state()) {
    case ScrcpyEngine::State::idle:
    case ScrcpyEngine::State::stopped:
        setReconfiguring(false);
        break;
    case ScrcpyEngine::State::starting:
        break;
    case ScrcpyEngine::State::streaming:
        setReconfiguring(false);
        setReconnecting(false);
        // Reaching streaming clears the count, so each later loss of the connection has its own
        // three reconnects.
        m_retryCount = 0;
        m_streamedBefore = true;
        emit flagsChanged();
        syncCameraOutput();
        syncMicOutput();
        break;
    case ScrcpyEngine::State::failed:
        setReconfiguring(false);
        scheduleReconnect();
        break;
    }
}

// A phone without the server file fails the same way every time: no reconnect for it.
void WebcamController::scheduleReconnect()
{
    // Failures one to three each schedule a reconnect 1.5 seconds later; a fourth without
    // streaming in between falls through and ends the reconnecting state.
    if (m_retryCount < maxReconnects && hasDevice() && m_pageShown && ServerLaunch::serverFileInstalled()) {
        ++m_retryCount;
        setReconnecting(true);
        // Needed besides setReconnecting, which stays silent when the flag is already true
        // although retryCount has moved.
        emit flagsChanged();
        m_reconnectTimer.start();
        return;
    }
    setReconnecting(false);
}

void WebcamController::syncCameraOutput()
{
    // May be called at any time: it does nothing unless all conditions hold, and a stream already
    // running is not started twice.
    if (m_settings.sendToApps() && m_camera.status() == VirtualCamera::Status::installed && m_engine
        && m_engine->state() == ScrcpyEngine::State::streaming && !m_camera.isStreaming())
        m_camera.startStreaming();
}

void WebcamController::syncMicOutput()
{
    // Settles the sink both ways, so callers need not know whether their change turns it on or
    // off.
    if (micGoesToApps() && m_engine && m_engine->state() == ScrcpyEngine::State::streaming)
        m_mic.startSink();
    else
        m_mic.stopSink();
}

void WebcamController::settingChanged(const QString &key)
{
    // micGoesToApps depends on the settings as well as on the microphone's status.
    emit outputsChanged();
    if (key == QLatin1String(WebcamSettings::micGainKey) && m_engine)
        m_engine->setMicGain(float(m_settings.micGainPct() / 100.0));
    if (key == QLatin1String(WebcamSettings::micMonitorKey)) {
        const bool monitor = m_settings.micMonitor();
        // With the microphone going to apps the session already carries sound, so monitoring is
        // switched live. Otherwise monitoring alone decides whether sound is captured, and that
        // takes a restart.
        if (micGoesToApps() && m_engine && m_engine->isUnderway())
            m_engine->setMonitor(monitor);
        else
            startSession();
    }
    // Switching auto-orient either way drops the manual turn. This write leads back here with the
    // rotation key, which is not part of settingsKey, so it causes no restart.
    if (key == QLatin1String(WebcamSettings::autoOrientKey))
        m_settings.setRotation(0);
    // Once this install reports installed, the statusChanged handler restarts the session with
    // sound.
    if (key == QLatin1String(WebcamSettings::micToAppsKey) && m_settings.micToApps()
        && m_mic.status() == VirtualMic::Status::notInstalled)
        m_mic.install();
    if (key == QLatin1String(WebcamSettings::sendToAppsKey)) {
        if (m_settings.sendToApps()) {
            syncCameraOutput();
            syncMicOutput();
        } else {
            m_camera.stopStreaming();
            m_mic.stopSink();
        }
    }
    const QString newKey = settingsKey();
    // A value written again unchanged leaves the key equal and the running session undisturbed.
    if (newKey != m_settingsKey) {
        m_settingsKey = newKey;
        startSession();
        syncMicOutput();
    }
}

void WebcamController::install()
{
    m_camera.install();
    if (m_settings.micToApps() && m_mic.status() == VirtualMic::Status::notInstalled)
        m_mic.install();
}

void WebcamController::rotate()
{
    // Quarter turns that wrap: 270 + 90 = 360 becomes 0.
    m_settings.setRotation((m_settings.rotation() + 90) % 360);
}

QString WebcamController::openSoundSettings()
{
    return SettingsPrograms::openSoundSettings();
}

void WebcamController::pageShown()
{
    if (m_pageShown)
        return;
    // Must be set before openCamera, which starts nothing while the page counts as hidden.
    m_pageShown = true;
    m_streamedBefore = false;
    m_mic.refreshStatus();
    m_camera.refreshStatus();
    if (hasDevice() && m_engine && !m_engine->isUnderway())
        openCamera();
}

// A reconnect still waiting ends with the page: the phone's camera and microphone never
// run for a page that is no longer shown.
void WebcamController::pageHidden()
{
    if (!m_pageShown)
        return;
    // Cleared before the engine stops, so that a failure reported on the way down schedules no
    // reconnect.
    m_pageShown = false;
    m_reconnectTimer.stop();
    m_sendRetryTimer.stop();
    setReconnecting(false);
    if (m_engine)
        m_engine->stop();
    m_camera.stopStreaming();
    m_mic.stopSink();
}

void WebcamController::setReconfiguring(bool value)
{
    // Signals only real changes, since several engine states clear the flag whether or not it was
    // set.
    if (m_reconfiguring == value)
        return;
    m_reconfiguring = value;
    emit flagsChanged();
}

void WebcamController::setReconnecting(bool value)
{
    if (m_reconnecting == value)
        return;
    m_reconnecting = value;
    emit flagsChanged();
}
