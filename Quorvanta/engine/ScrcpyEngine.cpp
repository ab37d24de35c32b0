/*
 * Runs one phone session at a time, showing a screen, a new display or a camera. Events from the
 * server are routed to the picture layer, the camera pipe, the audio player or microphone worker,
 * and the clipboard, while input goes back as queued control messages. Starting first stops the
 * previous session, and both raise m_generation; delayed work remembers the number it was made
 * under and gives up when it has changed. stop() therefore cancels pending starts without having
 * to find them.
 */
#include "engine/ScrcpyEngine.h"

#include "adb/ADBManager.h"
#include "clipboard/Pasteboard.h"
#include "engine/CameraOrientation.h"
#include "engine/ScrcpyAudioPlayer.h"
#include "media/CameraFramePipe.h"
#include "media/EchoReferenceFeed.h"
#include "media/MicAudioWorker.h"
#include "media/SystemAudioTap.h"
#include "media/VirtualCamera.h"
#include "media/VirtualMic.h"
#include "platform/Log.h"
#include "platform/UserDefaults.h"
#include "scrcpy/ControlMessages.h"
#include "scrcpy/HIDDevice.h"
#include "scrcpy/TypedTextGuard.h"

#include <QPointer>
#include <QTextBoundaryFinder>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>

namespace {

constexpr int clipboardPollMs = 600;
constexpr int newDisplayBitRate = 12000000;
constexpr int newDisplayMaxFps = 60;
constexpr quint8 keyDown = 0;
constexpr quint8 keyUp = 1;

// User-perceived characters, as the log reports them.
qsizetype characterCount(const QString &text)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype count = 0;
    // The finder starts at 0 and returns -1 past the end, so this counts the end of each
    // character: an e followed by a combining accent counts once, and empty text gives 0.
    while (finder.toNextBoundary() > 0)
        ++count;
    return count;
}

// Text the phone can inject directly; line breaks (carriage return, line feed) are ASCII too.
bool isAscii(const QString &text)
{
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 128; });
}

ScrcpyServer::Options screenOptions(const QString &serial)
{
    ScrcpyServer::Options options;
    options.serial = serial;
    options.source = ScrcpyServer::Source::display;
    options.cameraFacing = QStringLiteral("front");
    options.cameraAspect = QStringLiteral("16:9");
    options.cameraFps = 30;
    options.audioSource = QStringLiteral("output");
    return options;
}

QCoro::Task<> stopAndRelease(ScrcpyServer *server)
{
    // The server may be destroyed while the stop is awaited, so it is looked at again through the
    // guard. Deleting it later lets any of its code still on the call stack return first.
    QPointer<ScrcpyServer> guard(server);
    co_await server->stop();
    if (guard)
        guard->deleteLater();
}

} // namespace

// Shared by all engines and kept between sessions, so the next echo canceller starts from the
// delay the last one found. It stays -1 until a worker reports a delay of at least 1.
int64_t ScrcpyEngine::lastEchoDelay = -1;

ScrcpyEngine::ScrcpyEngine(QObject *parent)
    : ScrcpyEngine(Pasteboard::general(), parent)
{
}

ScrcpyEngine::ScrcpyEngine(Pasteboard &pasteboard, QObject *parent)
    : QObject(parent)
    , m_clipboard(pasteboard)
{
    connect(&m_displayLayer, &VideoDisplayLayer::droppedFrameCountChanged, this, &ScrcpyEngine::droppedFrameCountChanged);
    m_clipboardTimer.setInterval(clipboardPollMs);
    connect(&m_clipboardTimer, &QTimer::timeout, this, &ScrcpyEngine::pushClipboardToDevice);
}

ScrcpyEngine::~ScrcpyEngine()
{
    // Sends what is still queued and hands the server over for its own shutdown, which outlives
    // the engine.
    stop();
}

void ScrcpyEngine::start(const QString &serial, int maxSize, int bitRate, int maxFps)
{
    // Must come before launchSession(), which remembers the generation set here.
    beginSession();
    ScrcpyServer::Options options = screenOptions(serial);
    options.maxSize = maxSize;
    options.bitRate = bitRate;
    options.maxFps = maxFps;
    options.audioEnabled = audioForwardingEnabled();
    launchSession(options);
}

