#include "adb/ADBManager.h"

#include "adb/BundledTool.h"
#include "platform/Log.h"

#include <QProcess>

#include <qcoro/qcoroprocess.h>
#include <qcoro/qcorosignal.h>

#include <memory>

ADBManager::ADBManager(QObject *parent) : QObject(parent) {}

ADBManager &ADBManager::shared()
{
    static ADBManager *instance = new ADBManager;
    return *instance;
}

QProcessEnvironment ADBManager::adbEnvironment()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("ANDROID_ADB_SERVER_PORT"), QString::fromLatin1(serverPort));
    return environment;
}

tl::expected<QString, ADBError> ADBManager::executable()
{
    auto tool = BundledTool::url(QStringLiteral("platform-tools/adb"));
    if (!tool)
        return tl::unexpected(ADBError::toolUnavailable(tool.error().description()));
    return *tool;
}

QString ADBManager::logLine(const QStringList &arguments, const QList<int> &secretArgumentIndexes)
{
    QStringList shown = arguments;
    for (int index : secretArgumentIndexes) {
        if (index >= 0 && index < shown.size())
            shown[index] = QStringLiteral("***");
    }
    return QStringLiteral("run: adb ") + shown.join(QLatin1Char(' '));
}

QCoro::Task<tl::expected<ProcessResult, ADBError>> ADBManager::run(QStringList arguments,
                                                                   QList<int> secretArgumentIndexes)
{
    const auto tool = executable();
    if (!tool)
        co_return tl::unexpected(tool.error());
    qCDebug(Log::adb()).noquote() << logLine(arguments, secretArgumentIndexes);

    const auto raw = co_await execute(*tool, arguments);
    if (!raw)
        co_return tl::unexpected(raw.error());
    co_return ProcessResult{raw->exitCode, QString::fromUtf8(raw->stdoutBytes), QString::fromUtf8(raw->stderrBytes)};
}

// QProcess reads both pipes from the event loop as data arrives, so a child that fills
// one pipe while the other stays open never stalls; the result comes after exit.
QCoro::Task<tl::expected<ADBManager::RawResult, ADBError>> ADBManager::execute(QString executable,
                                                                             QStringList arguments)
{
    auto process = std::make_unique<QProcess>();
    process->setProcessEnvironment(adbEnvironment());
    process->setStandardInputFile(QProcess::nullDevice());
    process->setProcessChannelMode(QProcess::SeparateChannels);

    process->start(executable, arguments, QIODevice::ReadOnly);
    while (process->state() == QProcess::Starting)
        co_await qCoro(process.get(), &QProcess::stateChanged);
    if (process->error() == QProcess::FailedToStart)
        co_return tl::unexpected(ADBError::launchFailed(process->errorString()));
    if (process->state() != QProcess::NotRunning)
        co_await qCoro(process.get()).waitForFinished(std::chrono::milliseconds(-1));

    RawResult result;
    result.stdoutBytes = process->readAllStandardOutput();
    result.stderrBytes = process->readAllStandardError();
    result.exitCode = process->exitStatus() == QProcess::NormalExit ? process->exitCode() : -1;
    co_return result;
}

QCoro::Task<> ADBManager::ensureServer()
{
    if (m_serverStarted)
        co_return;
    m_serverStarted = true;
    const QStringList kill{QStringLiteral("kill-server")};
    const QStringList start{QStringLiteral("start-server")};
    co_await run(kill);
    co_await run(start);
}
