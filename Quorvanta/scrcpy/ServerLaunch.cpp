/*
 * Brings up one server process on the phone through adb and takes it down again. start() pushes
 * the jar, opens a local listener, points a reverse tunnel at it, launches the process and waits
 * for the first connection, in that order because each step builds on earlier ones.
 * acceptPending() announces the loopback sockets, the first of which also ends the wait. A lock
 * keyed by the device serial is held from the push until that first connection or a release.
 * shutDown() can come during any wait, so start() checks for it after each one.
 */
#include "scrcpy/ServerLaunch.h"

#include "adb/ADBManager.h"
#include "adb/BundledTool.h"
#include "platform/Log.h"
#include "scrcpy/ServerLaunchLock.h"

#include <QRandomGenerator>
#include <QTimer>
#include <qcoro/qcoroprocess.h>

namespace {

// A server whose control socket closed ends by itself; it gets a moment to read the last
// messages before it is asked to terminate, and some more before it is killed.
constexpr int processEndGraceMs = 500;
constexpr int processExitGraceMs = 3000;

// The tunnel and its removal both build the name from the session id that the server options are
// also given, so the two ends meet at the same socket.
QString socketName(const QString &scidHex) { return QStringLiteral("localabstract:scrcpy_") + scidHex; }

ScrcpyError adbFailure(const ADBError &error) { return ScrcpyError::external(error.description()); }

// Command lines are built outside the coroutines: g++ 12 rejects string literals in their braced lists.
QStringList pushArguments(const QString &serial, const QString &jar)
{
    return {QStringLiteral("-s"), serial, QStringLiteral("push"), jar, QString::fromLatin1(ServerLaunch::jarPhonePath)};
}

QStringList reverseArguments(const QString &serial, const QString &scidHex, quint16 port)
{
    // The phone's socket comes first and the local port second: what connects to the former on the
    // phone arrives at the listener here.
    return {QStringLiteral("-s"), serial, QStringLiteral("reverse"), socketName(scidHex), QStringLiteral("tcp:%1").arg(port)};
}

QStringList removeReverseArguments(const QString &serial, const QString &scidHex)
{
    return {QStringLiteral("-s"), serial, QStringLiteral("reverse"), QStringLiteral("--remove"), socketName(scidHex)};
}

ScrcpyError failedStep(const char *step, const QString &stderrText)
{
    return ScrcpyError::serverLaunchFailed(QString::fromUtf8(step) + stderrText);
}

} // namespace

ServerLaunch::ServerLaunch(const QString &serial, const QString &adbPath, QObject *parent)
    : QObject(parent), m_serial(serial), m_adbPath(adbPath), m_firstConnection(new ConnectionWait(this))
{
}

QCoro::Task<tl::expected<QPointer<QTcpSocket>, ScrcpyError>>
ServerLaunch::start(std::function<QStringList(const QString &scidHex)> serverOptions, ServerOutput output,
                    std::chrono::milliseconds connectionTimeout, ScrcpyError timeoutError)
{
    using Result = tl::expected<QPointer<QTcpSocket>, ScrcpyError>;
    QPointer<ServerLaunch> self(this);
    // After every wait: gone, or shut down meanwhile (then release what was made since).
    const auto shutDownMeanwhile = [&]() -> QCoro::Task<bool> {
        if (!self)
            co_return true;
        if (!m_shutDown)
            co_return false;
        // shutDown() has already released once; this second pass catches what the step just
        // finished has created since.
        co_await release();
        co_return true;
    };
    const auto closed = [] { return Result(tl::make_unexpected(ScrcpyError::connectionClosed())); };
    // Fixed before the first wait, as the tunnel, the server options and the later removal must
    // agree on it.
    m_scidHex = newSessionId();

    const auto pushed = co_await pushServer();
    if (co_await shutDownMeanwhile())
        co_return closed();
    // An ordinary failure releases nothing here. ScrcpyServer answers it with stop(), whose
    // shutDown() does the cleaning up.
    if (!pushed)
        co_return tl::make_unexpected(pushed.error());

    const auto port = startListener();
    if (!port)
        co_return tl::make_unexpected(port.error());

    const auto reversed = co_await reverse(*port);
    if (co_await shutDownMeanwhile())
        co_return closed();
    if (!reversed)
        co_return tl::make_unexpected(reversed.error());

    const auto launched = co_await launch(serverOptions(m_scidHex), output);
    if (co_await shutDownMeanwhile())
        co_return closed();
    if (!launched)
        co_return tl::make_unexpected(launched.error());

    const auto connection = co_await m_firstConnection->wait(connectionTimeout, timeoutError);
    if (co_await shutDownMeanwhile())
        co_return closed();
    co_return connection;
}