void ScrcpyEngine::startOnNewDisplay(const QString &serial, int width, int height, int dpi)
{
    beginSession();
    ScrcpyServer::Options options = screenOptions(serial);
    // The longer side is the size limit, whichever way the display is turned: 1080, 1920 and 320
    // give a limit of 1920 and the display 1080x1920/320.
    options.maxSize = std::max(width, height);
    options.bitRate = newDisplayBitRate;
    options.maxFps = newDisplayMaxFps;
    options.audioEnabled = false;
    options.newDisplay = QStringLiteral("%1x%2/%3").arg(width).arg(height).arg(dpi);
    launchSession(options);
}

void ScrcpyEngine::startCamera(ScrcpyServer::Options options, bool autoOrient, bool monitor, bool noiseCancel,
                               float micGain, bool keepPicture)
{
    // Repeats the steps of beginSession() by hand, because the flush depends on keepPicture: with
    // it, the last picture is not flushed while the camera restarts. No clipboard sync is started
    // for a camera session.
    stop();
    ++m_generation;
    const int generation = m_generation;
    m_assembler.resetFormat();
    if (!keepPicture)
        m_displayLayer.flush();
    m_displayLayer.resetDroppedFrameCount();
    setFrameCount(0);
    setState(State::starting);
    m_isCameraMode = true;
    m_cameraPipe = std::make_unique<CameraFramePipe>(virtualCamera());
    // Kept so that stopCameraMode() can cut it; otherwise each camera start would add another
    // connection to the virtual camera.
    m_cameraSendingConnection = connect(&virtualCamera(), &VirtualCamera::isSendingChanged, this,
                                        &ScrcpyEngine::sendHeldPictureGroup);
    // Comes before the settings are filled in, as they copy m_audioMuted, and setUpMicrophone() in
    // turn hands those settings to the worker.
    setAudioMuted(!monitor);
    m_micSettings = {options.audioEnabled, noiseCancel, clampedMicGain(micGain), m_audioMuted};
    if (m_micSettings.isMicSource)
        setUpMicrophone(noiseCancel);
    if (!autoOrient) {
        deferSession(options);
        return;
    }
    // The lambda captures nothing on purpose: the closure is gone once this statement ends, while
    // parameters are copied into the coroutine and survive the wait. The engine is passed as a
    // QPointer because it may be destroyed during the probe.
    [](QPointer<ScrcpyEngine> engine, ScrcpyServer::Options options, int generation) -> QCoro::Task<> {
        std::optional<QString> orientation = co_await engine->probeCameraOrientation(options.serial, options.cameraFacing);
        if (!engine)
            co_return;
        // Without a known orientation the session starts all the same. runSession() then compares
        // the generation, so a stop or a new start during the probe cancels this one.
        options.captureOrientation = std::move(orientation);
        engine->runSession(options, generation);
    }(this, std::move(options), generation);
}

// The canceller and the chain run on the audio worker; the tap starts off the main thread
// and, when it cannot, the chain falls back to what the monitor plays as its reference.
void ScrcpyEngine::setUpMicrophone(bool noiseCancel)
{
    std::unique_ptr<EchoCanceller> aec;
    std::shared_ptr<EchoReferenceFeed> feed;
    // Without noise cancelling both pointers stay null; the chain then gets no canceller and no
    // system tap is opened.
    if (noiseCancel) {
        aec = std::make_unique<EchoCanceller>(lastEchoDelay);
        feed = std::make_shared<EchoReferenceFeed>();
    }
    m_hasEchoCanceller = bool(aec);
    VirtualMicSink *sink = &VirtualMic::shared().sink();
    MicAudioChain::Outputs outputs;
    // Called away from the main thread, so the sound is queued back to it together with the
    // generation. A buffer still under way when the session ends is discarded by playMonitor().
    outputs.monitor = [this, generation = m_generation](const QByteArray &pcm) {
        QMetaObject::invokeMethod(this, [this, generation, pcm] { playMonitor(generation, pcm); }, Qt::QueuedConnection);
    };
    outputs.virtualMic = [sink](const QByteArray &pcm) { sink->write(pcm); };
    m_micWorker = std::make_unique<MicAudioWorker>(std::make_unique<MicAudioChain>(std::move(aec), feed, outputs));
    m_micWorker->setSettings(m_micSettings);
    if (!feed)
        return;
    auto tap = std::make_shared<SystemAudioTap>();
    // The tap holds the feed weakly: samples that arrive after the chain has let go of it are
    // ignored.
    tap->onSamples = [weakFeed = std::weak_ptr<EchoReferenceFeed>(feed)](std::span<const float> samples) {
        if (const auto alive = weakFeed.lock(); alive && !samples.empty())
            alive->push(samples);
    };
    // Stored before it has started, so that stopCameraMode() can reach a tap that is still
    // starting. The background task holds its own reference, which keeps the tap alive until
    // start() returns.
    m_systemTap = tap;
    const int generation = m_generation;
    QtConcurrent::run([tap] { return tap->start(); })
        .then(this, [this, generation](const tl::expected<void, SystemAudioTap::TapError> &started) {
            // Back on the engine's thread. If the session changed meanwhile, m_systemTap and
            // m_micWorker may belong to a newer one and must not be touched.
            if (generation != m_generation || !m_micWorker)
                return;
            if (started) {
                qCInfo(Log::scrcpy(), "AEC: system-audio tap active");
                return;
            }
            qCInfo(Log::scrcpy(), "AEC: tap unavailable (%s) — monitor-reference fallback",
                   qUtf8Printable(started.error().description()));
            m_systemTap.reset();
            m_micWorker->dropTapFeed();
        });
}

