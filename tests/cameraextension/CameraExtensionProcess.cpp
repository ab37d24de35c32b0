#include "CameraExtensionProcess.h"

#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QThread>

namespace {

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
    QFile env(TestEnvironment::fixtureStateDir(QStringLiteral("pipewire")) + QStringLiteral("/env"));
    if (!env.open(QIODevice::ReadOnly))
        return false;
    for (const QByteArray &line : env.readAll().split('\n')) {
        // The test keeps its own XDG_RUNTIME_DIR; only the daemon's address is taken.
        if (line.startsWith("PIPEWIRE_RUNTIME_DIR="))
            qputenv("PIPEWIRE_RUNTIME_DIR", line.mid(int(qstrlen("PIPEWIRE_RUNTIME_DIR="))));
    }
    return qEnvironmentVariableIsSet("PIPEWIRE_RUNTIME_DIR");
}

std::optional<QJsonObject> CameraExtensionProcess::dumpedNode()
{
    // Other tests' streams come and go on the shared daemon while pw-dump walks the graph,
    // which can leave one dump without the node or cut short; a few tries ride over that.
    for (int attempt = 0; attempt < 5; ++attempt) {
        if (auto node = dumpedNodeOnce())
            return node;
        QThread::msleep(100);
    }
    return std::nullopt;
}

std::optional<QJsonObject> CameraExtensionProcess::dumpedNodeOnce()
{
    QProcess dump;
    dump.start(QStringLiteral("pw-dump"), {});
    if (!dump.waitForFinished(10000))
        return std::nullopt;
    for (const QJsonValue &object : QJsonDocument::fromJson(dump.readAllStandardOutput()).array()) {
        const QJsonObject info = object[QStringLiteral("info")].toObject();
        if (info[QStringLiteral("props")][QStringLiteral("node.name")].toString() == QStringLiteral("quorvanta-camera"))
            return object.toObject();
    }
    return std::nullopt;
}

bool CameraExtensionProcess::start()
{
    m_process.start();
    if (!m_process.waitForStarted())
        return false;
    return waitFor([this] { return QFileInfo(socketPath()).exists() || m_process.state() != QProcess::Running; })
        && m_process.state() == QProcess::Running && waitFor([] { return dumpedNode().has_value(); });
}

int CameraExtensionProcess::stop()
{
    if (m_process.state() == QProcess::NotRunning)
        return -1;
    m_process.terminate();
    const bool exited = m_process.waitForFinished(5000);
    if (!exited) {
        m_process.kill();
        m_process.waitForFinished();
    }
    m_output += QString::fromUtf8(m_process.readAll());
    return exited && m_process.exitStatus() == QProcess::NormalExit ? m_process.exitCode() : -1;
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
        if (schedstat.open(QIODevice::ReadOnly))
            total += std::chrono::nanoseconds(schedstat.readAll().split(' ').value(0).toLongLong());
    }
    return total;
}
