/*
 * Runs local programs as awaited children and builds the two network service operations on top.
 * Both look up nmcli on each call, pass it arguments from NetworkManagerCli and go through run.
 * run reports an error only when the child gave no output result; a nonzero exit code comes back
 * inside Out, so its callers must check that as well.
 */
#include "adb/Shell.h"

#include "adb/ChildProcess.h"
#include "adb/NetworkManagerCli.h"

namespace Shell {

namespace {

// nmcli answers within seconds; one that hangs on a stuck NetworkManager is given up.
constexpr std::chrono::milliseconds localToolDeadline{30000};

} // namespace

// Coroutine parameters are taken by value, so they live in the coroutine frame across the
// co_await; references could dangle there.
QCoro::Task<tl::expected<Out, QString>> run(QString path, QStringList arguments)
{
    const auto output =
        co_await ChildProcess::run(path, arguments, QProcessEnvironment::systemEnvironment(), localToolDeadline);
    if (!output) {
        const auto &failure = output.error();
        // A failed start carries its own message; otherwise the text names the tool and the
        // deadline, 30000 / 1000 = 30 s.
        co_return tl::unexpected(failure.kind == ChildProcess::Failure::Kind::failedToStart
                                     ? failure.message
                                     : QStringLiteral("%1 did not finish within %2 s")
                                           .arg(path)
                                           .arg(localToolDeadline.count() / 1000));
    }
    co_return Out{output->exitCode, QString::fromUtf8(output->stdoutBytes), QString::fromUtf8(output->stderrBytes)};
}

QCoro::Task<std::optional<QString>> listHardwarePorts(QString interfaceName)
{
    const QString tool = NetworkManagerCli::toolPath();
    if (tool.isEmpty())
        co_return std::nullopt;
    const auto result = co_await run(tool, NetworkManagerCli::deviceStatusArguments());
    // A missing tool, a failed run, a nonzero exit and an interface with no connection all look
    // the same to the caller: nullopt.
    if (!result || result->exitCode != 0)
        co_return std::nullopt;
    co_return NetworkManagerCli::connectionOfDevice(result->stdoutText, interfaceName);
}

QCoro::Task<bool> setNetworkServiceEnabled(QString name, bool enabled)
{
    const QString tool = NetworkManagerCli::toolPath();
    if (tool.isEmpty())
        co_return false;
    const auto result = co_await run(tool, NetworkManagerCli::switchConnectionArguments(name, enabled));
    co_return result && result->exitCode == 0;
}

} // namespace Shell