void ScrcpyEngine::playMonitor(int generation, const QByteArray &pcm)
{
    // The player exists only once the phone has announced its audio codec; sound before that is
    // dropped.
    if (generation == m_generation && m_audioPlayer)
        m_audioPlayer->enqueue(pcm);
}

QCoro::Task<std::optional<QString>> ScrcpyEngine::probeCameraOrientation(QString serial, QString facing)
{
    QString key = serial;
    key += u'|';
    key += facing;
    // An empty entry means the phone was asked and no orientation was found, so it is not asked
    // again.
    if (const auto cached = m_orientationCache.constFind(key); cached != m_orientationCache.constEnd())
        co_return cached->isEmpty() ? std::nullopt : std::optional<QString>(*cached);
    QPointer<ScrcpyEngine> guard(this);
    QStringList arguments{QStringLiteral("-s"), serial, QStringLiteral("shell"), QStringLiteral("dumpsys"),
                          QStringLiteral("media.camera")};
    const auto result = co_await ADBManager::shared().run(std::move(arguments));
    // A failed command is not cached, so the next camera start asks again.
    if (!guard || !result || result->exitCode != 0)
        co_return std::nullopt;
    const std::optional<QString> orientation = CameraOrientation::fromDumpsys(result->stdoutText, facing);
    m_orientationCache.insert(key, orientation.value_or(QString()));
    co_return orientation;
}

float ScrcpyEngine::clampedMicGain(float gain)
{
    // Keeps the gain within 0.1 to 4.0: 6 becomes 4 and 0 becomes 0.1, so the gain alone never
    // silences the microphone.
    return std::max(std::min(gain, 4.0f), 0.1f);
}

void ScrcpyEngine::setMicGain(float gain)
{
    // Without a worker the value is only stored, and startCamera() later replaces it with the gain
    // it is given.
    m_micSettings.micGain = clampedMicGain(gain);
    if (m_micWorker)
        m_micWorker->setSettings(m_micSettings);
}

VirtualCamera &ScrcpyEngine::virtualCamera()
{
    return m_virtualCamera ? *m_virtualCamera : VirtualCamera::shared();
}

void ScrcpyEngine::beginSession()
{
    // Stops first: stop() sets the state of a running session to stopped, which would overwrite
    // the starting state set below.
    stop();
    ++m_generation;
    m_assembler.resetFormat();
    m_displayLayer.flush();
    m_displayLayer.resetDroppedFrameCount();
    setFrameCount(0);
    setState(State::starting);
}

// The session runs from the next turn on, so start() returns at once; a newer start or a stop
// before then makes it stale.
void ScrcpyEngine::launchSession(const ScrcpyServer::Options &options)
{
    deferSession(options);
    startClipboardSync(options.serial);
}

void ScrcpyEngine::deferSession(const ScrcpyServer::Options &options)
{
    // Taken now, not when the timer fires: otherwise a start followed at once by another would run
    // both sessions.
    const int generation = m_generation;
    QTimer::singleShot(0, this, [this, options, generation] { runSession(options, generation); });
}

void ScrcpyEngine::runSession(const ScrcpyServer::Options &options, int generation)
{
    if (generation != m_generation)
        return;
    auto created = ScrcpyServer::create(options);
    if (!created) {
        setState(State::failed, created.error().description());
        return;
    }
    m_server = std::move(*created);
    // The signals are connected before the server starts, so its first events are not missed.
    connect(m_server.get(), &ScrcpyServer::eventReceived, this, [this, generation](const ScrcpyEvent &event) {
        if (generation == m_generation)
            handleEvent(event);
    });
    connect(m_server.get(), &ScrcpyServer::finished, this,
            [this, generation](const QString &errorDescription) { sessionFinished(generation, errorDescription); });
    m_server->start();
}

