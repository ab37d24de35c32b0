/*
 * Runs the camera program as a child process and watches it from outside through its socket file,
 * its PipeWire node, its log and its /proc entries. useFixtureDaemon() has to come before start(),
 * because both the child and the node lookup rely on the variable it sets.
 */
#include "CameraExtensionProcess.h"

#include "support/PipeWireDump.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>

namespace {

// Checks before it sleeps, so a condition that already holds costs no delay. The default of 100
// tries gives up after about 10 s, plus the time the checks take.
bool waitFor(const std::function<bool()> &condition, int tries = 100)
{
    for (int attempt = 0; attempt < tries; ++attempt) {
        if (condition())
            return true;
        QThread::msleep(100);
    }
    return false;
}

} // namespace

CameraExtensionProcess::CameraExtensionProcess()
{
    m_process.setProgram(TestEnvironment::buildDir() + QStringLiteral("/bin/QuorvantaCameraExtension"));
    m_process.setProcessChannelMode(QProcess::MergedChannels);
}

CameraExtensionProcess::~CameraExtensionProcess()
{
    stop();
}

bool CameraExtensionProcess::useFixtureDaemon()
{
    // The test keeps its own XDG_RUNTIME_DIR; only the daemon's address is taken.
    const QByteArray runtimeDir = TestEnvironment::fixtureEnvironment(QStringLiteral("pipewire")).value("PIPEWIRE_RUNTIME_DIR");
    if (runtimeDir.isEmpty())
        return false;
    qputenv("PIPEWIRE_RUNTIME_DIR", runtimeDir);
    return true;
}

std::optional<QJsonObject> CameraExtensionProcess::dumpedNode()
{
    return dumpedPipeWireNode(QStringLiteral("quorvanta-camera"));
}

bool CameraExtensionProcess::start()
{
    m_process.start();
    if (!m_process.waitForStarted())
        return false;
    // The first wait also ends when the program dies, so a failed start is reported at once. The
    // node is looked for only if the program is still running.
    return waitFor([this] { return QFileInfo(socketPath()).exists() || m_process.state() != QProcess::Running; })
        && m_process.state() == QProcess::Running && waitFor([] { return dumpedNode().has_value(); });
}

int CameraExtensionProcess::stop()
{
    // Makes a second call harmless, as when the destructor runs after a test has stopped the
    // program.
    if (m_process.state() == QProcess::NotRunning)
        return -1;
    m_process.terminate();
    const bool exited = m_process.waitForFinished(5000);
    if (!exited) {
        m_process.kill();
        m_process.waitForFinished();
    }
    // Collects what the program logged while shutting down.
    output();
    return exited && m_process.exitStatus() == QProcess::NormalExit ? m_process.exitCode() : -1;
}

QString CameraExtensionProcess::output()
{
    // readAll() empties the process buffer, so the text is gathered here and each call returns the
    // whole log.
    m_output += QString::fromUtf8(m_process.readAll());
    return m_output;
}

QString CameraExtensionProcess::socketPath() const
{
    return qEnvironmentVariable("XDG_RUNTIME_DIR") + QStringLiteral("/quorvanta-camera.sock");
}

std::chrono::nanoseconds CameraExtensionProcess::cpuTime() const
{
    // The first field of each thread's schedstat is its time on a CPU, in nanoseconds.
    std::chrono::nanoseconds total{0};
    const QString tasks = QStringLiteral("/proc/%1/task").arg(pid());
    for (const QString &task : QDir(tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile schedstat(tasks + QLatin1Char('/') + task + QStringLiteral("/schedstat"));
        // A thread that ended after the listing has no file to open and adds nothing. A line
        // "1500000 20000 12" adds 1.5 ms.
        if (schedstat.open(QIODevice::ReadOnly))
            total += std::chrono::nanoseconds(schedstat.readAll().split(' ').value(0).toLongLong());
    }
    return total;
}
