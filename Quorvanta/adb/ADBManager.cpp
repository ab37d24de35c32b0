#include "adb/ADBManager.h"

#include "adb/BundledTool.h"
#include "platform/Log.h"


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

QCoro::Task<tl::expected<ChildProcess::Output, ADBError>> ADBManager::execute(QString executable,
                                                                              QStringList arguments)
{
    auto output = co_await ChildProcess::run(executable, arguments, adbEnvironment());
    if (!output)
        co_return tl::unexpected(ADBError::launchFailed(output.error()));
    co_return std::move(*output);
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
