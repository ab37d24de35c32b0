/*
 * Brings the camera program up, follows whether its PipeWire node exists, and passes frames to it
 * over a socket. Probing, launching and connecting run on worker threads, whose results return to
 * the object's thread, where status and streaming state change. install() leads through
 * runInstall() to finishInstall(), and startStreaming() to finishStart(); counters let a late
 * result be dropped. acquireFrame() and submitFrame() share only the connection and its break flag
 * with the rest, under m_lock. A break they notice is queued as connectionBroke(), which stops the
 * stream.
 */
#include "media/VirtualCamera.h"

#include "media/CameraSinkConnection.h"
#include "media/pipewire/PipeWireRegistry.h"
#include "platform/Log.h"
#include "platform/ProgramFolder.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSaveFile>
#include <QStandardPaths>
#include <QtConcurrent/QtConcurrentRun>

#include <fcntl.h>
#include <thread>
#include <unistd.h>

namespace {

constexpr const char *nodeName = "quorvanta-camera";
constexpr const char *programName = "QuorvantaCameraExtension";
constexpr const char *unitName = "quorvanta-camera.service";
constexpr int systemctlTimeoutMs = 10000;

QString programPath()
{
    return QDir(ProgramFolder::path()).filePath(QString::fromLatin1(programName));
}

// The user manager's private socket shows that it is running; finding systemctl alone would not,
// as it can be installed without a user session under systemd.
bool hasUserSystemd()
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    return !runtime.isEmpty() && QFileInfo::exists(QDir(runtime).filePath(QStringLiteral("systemd/private")))
           && !QStandardPaths::findExecutable(QStringLiteral("systemctl")).isEmpty();
}

tl::expected<void, QString> runSystemctl(const QStringList &arguments)
{
    QProcess process;
    process.start(QStringLiteral("systemctl"), QStringList{QStringLiteral("--user")} + arguments);
    // waitForFinished() is false for a program that never started as well as for a timeout, so
    // both fail here; the kill ends one that still runs.
    if (!process.waitForFinished(systemctlTimeoutMs) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0) {
        process.kill();
        process.waitForFinished(1000);
        return tl::unexpected(QStringLiteral("systemctl --user %1 failed: %2")
                                  .arg(arguments.join(u' '), QString::fromLocal8Bit(process.readAllStandardError())));
    }
    return {};
}

// A user unit restarts the program after a crash and starts it at the next log-in.
tl::expected<void, QString> launchUnit(const QString &program)
{
    const QString unitDirectory = QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
                                      .filePath(QStringLiteral("systemd/user"));
    QDir().mkpath(unitDirectory);
    // QSaveFile writes to a temporary file and renames it on commit, so a failed write leaves the
    // former unit whole. Write errors also surface at the commit.
    QSaveFile unit(QDir(unitDirectory).filePath(QString::fromLatin1(unitName)));
    if (!unit.open(QIODevice::WriteOnly))
        return tl::unexpected(unit.errorString());
    // systemd reads % in ExecStart as the start of a specifier, so a path such as /opt/50%/app is
    // written with 50%%.
    unit.write(QStringLiteral("[Unit]\nDescription=Quorvanta camera\n\n[Service]\nExecStart=\"%1\"\nRestart=on-failure\n\n"
                              "[Install]\nWantedBy=default.target\n")
                   .arg(QString(program).replace(u'%', QStringLiteral("%%")))
                   .toUtf8());
    if (!unit.commit())
        return tl::unexpected(unit.errorString());
    // systemd must reread the unit before the restart, or it could start the program from the old
    // text.
    if (auto reloaded = runSystemctl({QStringLiteral("daemon-reload")}); !reloaded)
        return reloaded;
    if (auto enabled = runSystemctl({QStringLiteral("enable"), QString::fromLatin1(unitName)}); !enabled)
        return enabled;
    // A restart also replaces a running program of another version.
    return runSystemctl({QStringLiteral("restart"), QString::fromLatin1(unitName)});
}

tl::expected<void, QString> launchProgram()
{
    const QString program = programPath();
    if (!QFileInfo(program).isExecutable())
        return tl::unexpected(QStringLiteral("%1 is missing").arg(program));
    // Without a user systemd the program runs detached: it outlives the app, but nothing here
    // restarts it after a crash or at log-in.
    if (hasUserSystemd())
        return launchUnit(program);
    if (!QProcess::startDetached(program, {}))
        return tl::unexpected(QStringLiteral("could not start %1").arg(program));
    return {};
}

} // namespace

VirtualCamera &VirtualCamera::shared()
{
    static VirtualCamera camera(systemDevice(), defaultLogPath());
    return camera;
}

