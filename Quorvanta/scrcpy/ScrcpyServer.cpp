/*
 * Runs one session from launch to teardown on the event loop. start() enters run(), which waits
 * for startServer() while accept() assigns the incoming sockets by order of arrival. From then on
 * readyRead drives the video, audio and control readers, whose results leave through emitEvent().
 * A video error goes through fail(), which reports the end and then stops the session; audio and
 * control errors close only their own stream. m_finished and m_stopped gate these paths, so
 * finished() is emitted at most once.
 */
#include "scrcpy/ScrcpyServer.h"

#include "adb/ADBManager.h"
#include "platform/Log.h"
#include "scrcpy/PhoneValueGrammar.h"

namespace {

constexpr std::chrono::milliseconds controlFlushGrace{2000};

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
    : m_options(options), m_launch(new ServerLaunch(options.serial, adbPath, this))
{
    connect(m_launch, &ServerLaunch::connectionArrived, this, &ScrcpyServer::accept);
}

tl::expected<std::unique_ptr<ScrcpyServer>, ScrcpyError> ScrcpyServer::create(const Options &options)
{
    const auto adb = ADBManager::toolPath();
    if (!adb)
        return tl::make_unexpected(ScrcpyError::external(adb.error().description()));
    // The constructor is private, so make_unique cannot reach it.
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
    // Holds each checked result, error included, until the loop at the end, which returns the
    // first error in list order. Plain strings convert to successful results, which keeps the
    // camera options in sequence.
    QList<tl::expected<QString, ScrcpyError>> optional;
    if (options.source == Source::display) {
        arguments << QStringLiteral("audio_source=output") << QStringLiteral("control=true")
                  << QStringLiteral("max_size=%1").arg(options.maxSize) << QStringLiteral("clipboard_autosync=true");
        if (options.newDisplay)
            optional << checked(QStringLiteral("new_display"), *options.newDisplay, isDisplaySize);
        if (options.startApp)
            optional << checked(QStringLiteral("start_app"), *options.startApp, isPackageName);
    } else {
        // Checked and sent even when audio is off, so a camera session needs a valid audio source
        // in either case.
        optional << checked(QStringLiteral("audio_source"), options.audioSource, isAudioSource);
        optional << QStringLiteral("control=false") << QStringLiteral("video_source=camera");
        optional << checked(QStringLiteral("camera_facing"), options.cameraFacing, isCameraFacing);
        optional << QStringLiteral("camera_fps=%1").arg(options.cameraFps);
        // An explicit size wins: camera_ar is sent only when no size is set.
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
    // m_started is not reset by stop(), so an object cannot be started a second time.
    if (m_started)
        return;
    m_started = true;
    // A QCoro task starts at once and runs on after its Task object is dropped, so start() returns
    // when run() first suspends.
    run();
}

QCoro::Task<> ScrcpyServer::run()
{
    // This object can be deleted while the coroutine is suspended; the guard lives in the
    // coroutine frame and is asked before any member is touched.
    QPointer<ScrcpyServer> self(this);
    const auto started = co_await startServer();
    if (!self || m_stopped)
        co_return;
    if (!started) {
        fail(started.error());
        co_return;
    }
    // The reader has to exist before the signals are connected, because readVideo() uses it
    // without a check.
    m_videoReader = std::make_unique<VideoStreamReader>([this](ScrcpyEvent event) { emitEvent(std::move(event)); },
                                                        [this](ScrcpyProtocol::Codec) { startAudioReader(); });
    connect(m_connection, &QTcpSocket::readyRead, this, &ScrcpyServer::readVideo);
    connect(m_connection, &QTcpSocket::disconnected, this, [this] {
        // The last bytes can arrive together with the close. Reading them first delivers their
        // events ahead of the ended event; if that read fails, the fail() below returns at once.
        readVideo();
        fail(ScrcpyError::connectionClosed());
    });
    // Bytes that came in before the connect have already raised their signal, so they are fetched
    // by hand.
    readVideo();
    // A connection that closed before its reader was attached sends no signal any more.
    if (self && m_connection && m_connection->state() != QAbstractSocket::ConnectedState)
        fail(ScrcpyError::connectionClosed());
}

// The shared start sequence up to the video connection. Returns early with success when
// stop() came meanwhile; the launch has then released what it made after stop().
QCoro::Task<tl::expected<void, ScrcpyError>> ScrcpyServer::startServer()
{
    QPointer<ScrcpyServer> self(this);
    // Values outside their grammar are refused before anything is pushed or launched; the
    // session id does not change the outcome.
    if (const auto checked = serverOptions(m_options, QStringLiteral("00000001")); !checked)
        co_return tl::make_unexpected(checked.error());
    // The lambda carries its own copy of the options because it is called only after the push and
    // the tunnel. They passed the same check above, so value_or() merely unwraps the list.
    const auto optionsFor = [options = m_options](const QString &scidHex) {
        return serverOptions(options, scidHex).value_or(QStringList());
    };
    // The socket reaches m_connection through accept(); only the error of this result is used.
    const auto connection = co_await m_launch->start(
        optionsFor, ServerLaunch::ServerOutput::logged, m_connectionTimeout,
        ScrcpyError::timeout(QStringLiteral("기기가 연결되지 않았습니다 (무선 디버깅/네트워크 확인)")));
    if (!self || m_stopped)
        co_return {};
    if (!connection)
        co_return tl::make_unexpected(connection.error());
    co_return {};
}

void ScrcpyServer::accept(QTcpSocket *socket)
{
    // Until here the listener is the socket's parent and would delete it along with itself when
    // the launch is released.
    socket->setParent(this);
    // The server connects video, audio (when asked for), control, in that order.
    const int index = m_connectionsAccepted++;
    // With audio the indexes are 0 video, 1 audio, 2 control. Without it control is 1 and the
    // audio branch cannot be reached. Later connections are dropped.
    const int controlIndex = m_options.audioEnabled ? 2 : 1;
    if (m_stopped || index > controlIndex) {
        socket->abort();
        socket->deleteLater();
    } else if (index == 0) {
        m_connection = socket;
    } else if (index < controlIndex) {
        m_audioConnection = socket;
        qCInfo(Log::scrcpy(), "audio socket connected");
        // Whichever comes second, this socket or the audio reader, triggers attachAudio(). With
        // neither a reader nor a give-up yet, the socket just waits and its bytes stay buffered.
        if (m_audioReader)
            attachAudio();
        else if (m_audioGivenUp)
            closeSocket(m_audioConnection); // nobody would read it
    } else {
        m_controlConnection = socket;
        qCInfo(Log::scrcpy(), "control socket connected");
        // Writes complete later, on the event loop: their failures arrive here.
        connect(socket, &QAbstractSocket::errorOccurred, this, [socket](QAbstractSocket::SocketError error) {
            // The phone closing its end is an ordinary way for the control stream to end and is
            // not logged as an error.
            if (error != QAbstractSocket::RemoteHostClosedError)
                qCCritical(Log::scrcpy(), "control send failed: %s", qUtf8Printable(socket->errorString()));
        });
        m_controlReader = std::make_unique<DeviceMessageReader>([this](const QString &text) { emitClipboard(text); });
        connect(socket, &QTcpSocket::readyRead, this, &ScrcpyServer::readControl);
        readControl();
    }
}

void ScrcpyServer::readVideo()
{
    if (!m_connection || m_finished || m_stopped)
        return;
    // readAll() returns whatever has arrived, so a chunk may stop in the middle of a packet. The
    // reader is given the bytes once, in order.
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
        if (!m_audioConnection) {
            m_audioReader.reset();
            // Tells a late audio socket from an early one, since accept() finds no reader in
            // either case: the late one is closed, the early one kept.
            m_audioGivenUp = true;
        }
    });
    m_audioTimeout->start(m_audioConnectionTimeout);
}

