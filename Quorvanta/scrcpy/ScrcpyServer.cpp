#include "scrcpy/ScrcpyServer.h"

#include "adb/ADBManager.h"
#include "platform/Log.h"
#include "scrcpy/PhoneValueGrammar.h"

namespace {

QString flag(bool value) { return value ? QStringLiteral("true") : QStringLiteral("false"); }

// "key=value" when the value fits its grammar; an error naming the option otherwise.
tl::expected<QString, ScrcpyError> checked(const QString &key, const QString &value, bool (*fits)(const QString &))
{
    if (!fits(value))
        return tl::make_unexpected(
            ScrcpyError::serverLaunchFailed(QStringLiteral("잘못된 서버 옵션: %1=%2").arg(key, value)));
    return key + QLatin1Char('=') + value;
}

} // namespace

ScrcpyServer::ScrcpyServer(const Options &options, const QString &adbPath)
    : m_options(options), m_launch(new ServerLaunch(options.serial, adbPath, this)),
      m_videoWait(new ConnectionWait(this))
{
    connect(m_launch, &ServerLaunch::connectionArrived, this, &ScrcpyServer::accept);
}

tl::expected<std::unique_ptr<ScrcpyServer>, ScrcpyError> ScrcpyServer::create(const Options &options)
{
    const auto adb = ADBManager::toolPath();
    if (!adb)
        return tl::make_unexpected(ScrcpyError::external(adb.error().description()));
    return std::unique_ptr<ScrcpyServer>(new ScrcpyServer(options, *adb));
}

tl::expected<QStringList, ScrcpyError> ScrcpyServer::serverOptions(const Options &options, const QString &scidHex)
{
    using namespace PhoneValueGrammar;
    QStringList arguments{QStringLiteral("scid=") + scidHex,
                          QStringLiteral("log_level=error"),
                          QStringLiteral("video=true"),
                          QStringLiteral("video_codec=h264"),
                          QStringLiteral("video_bit_rate=%1").arg(options.bitRate),
                          QStringLiteral("max_fps=%1").arg(options.maxFps),
                          QStringLiteral("tunnel_forward=false"),
                          QStringLiteral("send_device_meta=true"),
                          QStringLiteral("send_frame_meta=true"),
                          QStringLiteral("send_dummy_byte=false"),
                          QStringLiteral("cleanup=true"),
                          QStringLiteral("audio=") + flag(options.audioEnabled),
                          QStringLiteral("audio_codec=raw")};
    QList<tl::expected<QString, ScrcpyError>> optional;
    if (options.source == Source::display) {
        arguments << QStringLiteral("audio_source=output") << QStringLiteral("control=true")
                  << QStringLiteral("max_size=%1").arg(options.maxSize) << QStringLiteral("clipboard_autosync=true");
        if (options.newDisplay)
            optional << checked(QStringLiteral("new_display"), *options.newDisplay, isDisplaySize);
        if (options.startApp)
            optional << checked(QStringLiteral("start_app"), *options.startApp, isPackageName);
    } else {
        optional << checked(QStringLiteral("audio_source"), options.audioSource, isAudioSource);
        optional << QStringLiteral("control=false") << QStringLiteral("video_source=camera");
        optional << checked(QStringLiteral("camera_facing"), options.cameraFacing, isCameraFacing);
        optional << QStringLiteral("camera_fps=%1").arg(options.cameraFps);
        if (options.cameraSize)
            optional << checked(QStringLiteral("camera_size"), *options.cameraSize, isCameraSize);
        else if (options.cameraAspect)
            optional << checked(QStringLiteral("camera_ar"), *options.cameraAspect, isCameraAspect);
        if (options.captureOrientation)
            optional << checked(QStringLiteral("capture_orientation"), *options.captureOrientation, isCaptureOrientation);
    }
    for (const auto &argument : optional) {
        if (!argument)
            return tl::make_unexpected(argument.error());
        arguments << *argument;
    }
    return arguments;
}