ServerLaunch::~ServerLaunch()
{
    // Only what needs no waiting is let go here. The listener goes as a child object, but the
    // tunnel is removed only by release(), so shutDown() belongs before the deletion.
    releaseLock();
    retireProcess();
}

bool ServerLaunch::serverFileInstalled()
{
    return BundledTool::url(QString::fromLatin1(jarResource)).has_value();
}

QString ServerLaunch::newSessionId()
{
    // bounded() excludes its limit, so the value runs from 1 to 0x7FFFFFFF and is never zero. It
    // is padded to eight hex digits: 255 becomes 000000ff.
    const quint32 value = QRandomGenerator::system()->bounded(quint32(0x7FFFFFFF)) + 1;
    return QStringLiteral("%1").arg(value, 8, 16, QLatin1Char('0'));
}

QCoro::Task<tl::expected<void, ScrcpyError>> ServerLaunch::pushServer()
{
    const auto jar = BundledTool::url(QString::fromLatin1(jarResource));
    // The server file comes with the installation (a build from source fetches it in its set-up
    // script): the user can only install again.
    if (!jar) {
        qCWarning(Log::scrcpy(), "the mirroring server file %s is missing (scripts/setup fetches it)", jarResource);
        co_return tl::make_unexpected(ScrcpyError::external(
            tr("휴대폰에서 실행할 미러링 서버 파일이 설치되어 있지 않아요. Quorvanta를 다시 설치해 주세요.")));
    }
    QPointer<ServerLaunch> self(this);
    // Copied so that the lock can be given back under this name even when the object is gone after
    // the wait.
    const QString serial = m_serial;
    co_await ServerLaunchLock::shared().acquire(serial);
    if (!self) {
        ServerLaunchLock::shared().release(serial);
        co_return tl::make_unexpected(ScrcpyError::connectionClosed());
    }
    // Set only once the lock is granted. A shutDown() during the wait therefore found nothing to
    // release, and start() gives the lock back after the push.
    m_holdsLock = true;
    const auto result = co_await ADBManager::shared().run(pushArguments(serial, *jar));
    if (!result)
        co_return tl::make_unexpected(adbFailure(result.error()));
    if (result->exitCode != 0)
        co_return tl::make_unexpected(failedStep("push 실패: ", result->stderrText));
    co_return tl::expected<void, ScrcpyError>{};
}

tl::expected<quint16, ScrcpyError> ServerLaunch::startListener()
{
    m_listener = new QTcpServer(this);
    connect(m_listener, &QTcpServer::newConnection, this, &ServerLaunch::acceptPending);
    // Port 0 lets the system pick a free port, which serverPort() then reports for the tunnel.
    if (!m_listener->listen(QHostAddress::LocalHost, 0))
        return tl::make_unexpected(ScrcpyError::serverLaunchFailed(QStringLiteral("리스너 실패: ") + m_listener->errorString()));
    return m_listener->serverPort();
}

void ServerLaunch::acceptPending()
{
    // One signal can stand for several sockets, so the queue is emptied. The listener is tested on
    // each round because a receiver of connectionArrived may shut the launch down and clear it.
    while (m_listener && m_listener->hasPendingConnections()) {
        QTcpSocket *socket = m_listener->nextPendingConnection();
        if (!socket->peerAddress().isLoopback()) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        // The server is running by now, so another launch may push to the same path on this
        // device. For later connections this does nothing.
        releaseLock();
        if (!std::exchange(m_connected, true))
            m_firstConnection->resolve(socket);
        Q_EMIT connectionArrived(socket);
    }
}