void ScrcpyEngine::sessionFinished(int generation, const QString &errorDescription)
{
    if (generation != m_generation)
        return;
    // An empty description is a normal end. It changes only a starting or streaming session, so a
    // failure already reported by an ended event keeps its message.
    if (!errorDescription.isEmpty())
        setState(State::failed, errorDescription);
    else if (m_state == State::starting || m_state == State::streaming)
        setState(State::stopped);
}

void ScrcpyEngine::handleEvent(const ScrcpyEvent &event)
{
    switch (event.kind) {
    case ScrcpyEvent::Kind::dimensions:
        setVideoSize(QSize(int(event.width), int(event.height)));
        break;
    case ScrcpyEvent::Kind::frame:
        handleVideoFrame(event.videoFrame);
        break;
    case ScrcpyEvent::Kind::clipboard:
        applyDeviceClipboard(event.text);
        break;
    case ScrcpyEvent::Kind::audioCodec:
        handleAudioCodec(event.codecId);
        break;
    case ScrcpyEvent::Kind::audioPacket:
        // Configuration packets carry no samples to play and are skipped.
        if (!event.isConfig)
            handleAudioPacket(event.payload);
        break;
    case ScrcpyEvent::Kind::ended:
        if (!event.text.isEmpty())
            setState(State::failed, event.text);
        else if (m_state == State::starting || m_state == State::streaming)
            setState(State::stopped);
        break;
    }
}

void ScrcpyEngine::handleVideoFrame(const ScrcpyVideoFrame &frame)
{
    if (frame.isConfig) {
        // Stream configuration updates the assembler for the frames that follow; it is no picture,
        // so it is neither shown nor counted.
        m_assembler.update(frame.payload);
        return;
    }
    std::optional<H264Sample> sample = m_assembler.sampleBuffer(frame.payload);
    if (!sample)
        return;
    // Must come before the enqueue, which moves the sample away.
    feedCameraPipe(*sample, frame.isKeyFrame);
    m_displayLayer.enqueue(std::move(*sample));
    setFrameCount(m_frameCount + 1);
    // The session counts as streaming from its first usable frame, not from the moment the server
    // is started.
    if (m_state == State::starting)
        setState(State::streaming);
}

// Frames are decoded for the camera only while the virtual camera takes them; until then the
// current picture group is kept, so the camera's first picture needs no new key frame.
void ScrcpyEngine::feedCameraPipe(const H264Sample &sample, bool isKeyFrame)
{
    if (!m_isCameraMode || !m_cameraPipe)
        return;
    if (virtualCamera().isSending())
        m_cameraPipe->decode(sample, isKeyFrame);
    else
        m_heldPictureGroup.add(sample, isKeyFrame);
}

void ScrcpyEngine::sendHeldPictureGroup()
{
    // The signal also comes when sending ends, and then there is nothing to hand over.
    if (!m_isCameraMode || !m_cameraPipe || !virtualCamera().isSending())
        return;
    const QList<H264Sample> samples = m_heldPictureGroup.take();
    // Only the first held sample is passed as a key frame; of three, the other two are decoded as
    // depending on it. This relies on the held group beginning with its key frame.
    for (qsizetype index = 0; index < samples.size(); ++index)
        m_cameraPipe->decode(samples[index], index == 0);
}

void ScrcpyEngine::handleAudioPacket(const QByteArray &payload)
{
    // With a microphone worker the packet takes the long way: the chain processes it and the
    // monitor output brings the sound to the player through playMonitor(). Enqueuing it here as
    // well would play it twice.
    if (m_micWorker)
        m_micWorker->post(payload);
    else if (m_audioPlayer)
        m_audioPlayer->enqueue(payload);
}

void ScrcpyEngine::handleAudioCodec(quint32 codecId)
{
    // For any other codec no player is made, so without a microphone worker the session's audio
    // packets are dropped.
    if (codecId != rawAudioCodec)
        return;
    auto player = std::make_unique<ScrcpyAudioPlayer>();
    // A player that cannot start drops its packets: the session goes on without sound.
    if (auto started = player->start(); !started)
        qCInfo(Log::scrcpy(), "audio output unavailable: %s", qUtf8Printable(started.error()));
    // start() has begun an audible fade, so the current mute choice is applied before the player
    // is put to use.
    player->setMuted(m_audioMuted);
    m_audioPlayer = std::move(player);
}