void ScrcpyServer::attachAudio()
{
    if (m_audioTimeout)
        m_audioTimeout->stop();
    connect(m_audioConnection, &QTcpSocket::readyRead, this, &ScrcpyServer::readAudio);
    // The socket may have been collecting data while it waited for the reader, and that data
    // raises no new signal.
    readAudio();
}

// A failed audio stream ends only the audio: video goes on.
void ScrcpyServer::readAudio()
{
    if (!m_audioConnection || !m_audioReader || m_stopped)
        return;
    const auto fed = m_audioReader->feed(m_audioConnection->readAll());
    if (!fed) {
        qCCritical(Log::scrcpy(), "audio stream error: %s", qUtf8Printable(fed.error().description()));
        closeSocket(m_audioConnection);
        m_audioReader.reset();
    } else if (m_audioReader->isFinished()) {
        // Only the signal is cut; the socket itself stays open until the session stops.
        disconnect(m_audioConnection, &QTcpSocket::readyRead, this, &ScrcpyServer::readAudio);
    }
}

// A failed control stream leaves the session without device messages; its socket is closed
// so nothing the phone still sends piles up unread.
void ScrcpyServer::readControl()
{
    if (!m_controlConnection || m_stopped)
        return;
    const auto fed = m_controlReader->feed(m_controlConnection->readAll());
    if (!fed) {
        qCCritical(Log::scrcpy(), "control stream error: %s", qUtf8Printable(fed.error().description()));
        closeSocket(m_controlConnection);
    }
}