void ScrcpyServer::start()
{
    if (m_started)
        return;
    m_started = true;
    run();
}

QCoro::Task<> ScrcpyServer::run()
{
    QPointer<ScrcpyServer> self(this);
    const auto started = co_await startServer();
    if (!self || m_stopped)
        co_return;
    if (!started) {
        fail(started.error());
        co_return;
    }
    m_videoReader = std::make_unique<VideoStreamReader>([this](ScrcpyEvent event) { emitEvent(std::move(event)); },
                                                        [this](ScrcpyProtocol::Codec) { startAudioReader(); });
    connect(m_connection, &QTcpSocket::readyRead, this, &ScrcpyServer::readVideo);
    connect(m_connection, &QTcpSocket::disconnected, this, [this] {
        readVideo();
        fail(ScrcpyError::connectionClosed());
    });
    readVideo();
    // A connection that closed before its reader was attached sends no signal any more.
    if (self && m_connection && m_connection->state() != QAbstractSocket::ConnectedState)
        fail(ScrcpyError::connectionClosed());
}

// Push, listener, tunnel, launch and the wait for the video connection. Returns early
// with success when stop() came meanwhile; then it has released what it made after stop().
QCoro::Task<tl::expected<void, ScrcpyError>> ScrcpyServer::startServer()
{
    QPointer<ScrcpyServer> self(this);
    const auto stoppedMeanwhile = [&]() -> QCoro::Task<bool> {
        if (!self)
            co_return true;
        if (!m_stopped)
            co_return false;
        co_await m_launch->shutDown();
        co_return true;
    };
    m_launch->setSessionId(ServerLaunch::newSessionId());
    const auto arguments = serverOptions(m_options, m_launch->sessionId());
    if (!arguments)
        co_return tl::make_unexpected(arguments.error());

    const auto pushed = co_await m_launch->pushServer();
    if (co_await stoppedMeanwhile())
        co_return {};
    if (!pushed)
        co_return pushed;

    const auto port = m_launch->startListener();
    if (!port)
        co_return tl::make_unexpected(port.error());

    const auto reversed = co_await m_launch->reverse(*port);
    if (co_await stoppedMeanwhile())
        co_return {};
    if (!reversed)
        co_return reversed;

    const auto launched = co_await m_launch->launch(*arguments, ServerLaunch::ServerOutput::logged);
    if (co_await stoppedMeanwhile())
        co_return {};
    if (!launched)
        co_return launched;

    if (!m_connection) {
        const auto connection = co_await m_videoWait->wait(
            m_connectionTimeout, ScrcpyError::timeout(QStringLiteral("기기가 연결되지 않았습니다 (무선 디버깅/네트워크 확인)")));
        if (co_await stoppedMeanwhile())
            co_return {};
        if (!connection)
            co_return tl::make_unexpected(connection.error());
    }
    co_return {};
}

void ScrcpyServer::accept(QTcpSocket *socket)
{
    socket->setParent(this);
    if (m_stopped) {
        socket->abort();
        socket->deleteLater();
    } else if (!m_connection) {
        m_connection = socket;
        m_videoWait->resolve(socket);
    } else if (m_options.audioEnabled && !m_audioConnection) {
        m_audioConnection = socket;
        qCInfo(Log::scrcpy(), "audio socket connected");
        if (m_audioReader)
            attachAudio();
    } else if (m_controlConnection) {
        socket->abort();
        socket->deleteLater();
    } else {
        m_controlConnection = socket;
        qCInfo(Log::scrcpy(), "control socket connected");
        m_controlReader = std::make_unique<DeviceMessageReader>([this](const QString &text) { emitClipboard(text); });
        connect(socket, &QTcpSocket::readyRead, this, &ScrcpyServer::readControl);
        readControl();
    }
}

