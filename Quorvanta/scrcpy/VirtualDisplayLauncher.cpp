/*
 * Finds the virtual display that a scrcpy session has created and starts an app there, all through
 * adb commands. The caller takes virtualDisplayIDs() before the session starts and gives that set
 * to waitForNewDisplay(), which polls until an id outside it turns up; launchApp() then uses that
 * id. The two parse functions work on plain text and need no phone. The coroutines take their
 * parameters by value, because a reference could dangle across a co_await.
 */
#include "scrcpy/VirtualDisplayLauncher.h"

#include "adb/ADBManager.h"
#include "platform/Log.h"
#include "scrcpy/PhoneValueGrammar.h"

#include <QDateTime>
#include <QStringList>
#include <qcoro/qcorotimer.h>

namespace VirtualDisplayLauncher {

namespace {

// Standard output of a command that ran and exited 0.
QCoro::Task<std::optional<QString>> succeededOutput(QStringList arguments)
{
    const auto result = co_await ADBManager::shared().run(std::move(arguments));
    // A command that could not run and one that exited with an error look the same to the callers:
    // no output.
    if (!result || result->exitCode != 0)
        co_return std::nullopt;
    co_return result->stdoutText;
}

// Reads the digits right after the first "displayId=": "displayId=12, x" gives 12. With no digits
// there, as in "displayId=-1", or a number too large for int, toInt() fails and there is no id.
std::optional<int> displayIdIn(const QString &piece)
{
    static const QString key = QStringLiteral("displayId=");
    const qsizetype at = piece.indexOf(key);
    if (at < 0)
        return std::nullopt;
    qsizetype end = at + key.size();
    while (end < piece.size() && piece.at(end).isDigit())
        ++end;
    bool ok = false;
    const int id = piece.mid(at + key.size(), end - at - key.size()).toInt(&ok);
    return ok ? std::optional<int>(id) : std::nullopt;
}

// Command lines are built outside the coroutines: g++ 12 rejects string literals in their braced lists.
QStringList shellArguments(const QString &serial, const QStringList &command)
{
    // adb joins the words after "shell" into one line for the phone's shell, so a value from
    // outside must pass its grammar check before it gets here.
    return QStringList{QStringLiteral("-s"), serial, QStringLiteral("shell")} + command;
}

QStringList listDisplaysArguments(const QString &serial)
{
    return shellArguments(serial, {QStringLiteral("dumpsys"), QStringLiteral("display")});
}

const QString launcherCategory = QStringLiteral("android.intent.category.LAUNCHER");

QStringList resolveArguments(const QString &serial, const QString &package)
{
    return shellArguments(serial, {QStringLiteral("cmd"), QStringLiteral("package"), QStringLiteral("resolve-activity"),
                                   QStringLiteral("--brief"), QStringLiteral("-c"), launcherCategory, package});
}

QStringList launchOnDisplayArguments(const QString &serial, int display, const QString &component)
{
    return shellArguments(serial, {QStringLiteral("am"), QStringLiteral("start"), QStringLiteral("--display"),
                                   QString::number(display), QStringLiteral("-a"),
                                   QStringLiteral("android.intent.action.MAIN"), QStringLiteral("-c"), launcherCategory,
                                   QStringLiteral("-n"), component});
}

// Needs no activity name, which makes it the fallback when none resolves. The final 1 is the
// number of events to send.
QStringList monkeyArguments(const QString &serial, const QString &package)
{
    return shellArguments(serial, {QStringLiteral("monkey"), QStringLiteral("-p"), package, QStringLiteral("-c"),
                                   launcherCategory, QStringLiteral("1")});
}

} // namespace

QSet<int> parseVirtualDisplays(const QString &dumpsysOutput)
{
    QSet<int> ids;
    // Cutting at the marker keeps a viewport's type, owner and id in one piece, so the id of one
    // viewport is not paired with the type of another.
    for (const QString &piece : dumpsysOutput.split(QStringLiteral("DisplayViewport{"))) {
        if (!piece.contains(QStringLiteral("type=VIRTUAL")) || !piece.contains(QStringLiteral("scrcpy")))
            continue;
        if (const auto id = displayIdIn(piece))
            ids.insert(*id);
    }
    return ids;
}

std::optional<QString> parseLauncherActivity(const QString &resolveOutput)
{
    QStringList lines = resolveOutput.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // Goes from the last line up, since the component follows the details that "--brief" prints
    // before it. The first line that has a slash and no space decides: if it is no component name
    // the result is none, and earlier lines are not tried.
    for (auto line = lines.crbegin(); line != lines.crend(); ++line) {
        QString trimmed = *line;
        // Cuts spaces and tabs only; any other character stays and counts in the checks below.
        while (!trimmed.isEmpty() && (trimmed.front() == QLatin1Char(' ') || trimmed.front() == QLatin1Char('\t')))
            trimmed.remove(0, 1);
        while (!trimmed.isEmpty() && (trimmed.back() == QLatin1Char(' ') || trimmed.back() == QLatin1Char('\t')))
            trimmed.chop(1);
        if (trimmed.contains(QLatin1Char('/')) && !trimmed.contains(QLatin1Char(' ')))
            return PhoneValueGrammar::isComponentName(trimmed) ? std::optional<QString>(trimmed) : std::nullopt;
    }
    return std::nullopt;
}

QCoro::Task<QSet<int>> virtualDisplayIDs(QString serial)
{
    const auto output = co_await succeededOutput(listDisplaysArguments(serial));
    // A failed command gives an empty set, which waitForNewDisplay() takes as "not there yet" and
    // polls again.
    co_return output ? parseVirtualDisplays(*output) : QSet<int>{};
}

QCoro::Task<std::optional<int>> waitForNewDisplay(QString serial, QSet<int> excluding, double timeoutSeconds,
                                                  std::function<bool()> keepWaiting)
{
    const QDateTime deadline = QDateTime::currentDateTimeUtc().addMSecs(qint64(timeoutSeconds * 1000));
    // The deadline and keepWaiting are checked between polls, so an adb call under way is finished
    // first. With a time-out of 0 no poll is made; with 1.0 and instant answers, polls come at
    // about 0, 350 and 700 ms.
    while (QDateTime::currentDateTimeUtc() < deadline && (!keepWaiting || keepWaiting())) {
        const QSet<int> found = (co_await virtualDisplayIDs(serial)).subtract(excluding);
        // QSet has no order, hence the search for the maximum: found {2, 5, 7} with 2 excluded
        // gives 7.
        if (!found.isEmpty())
            co_return *std::max_element(found.cbegin(), found.cend());
        co_await QCoro::sleepFor(pollInterval);
    }
    co_return std::nullopt;
}

QCoro::Task<std::optional<QString>> resolveLauncherActivity(QString serial, QString package)
{
    if (!PhoneValueGrammar::isPackageName(package))
        co_return std::nullopt;
    const auto output = co_await succeededOutput(resolveArguments(serial, package));
    co_return output ? parseLauncherActivity(*output) : std::nullopt;
}

QCoro::Task<> launchApp(QString serial, QString package, int display)
{
    // Checked here as well as in resolveLauncherActivity(), because the monkey command below takes
    // the package name directly when nothing resolves.
    if (!PhoneValueGrammar::isPackageName(package)) {
        qCWarning(Log::scrcpy(), "app launch refused: bad package name %s", qUtf8Printable(package));
        co_return;
    }
    const auto component = co_await resolveLauncherActivity(serial, package);
    if (component)
        co_await ADBManager::shared().run(launchOnDisplayArguments(serial, display, *component));
    else
        co_await ADBManager::shared().run(monkeyArguments(serial, package));
}

} // namespace VirtualDisplayLauncher