VirtualCamera::Device VirtualCamera::systemDevice()
{
    Device device;
    device.find = [] { return PipeWireRegistry::nodeExists(QString::fromLatin1(nodeName)); };
    device.launch = launchProgram;
    device.socketPath = CameraSinkConnection::defaultSocketPath;
    return device;
}

QString VirtualCamera::defaultLogPath()
{
    // Qt 6.4 has no state location; this is the XDG rule for it.
    QString state = qEnvironmentVariable("XDG_STATE_HOME");
    if (!QDir::isAbsolutePath(state))
        state = QDir::home().filePath(QStringLiteral(".local/state"));
    return QDir(state).filePath(QStringLiteral("quorvanta/vcam.log"));
}

VirtualCamera::VirtualCamera(Device device, QString logPath, QObject *parent)
    : QObject(parent)
    , m_device(std::move(device))
    , m_logPath(std::move(logPath))
{
    refreshStatus();
}

VirtualCamera::~VirtualCamera() = default;

// Private to the user and never through a link: the folder is the user's own, and a file
// planted there by someone else is not followed.
void VirtualCamera::appendLog(const QString &message) const
{
    QDir().mkpath(QFileInfo(m_logPath).absolutePath());
    const int fd = ::open(QFile::encodeName(m_logPath).constData(),
                          O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return;
    const QByteArray line = QStringLiteral("[%1] %2\n")
                                .arg(QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss +0000")),
                                     message)
                                .toUtf8();
    [[maybe_unused]] const ssize_t written = ::write(fd, line.constData(), size_t(line.size()));
    ::close(fd);
}

// An answer given before an install started or ended is out of date: the install's outcome stands.
void VirtualCamera::refreshStatus()
{
    const quint64 installEventsBefore = m_installEvents;
    QtConcurrent::run(m_device.find).then(this, [this, installEventsBefore](const tl::expected<bool, QString> &found) {
        // The counter reveals an install that started or ended during the probe. The flag is
        // needed for a probe both asked and answered within one install, when the count has not
        // moved.
        if (m_installInFlight || m_installEvents != installEventsBefore)
            return;
        // A negative answer takes back only the installed state, also when it is an error from
        // PipeWire, so a failure and its message stay visible.
        if (found && *found)
            setStatus(Status::installed);
        else if (m_status == Status::installed)
            setStatus(Status::notInstalled);
    });
}

void VirtualCamera::install()
{
    if (m_installInFlight)
        return;
    m_installInFlight = true;
    ++m_installEvents;
    setStatus(Status::installing);
    appendLog(QStringLiteral("install: program=%1 sandboxed=%2").arg(programPath(),
                                                                     qEnvironmentVariableIsSet("FLATPAK_ID")
                                                                         ? QStringLiteral("true")
                                                                         : QStringLiteral("false")));
    // The worker gets a copy of the device and calls a static method, so it touches no member
    // while this thread goes on.
    QtConcurrent::run([device = m_device] { return runInstall(device); }).then(this, [this](const InstallOutcome &outcome) {
        finishInstall(outcome);
    });
}

VirtualCamera::InstallOutcome VirtualCamera::runInstall(const Device &device)
{
    InstallOutcome outcome;
    if (auto launched = device.launch(); !launched) {
        outcome.launchError = launched.error();
        return outcome;
    }
    // With the defaults, 40 polls with pauses of 250 ms give the node about 10 seconds plus the
    // time of the probes; a node seen on the third poll costs two pauses.
    for (int poll = 0; poll < device.polls; ++poll) {
        outcome.found = device.find();
        if (outcome.found && *outcome.found)
            return outcome;
        std::this_thread::sleep_for(std::chrono::milliseconds(device.pollIntervalMs));
    }
    return outcome;
}

// Installed only when the node is really there.
void VirtualCamera::finishInstall(const InstallOutcome &outcome)
{
    m_installInFlight = false;
    // Counted again at the end, so a probe asked during the install cannot overwrite its outcome.
    ++m_installEvents;
    if (outcome.launchError.isEmpty() && outcome.found && *outcome.found) {
        appendLog(QStringLiteral("didFinishWithResult: 0"));
        setStatus(Status::installed);
        return;
    }
    // The launch error goes first because no poll ran in that case, and found still holds its
    // initial false.
    const QString reason = !outcome.launchError.isEmpty() ? outcome.launchError
                           : outcome.found                ? QStringLiteral("camera node did not appear")
                                                          : outcome.found.error();
    appendLog(QStringLiteral("FAIL desc=%1").arg(reason));
    qCWarning(Log::vcam()) << "camera install failed:" << reason;
    if (outcome.launchError.isEmpty() && !outcome.found)
        setStatus(Status::failed, tr("PipeWire(데스크톱의 영상·소리 서버)에 연결하지 못해 가상 카메라를 켜지 못했어요. "
                                     "PipeWire가 실행 중인지 확인해 주세요."));
    else
        setStatus(Status::failed, tr("가상 카메라를 시작하지 못했어요."));
}

void VirtualCamera::startStreaming()
{
    if (m_isStreaming)
        return;
    // Set before the connection exists, so a second call returns early; isSending follows only
    // once the connection is stored.
    setStreaming(true);
    // Start, stop, start gives the generations 1, 2 and 3, so a late result of the first start no
    // longer matches and is dropped.
    const int generation = ++m_streamGeneration;
    QtConcurrent::run([path = m_device.socketPath()] {
        auto opened = CameraSinkConnection::open(path);
        return opened ? std::make_pair(std::shared_ptr<CameraSinkConnection>(std::move(*opened)), QString())
                      : std::make_pair(std::shared_ptr<CameraSinkConnection>(), opened.error());
    }).then(this, [this, generation](const std::pair<std::shared_ptr<CameraSinkConnection>, QString> &result) {
        finishStart(generation, result.first, result.second);
    });
}

// A stop (or a newer start) that came while connecting wins: its connection is closed unused.
void VirtualCamera::finishStart(int generation, std::shared_ptr<CameraSinkConnection> connection, const QString &error)
{
    if (generation != m_streamGeneration || !m_isStreaming)
        return;
    if (!connection) {
        qCWarning(Log::vcam()) << "camera sink unavailable:" << error;
        setStreaming(false);
        reportStreamFailure(tr("가상 카메라에 연결하지 못했어요."));
        return;
    }
    {
        // The flag is reset together with the new connection, so a reported break of the old one
        // does not silence a report for this one.
        std::lock_guard locker(m_lock);
        m_connection = std::move(connection);
        m_breakReported = false;
    }
    setStreamError({});
    setSending(true);
}

void VirtualCamera::stopStreaming()
{
    if (!m_isStreaming)
        return;
    ++m_streamGeneration;
    {
        // The lock ends before the signals go out, as a listener that called acquireFrame() would
        // otherwise block on a mutex its own thread holds.
        std::lock_guard locker(m_lock);
        m_connection.reset();
    }
    setSending(false);
    setStreaming(false);
}

void VirtualCamera::connectionBroke()
{
    // This call was queued, so a stop may have run in between; when nothing is sending there is no
    // failure to report.
    if (!m_isSending)
        return;
    qCWarning(Log::vcam()) << "camera program went away";
    stopStreaming();
    reportStreamFailure(tr("가상 카메라와의 연결이 끊겼어요."));
}

std::optional<CameraFrameTarget::Slot> VirtualCamera::acquireFrame()
{
    std::lock_guard locker(m_lock);
    if (!m_connection)
        return std::nullopt;
    const int id = m_connection->freeBuffer();
    // A negative id alone just skips this frame; a broken connection is also reported, once per
    // connection.
    if (id < 0) {
        // Queued, because connectionBroke() ends up taking m_lock and changes state that belongs
        // to the object's thread; a direct call here would deadlock.
        if (m_connection->isBroken() && !std::exchange(m_breakReported, true))
            QMetaObject::invokeMethod(this, &VirtualCamera::connectionBroke, Qt::QueuedConnection);
        return std::nullopt;
    }
    return Slot{id, m_connection->bufferData(id), m_connection};
}

void VirtualCamera::submitFrame(const Slot &slot, uint64_t ptsNs)
{
    std::lock_guard locker(m_lock);
    // A slot taken before a stop or a reconnect belongs to the former connection, and its id could
    // name a different buffer in the new one.
    if (!m_connection || slot.owner != m_connection)
        return;
    if (!m_connection->sendFrame(slot.id, ptsNs) && !std::exchange(m_breakReported, true))
        QMetaObject::invokeMethod(this, &VirtualCamera::connectionBroke, Qt::QueuedConnection);
}

void VirtualCamera::setStatus(Status status, const QString &failureMessage)
{
    // Both parts count, so a second failure with another text is announced. Callers that leave the
    // message out clear the old one.
    if (m_status == status && m_failureMessage == failureMessage)
        return;
    m_status = status;
    m_failureMessage = failureMessage;
    emit statusChanged();
}

void VirtualCamera::setStreaming(bool streaming)
{
    if (m_isStreaming == streaming)
        return;
    m_isStreaming = streaming;
    emit isStreamingChanged();
}

void VirtualCamera::setSending(bool sending)
{
    if (m_isSending == sending)
        return;
    m_isSending = sending;
    emit isSendingChanged();
}

void VirtualCamera::setStreamError(const QString &error)
{
    if (m_streamError == error)
        return;
    m_streamError = error;
    emit streamErrorChanged();
}

void VirtualCamera::reportStreamFailure(const QString &error)
{
    setStreamError(error);
    emit streamFailed();
}