void ScrcpyServer::readVideo()
{
    if (!m_connection || m_finished || m_stopped)
        return;
    const auto fed = m_videoReader->feed(m_connection->readAll());
    if (!fed)
        fail(fed.error());
}

// The audio reader starts after the video codec; the audio connection may come later.
void ScrcpyServer::startAudioReader()
{
    if (!m_options.audioEnabled || m_audioReader)
        return;
    m_audioReader = std::make_unique<AudioStreamReader>([this](ScrcpyEvent event) { emitEvent(std::move(event)); });
    if (m_audioConnection) {
        attachAudio();
        return;
    }
    m_audioTimeout = new QTimer(this);
    m_audioTimeout->setSingleShot(true);
    // Without an audio connection in time the audio reader ends quietly; video goes on.
    connect(m_audioTimeout, &QTimer::timeout, this, [this] {
        if (!m_audioConnection)
            m_audioReader.reset();
    });
    m_audioTimeout->start(m_connectionTimeout);
}

void ScrcpyServer::attachAudio()
{
    if (m_audioTimeout)
        m_audioTimeout->stop();
    connect(m_audioConnection, &QTcpSocket::readyRead, this, &ScrcpyServer::readAudio);
    readAudio();
}

void ScrcpyServer::readAudio()
{
    if (!m_audioConnection || !m_audioReader || m_stopped)
        return;
    const auto fed = m_audioReader->feed(m_audioConnection->readAll());
    if (!fed || m_audioReader->isFinished())
        disconnect(m_audioConnection, &QTcpSocket::readyRead, this, &ScrcpyServer::readAudio);
}

void ScrcpyServer::readControl()
{
    if (!m_controlConnection || m_stopped)
        return;
    const auto fed = m_controlReader->feed(m_controlConnection->readAll());
    if (!fed || m_controlReader->isFinished())
        disconnect(m_controlConnection, &QTcpSocket::readyRead, this, &ScrcpyServer::readControl);
}

void ScrcpyServer::emitEvent(ScrcpyEvent event)
{
    if (!m_finished)
        Q_EMIT eventReceived(event);
}

void ScrcpyServer::emitClipboard(const QString &text)
{
    if (!text.isEmpty())
        emitEvent(ScrcpyEvent::clipboard(text));
}

bool ScrcpyServer::sendControl(const QByteArray &message)
{
    if (!m_controlConnection || m_controlConnection->state() != QAbstractSocket::ConnectedState)
        return false;
    if (m_controlConnection->write(message) != message.size()) {
        qCCritical(Log::scrcpy(), "control send failed: %s", qUtf8Printable(m_controlConnection->errorString()));
        return false;
    }
    return true;
}

void ScrcpyServer::fail(const ScrcpyError &error)
{
    if (m_finished || m_stopped)
        return;
    const QString description = error.description();
    qCCritical(Log::scrcpy(), "stream error: %s", qUtf8Printable(description));
    QPointer<ScrcpyServer> self(this);
    emitEvent(ScrcpyEvent::ended(description));
    if (!self)
        return;
    finishStream(description);
    if (self)
        stop();
}

void ScrcpyServer::finishStream(const QString &errorDescription)
{
    if (m_finished)
        return;
    m_finished = true;
    Q_EMIT finished(errorDescription);
}

QCoro::Task<> ScrcpyServer::stop()
{
    if (m_stopped)
        co_return;
    m_stopped = true;
    m_videoWait->fail(ScrcpyError::connectionClosed());
    if (m_audioTimeout)
        m_audioTimeout->stop();
    closeSockets();
    finishStream({});
    co_await m_launch->shutDown();
}

void ScrcpyServer::closeSockets()
{
    for (QTcpSocket *socket : {m_connection.data(), m_audioConnection.data(), m_controlConnection.data()}) {
        if (!socket)
            continue;
        socket->disconnect(this);
        socket->abort();
        socket->deleteLater();
    }
}