void ScrcpyServer::emitEvent(ScrcpyEvent event)
{
    // Nothing passes once finishStream() has run, so no event can follow finished().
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
    // A full count means that Qt has buffered the message, not that the phone has received it.
    // Later write errors reach the handler set in accept().
    if (m_controlConnection->write(message) != message.size()) {
        qCCritical(Log::scrcpy(), "control send failed: %s", qUtf8Printable(m_controlConnection->errorString()));
        return false;
    }
    return true;
}

void ScrcpyServer::fail(const ScrcpyError &error)
{
    // Closing the sockets in stop() must not be reported as a failure, hence the check of
    // m_stopped.
    if (m_finished || m_stopped)
        return;
    const QString description = error.description();
    qCCritical(Log::scrcpy(), "stream error: %s", qUtf8Printable(description));
    QPointer<ScrcpyServer> self(this);
    // Must come before finishStream(), which makes emitEvent() drop everything. A handler of
    // either signal may delete this object, so the guard is asked after each.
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
    // Set before anything is closed, so that a coroutine resumed or a slot called from here on
    // returns early.
    m_stopped = true;
    if (m_audioTimeout)
        m_audioTimeout->stop();
    closeSockets();
    // Does nothing after a failure, which has already been reported. On a plain stop it emits
    // finished() with an empty text and no ended event.
    finishStream({});
    // The launch comes last: it gives the server process a grace period, during which pending
    // control messages can still go out.
    co_await m_launch->shutDown();
}

void ScrcpyServer::closeSockets()
{
    closeSocket(m_connection);
    closeSocket(m_audioConnection);
    flushAndClose(m_controlConnection);
}

// Messages written just before a stop still reach the phone: the socket closes once they
// are out (or after a grace period), independent of this session's lifetime.
void ScrcpyServer::flushAndClose(QPointer<QTcpSocket> &socket)
{
    QTcpSocket *closing = std::exchange(socket, nullptr);
    if (!closing)
        return;
    closing->disconnect(this);
    if (closing->state() != QAbstractSocket::ConnectedState || closing->bytesToWrite() == 0) {
        closing->abort();
        closing->deleteLater();
        return;
    }
    // Without a parent the socket survives the deletion of this object while it is still writing.
    closing->setParent(nullptr);
    connect(closing, &QAbstractSocket::disconnected, closing, &QObject::deleteLater);
    // The socket is the timer's context, so if it disconnects and is deleted within the 2000 ms,
    // this never runs.
    QTimer::singleShot(controlFlushGrace, closing, [closing] {
        closing->abort();
        closing->deleteLater();
    });
    // Unlike abort(), this writes the pending bytes before it closes the connection.
    closing->disconnectFromHost();
}

void ScrcpyServer::closeSocket(QPointer<QTcpSocket> &socket)
{
    QTcpSocket *closing = std::exchange(socket, nullptr);
    if (!closing)
        return;
    // abort() can emit disconnected at once; cutting the handlers first keeps them from running in
    // the middle of the close.
    closing->disconnect(this);
    closing->abort();
    closing->deleteLater();
}