QCoro::Task<tl::expected<void, ScrcpyError>> ServerLaunch::reverse(quint16 port)
{
    // Set before the command runs, so a shutdown in the middle of it still asks for the removal.
    m_reverseRequested = true;
    QPointer<ServerLaunch> self(this);
    const auto result = co_await ADBManager::shared().run(reverseArguments(m_serial, m_scidHex, port));
    if (self)
        m_reverseRequested = true; // a removal that ran meanwhile may have come before the tunnel
    if (!result)
        co_return tl::make_unexpected(adbFailure(result.error()));
    if (result->exitCode != 0)
        co_return tl::make_unexpected(failedStep("reverse 실패: ", result->stderrText));
    co_return tl::expected<void, ScrcpyError>{};
}

QStringList ServerLaunch::commandPrefix() const
{
    // adb joins what follows shell into one line for the phone's shell. That is why CLASSPATH=
    // works as an assignment there, and why the options appended later must hold nothing the shell
    // would interpret.
    return {QStringLiteral("-s"),
            m_serial,
            QStringLiteral("shell"),
            QStringLiteral("CLASSPATH=") + QString::fromLatin1(jarPhonePath),
            QStringLiteral("app_process"),
            QStringLiteral("/"),
            QStringLiteral("com.genymobile.scrcpy.Server"),
            QString::fromLatin1(serverVersion)};
}

QCoro::Task<tl::expected<void, ScrcpyError>> ServerLaunch::launch(QStringList serverOptions, ServerOutput output)
{
    // Has no parent, since the process may need to outlive this object while retireProcess() lets
    // it end.
    auto *process = new QProcess();
    m_process = process;
    process->setProgram(m_adbPath);
    process->setArguments(commandPrefix() + serverOptions);
    process->setProcessEnvironment(ADBManager::adbEnvironment());
    process->setProcessChannelMode(QProcess::MergedChannels);
    // Read the pipe either way, so a chatty server never blocks on it.
    connect(process, &QProcess::readyRead, process, [process, output] {
        const QByteArray bytes = process->readAll();
        if (output == ServerOutput::logged && !bytes.isEmpty())
            qCDebug(Log::scrcpy(), "server: %s", qUtf8Printable(QString::fromUtf8(bytes)));
    });
    QPointer<ServerLaunch> self(this);
    const bool started = co_await qCoro(process).start();
    if (!started) {
        const QString reason = process->errorString();
        // When a shutdown came during the start, m_process is already null and the process has
        // been retired.
        if (self && m_process == process)
            retireProcess();
        co_return tl::make_unexpected(ScrcpyError::serverLaunchFailed(reason));
    }
    co_return tl::expected<void, ScrcpyError>{};
}

QCoro::Task<> ServerLaunch::shutDown()
{
    m_shutDown = true;
    // Wakes a start() that is still waiting for its first connection; m_shutDown is already set,
    // so it takes the release path.
    m_firstConnection->fail(ScrcpyError::connectionClosed());
    co_await release();
}

QCoro::Task<> ServerLaunch::release()
{
    // This can run more than once for a launch. Each part clears its own member or flag, so a
    // repeat handles only what is new.
    releaseLock();
    retireProcess();
    if (m_listener) {
        m_listener->close();
        m_listener->deleteLater();
        m_listener = nullptr;
    }
    if (!m_reverseRequested)
        co_return;
    // Cleared before the wait, so an overlapping release() does not send the removal twice. No
    // member is touched once the command is under way.
    m_reverseRequested = false;
    co_await ADBManager::shared().run(removeReverseArguments(m_serial, m_scidHex));
}

void ServerLaunch::releaseLock()
{
    if (!m_holdsLock)
        return;
    m_holdsLock = false;
    ServerLaunchLock::shared().release(m_serial);
}

// Ends the process without waiting on this thread; it deletes itself once it exited.
void ServerLaunch::retireProcess()
{
    QProcess *process = std::exchange(m_process, nullptr);
    if (!process)
        return;
    process->disconnect(this);
    if (process->state() == QProcess::NotRunning) {
        process->deleteLater();
        return;
    }
    connect(process, &QProcess::finished, process, &QObject::deleteLater);
    // Both timers have the process as their context and vanish with it if it exits sooner.
    // Otherwise terminate() comes after 500 ms and kill() after 3500 ms in all.
    QTimer::singleShot(processEndGraceMs, process, [process] {
        process->terminate();
        QTimer::singleShot(processExitGraceMs, process, [process] { process->kill(); });
    });
}