void ScrcpyEngine::stop()
{
    // Messages made before the stop still go to the session they were made for.
    deliverPendingSends();
    // From here on, deferred starts, orientation probes and monitor buffers made earlier find a
    // different number and do nothing.
    ++m_generation;
    m_clipboardTimer.stop();
    // The virtual devices belong to the session that ends; forgetting them lets the next session
    // create them again.
    m_keyboard = {};
    m_gamepad = {};
    setGamepadConnectedValue(false);
    if (m_audioPlayer) {
        m_audioPlayer->stop();
        m_audioPlayer.reset();
    }
    // Must follow the delivery of the pending messages, which still need this server.
    retireServer();
    stopCameraMode();
    // A failed session stays failed, so its message remains readable after the stop.
    if (m_state == State::starting || m_state == State::streaming)
        setState(State::stopped);
}

void ScrcpyEngine::stopCameraMode()
{
    m_isCameraMode = false;
    m_micSettings.isMicSource = false;
    disconnect(m_cameraSendingConnection);
    m_cameraPipe.reset();
    m_heldPictureGroup.clear();
    // The tap goes before the worker, so the source of the echo reference ends before its
    // consumer.
    if (m_systemTap) {
        m_systemTap->stop();
        m_systemTap.reset();
    }
    if (m_micWorker) {
        // A result below 1 is no usable delay and leaves the earlier one in place.
        if (const int64_t delay = m_micWorker->stop(); delay >= 1)
            lastEchoDelay = delay;
        m_micWorker.reset();
    }
    m_hasEchoCanceller = false;
}

void ScrcpyEngine::retireServer()
{
    if (!m_server)
        return;
    // Ownership passes to stopAndRelease(), which is not awaited: m_server is free for a new
    // session at once, while the old server may still be shutting down. Its signals to the engine
    // are cut first.
    ScrcpyServer *server = m_server.release();
    disconnect(server, nullptr, this, nullptr);
    stopAndRelease(server);
}

bool ScrcpyEngine::audioForwardingEnabled()
{
    return UserDefaults::standard().onUnlessTurnedOff(QStringLiteral("audioForwarding"));
}

void ScrcpyEngine::send(const QByteArray &message)
{
    sendThen(message, {});
}

// The server is taken now; the message goes out in a later turn (or at the next stop()),
// after the messages made before it, so a key's down always precedes its up.
void ScrcpyEngine::sendThen(const QByteArray &message, std::function<void(bool written)> onWritten)
{
    m_pendingSends.append({m_server.get(), message, std::move(onWritten)});
    // Only the first message of a batch schedules a delivery, and the others travel with it: a
    // key's down and up need one call. If stop() delivers earlier, the scheduled call finds the
    // list empty or takes what was added since, still in order.
    if (m_pendingSends.size() == 1)
        QMetaObject::invokeMethod(this, &ScrcpyEngine::deliverPendingSends, Qt::QueuedConnection);
}

void ScrcpyEngine::deliverPendingSends()
{
    // The list is emptied before the loop, because a callback may send again; its message then
    // starts a new batch and does not change the list being walked.
    const QList<PendingSend> pending = std::exchange(m_pendingSends, {});
    for (const PendingSend &send : pending) {
        // Without a server the message is lost, but the callback still runs and learns that
        // nothing was written.
        const bool written = send.server && send.server->sendControl(send.message);
        if (send.onWritten)
            send.onWritten(written);
    }
}

void ScrcpyEngine::startClipboardSync(const QString &serial)
{
    m_clipboardTimer.stop();
    m_clipboard.restart(serial);
    m_clipboardTimer.start();
}

void ScrcpyEngine::pushClipboardToDevice()
{
    // Runs on each tick of the poll timer, and goes on only when the exchange reports new text.
    if (m_clipboard.look() != ClipboardExchange::News::text)
        return;
    const QString text = m_clipboard.lastText();
    sendSetClipboard(text, false);
    qCInfo(Log::scrcpy(), "clipboard → device (%lld chars)", qint64(characterCount(text)));
}

void ScrcpyEngine::applyDeviceClipboard(const QString &text)
{
    if (m_clipboard.takePhoneText(text))
        qCInfo(Log::scrcpy(), "clipboard ← device (%lld chars)", qint64(characterCount(text)));
}

