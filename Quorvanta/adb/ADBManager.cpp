/*
 * Finds the adb tool, runs it as a child process and sorts the outcome into a result or an
 * ADBError. A command passes through run(), which masks secrets for the log and picks a deadline,
 * then execute(), which awaits the child with the private server's environment. A non-zero exit
 * passes through as a normal result. The two server flags let ensureServer() restart the server
 * once, while serverRestartFinished() makes other callers wait for it.
 */
#include "adb/ADBManager.h"

#include "adb/BundledTool.h"
#include "platform/Log.h"
#include "platform/NextEmission.h"
#include "platform/ResourceRoot.h"

#include <QPointer>
#include <QStandardPaths>


namespace {

// The first command word, after "-s SERIAL".
QString commandWord(const QStringList &arguments)
{
    // For "-s SERIAL push a b" the word is at index 2, for "version" at 0. value() gives an empty
    // string when the list is too short, so no length check is needed.
    const qsizetype first = arguments.value(0) == QLatin1String("-s") ? 2 : 0;
    return arguments.value(first);
}

} // namespace

ADBManager::ADBManager(QObject *parent) : QObject(parent) {}

ADBManager &ADBManager::shared()
{
    // Never deleted, so the runner is not torn down among other static objects at exit.
    static ADBManager *instance = new ADBManager;
    return *instance;
}

QProcessEnvironment ADBManager::adbEnvironment()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // insert() replaces a port inherited from the user's environment, so each child reaches the
    // private server.
    environment.insert(QStringLiteral("ANDROID_ADB_SERVER_PORT"), QString::fromLatin1(serverPort));
    return environment;
}

tl::expected<QString, BundledTool::ResourceError> ADBManager::toolPath()
{
    auto carried = BundledTool::url(QStringLiteral("platform-tools/adb"));
    // With an overridden resource folder a missing tool stays an error; the PATH is not searched.
    if (carried || ResourceRoot::isOverridden())
        return carried;
    const QString system = QStandardPaths::findExecutable(QStringLiteral("adb"));
    if (system.isEmpty())
        return carried;
    return system;
}

tl::expected<QString, ADBError> ADBManager::executable()
{
    auto tool = toolPath();
    if (!tool)
        return tl::unexpected(ADBError::toolUnavailable(tool.error().description()));
    return *tool;
}

QString ADBManager::logLine(const QStringList &arguments, const QList<int> &secretArgumentIndexes)
{
    QStringList shown = arguments;
    for (int index : secretArgumentIndexes) {
        // Indexes outside the list are skipped. With index 2, "pair HOST:PORT CODE" is shown as
        // "pair HOST:PORT ***".
        if (index >= 0 && index < shown.size())
            shown[index] = QStringLiteral("***");
    }
    return shown.join(QLatin1Char(' '));
}

std::chrono::milliseconds ADBManager::deadlineFor(const QStringList &arguments) const
{
    static const QStringList transfers{QStringLiteral("push"), QStringLiteral("pull"), QStringLiteral("install"),
                                       QStringLiteral("install-multiple"), QStringLiteral("sideload")};
    static const QStringList serverAndNetwork{QStringLiteral("start-server"), QStringLiteral("kill-server"),
                                              QStringLiteral("connect"), QStringLiteral("disconnect"),
                                              QStringLiteral("pair")};
    const QString word = commandWord(arguments);
    if (transfers.contains(word))
        return transferDeadline;
    if (serverAndNetwork.contains(word))
        return serverDeadline;
    // Whatever is in neither list, "shell" and "forward" included, gets the quick limit.
    return m_quickDeadline;
}

QCoro::Task<tl::expected<ProcessResult, ADBError>> ADBManager::run(QStringList arguments,
                                                                   QList<int> secretArgumentIndexes,
                                                                   std::optional<std::chrono::milliseconds> deadline)
{
    const auto tool = executable();
    if (!tool)
        co_return tl::unexpected(tool.error());
    const QString shownCommand = logLine(arguments, secretArgumentIndexes);
    qCDebug(Log::adb()).noquote() << QStringLiteral("run: adb ") + shownCommand;

    // The masked text goes along because a timeout puts it in its error message and in the warning
    // log.
    const auto raw = co_await execute(*tool, arguments, shownCommand, deadline.value_or(deadlineFor(arguments)));
    if (!raw)
        co_return tl::unexpected(raw.error());
    co_return ProcessResult{raw->exitCode, QString::fromUtf8(raw->stdoutBytes), QString::fromUtf8(raw->stderrBytes)};
}

QCoro::Task<tl::expected<ChildProcess::Output, ADBError>> ADBManager::execute(QString executable,
                                                                              QStringList arguments,
                                                                              QString shownCommand,
                                                                              std::chrono::milliseconds deadline)
{
    auto output = co_await ChildProcess::run(executable, arguments, adbEnvironment(), deadline);
    if (output)
        co_return std::move(*output);
    // Any failure other than a failed start is reported as a timeout.
    if (output.error().kind == ChildProcess::Failure::Kind::failedToStart)
        co_return tl::unexpected(ADBError::launchFailed(output.error().message));
    // Rounded up, so 1500 ms reads as 2 seconds and 200 ms as 1, not 0.
    const int seconds = int(std::chrono::ceil<std::chrono::seconds>(deadline).count());
    const ADBError error = ADBError::timedOut(shownCommand, seconds);
    qCWarning(Log::adb(), "%s", qUtf8Printable(error.description()));
    co_return tl::unexpected(error);
}

QCoro::Task<> ADBManager::ensureServer()
{
    if (m_serverStarted)
        co_return;
    // Both flags are set before the first suspension, so a second caller arriving during the
    // restart returns at once instead of killing the server again. It has to await
    // serverRestartFinished() if it needs the server.
    m_serverStarted = true;
    m_serverRestarting = true;
    // The manager may be destroyed while a child runs; the pointer is then null and no member is
    // touched after the await.
    QPointer<ADBManager> self(this);
    const QStringList kill{QStringLiteral("kill-server")};
    const QStringList start{QStringLiteral("start-server")};
    // The result is ignored: the start must follow even when the kill fails.
    co_await run(kill);
    if (!self)
        co_return;
    co_await run(start);
    if (!self)
        co_return;
    // Cleared before the signal, so a slot that calls serverRestartFinished() does not wait for an
    // emission that has passed.
    m_serverRestarting = false;
    Q_EMIT serverRestartDone();
}

QCoro::Task<> ADBManager::serverRestartFinished()
{
    if (m_serverRestarting)
        co_await nextEmission(this, &ADBManager::serverRestartDone);
}