void ScrcpyEngine::sendSetClipboard(const QString &text, bool paste)
{
    // Records the text as the phone's own before it is sent, for pushed and pasted text alike.
    m_clipboard.phoneHas(text);
    ++m_clipboardSeq;
    send(ControlMessages::setClipboardMessage(m_clipboardSeq, paste, text));
}

void ScrcpyEngine::sendKeycode(quint32 keycode, quint32 metaState)
{
    send(ControlMessages::injectKeycodeMessage(keyDown, keycode, metaState));
    send(ControlMessages::injectKeycodeMessage(keyUp, keycode, metaState));
}

void ScrcpyEngine::backOrScreenOn()
{
    send(ControlMessages::backOrScreenOnMessage(keyDown));
    send(ControlMessages::backOrScreenOnMessage(keyUp));
}

void ScrcpyEngine::sendText(const QString &text)
{
    if (text.isEmpty())
        return;
    // Plain ASCII is injected directly and leaves the phone's clipboard alone; a single other
    // character, such as é, sends the whole text by the clipboard route.
    if (isAscii(text)) {
        send(ControlMessages::injectTextMessage(text));
        return;
    }
    // Text the phone cannot inject is pasted through its clipboard; the guard keeps the
    // phone's report of that clipboard off the desktop clipboard.
    TypedTextGuard::shared().record(text);
    sendSetClipboard(text, true);
}

void ScrcpyEngine::createKeyboard()
{
    createDevice(m_keyboard, HIDDevice::keyboard().createMessage());
}

void ScrcpyEngine::createGamepad()
{
    createDevice(m_gamepad, HIDDevice::gamepad().createMessage());
}

void ScrcpyEngine::createDevice(VirtualDevice &device, const QByteArray &createMessage)
{
    if (device.created || device.createInFlight)
        return;
    // The message is written in a later turn, so this flag keeps a second call before then from
    // creating the device twice. If the write fails, both flags end up false and the next call
    // tries again.
    device.createInFlight = true;
    const int generation = m_generation;
    // The reference stays valid because both devices are members of the engine.
    sendThen(createMessage, [this, &device, generation](bool written) {
        // A stop meanwhile already forgot the device.
        if (generation != m_generation)
            return;
        device.createInFlight = false;
        device.created = written;
    });
}

void ScrcpyEngine::setGamepadConnected(bool connected)
{
    setGamepadConnectedValue(connected);
    if (connected || !m_gamepad.created)
        return;
    send(HIDDevice::gamepad().destroyMessage());
    // Forgotten here, so that the next createGamepad() sends the creation message again.
    m_gamepad = {};
}

void ScrcpyEngine::toggleAudioMuted()
{
    setAudioMuted(!m_audioMuted);
    if (m_audioPlayer)
        m_audioPlayer->setMuted(m_audioMuted);
}

void ScrcpyEngine::setMonitor(bool audible)
{
    setAudioMuted(!audible);
    // The microphone chain has its own copy of the mute flag, so the worker and the player are
    // both told.
    m_micSettings.audioMuted = m_audioMuted;
    if (m_micWorker)
        m_micWorker->setSettings(m_micSettings);
    if (m_audioPlayer)
        m_audioPlayer->setMuted(m_audioMuted);
}

void ScrcpyEngine::setState(State state, const QString &failureMessage)
{
    // The message is compared too, so a second failure with another text is still announced.
    if (m_state == state && m_failureMessage == failureMessage)
        return;
    m_state = state;
    m_failureMessage = failureMessage;
    emit stateChanged();
}

void ScrcpyEngine::setVideoSize(QSize size)
{
    if (m_videoSize == size)
        return;
    m_videoSize = size;
    emit videoSizeChanged();
}

void ScrcpyEngine::setFrameCount(int count)
{
    if (m_frameCount == count)
        return;
    m_frameCount = count;
    emit frameCountChanged();
}

void ScrcpyEngine::setGamepadConnectedValue(bool connected)
{
    if (m_gamepadConnected == connected)
        return;
    m_gamepadConnected = connected;
    emit gamepadConnectedChanged();
}

void ScrcpyEngine::setAudioMuted(bool muted)
{
    // Changes only the flag and its signal; callers pass the new value on to the player and the
    // microphone worker themselves.
    if (m_audioMuted == muted)
        return;
    m_audioMuted = muted;
    emit audioMutedChanged();
}
