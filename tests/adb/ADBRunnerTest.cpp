/*
 * Checks how adb is run as a child process: arguments, output, exit codes, launch errors,
 * deadlines, logging and server restarts, along with the lookup of bundled files and the quoting
 * for the phone's shell. Runs go through ADBManager to the simulator's adb or to a small shell
 * script put in its place. The script is selected through an environment variable of the whole
 * process, so it must outlive the runs that use it and be cleared before the next test. The
 * PhoneSimulatorTest cases check the simulator itself, because other tests build on its answers.
 */
#include "adb/ADBManager.h"
#include "adb/BundledTool.h"
#include "adb/PhoneShell.h"

#include "PhoneSimulator.h"
#include "Printers.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using Transport = PhoneSimulator::Transport;

// Runs a command on the shared manager and waits for it. A non-zero exit is an ordinary result
// here. If adb could not be run at all, the test is marked as failed but goes on with a default
// ProcessResult, so the checks after it may fail as well.
ProcessResult runAdb(const QStringList &arguments)
{
    auto result = QCoro::waitFor(ADBManager::shared().run(arguments));
    EXPECT_TRUE(result.has_value()) << qPrintable(result ? QString() : result.error().description());
    return result.value_or(ProcessResult{});
}

// A resource folder whose platform-tools/adb is the given shell script.
class ScriptedTool
{
public:
    explicit ScriptedTool(const QByteArray &script, bool executable = true)
    {
        QDir(m_folder.path()).mkpath(QStringLiteral("platform-tools"));
        QFile file(m_folder.filePath(QStringLiteral("platform-tools/adb")));
        file.open(QIODevice::WriteOnly);
        file.write("#!/bin/sh\n" + script);
        // Must be closed before the first run: buffered text might not be on disk yet, and Linux
        // refuses to execute a file that is open for writing.
        file.close();
        // Without the execute bit the tool is still found but cannot be started, which keeps the
        // launch error apart from the missing-file error.
        if (executable)
            file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
        qputenv("QUORVANTA_RESOURCES", m_folder.path().toUtf8());
    }
    // Runs before m_folder is destroyed, so the variable is gone by the time the folder it names
    // is deleted.
    ~ScriptedTool() { qunsetenv("QUORVANTA_RESOURCES"); }

private:
    QTemporaryDir m_folder;
};

TEST(ADBRunnerTest, PassesArgumentsUnchangedAndForcesThePrivateServerPort)
{
    PhoneSimulator simulator;
    // A port set from outside must lose: the child still has to see 5039, so it never talks to an
    // adb server the user runs on another port.
    qputenv("ANDROID_ADB_SERVER_PORT", "1234");
    // The empty argument must arrive as an argument of its own, and the one with a blank must not
    // be split.
    runAdb({QStringLiteral("version"), QString(), QStringLiteral("two words")});
    // Cleared before the first ASSERT, which returns from the test on failure and would leave the
    // variable set for later tests.
    qunsetenv("ANDROID_ADB_SERVER_PORT");

    const auto invocations = simulator.invocations();
    ASSERT_EQ(invocations.size(), 1);
    EXPECT_EQ(invocations[0].argv, QStringList({QStringLiteral("version"), QString(), QStringLiteral("two words")}));
    EXPECT_EQ(invocations[0].port, QStringLiteral("5039"));
    EXPECT_EQ(ADBManager::adbEnvironment().value(QStringLiteral("HOME")), qEnvironmentVariable("HOME"));
}

TEST(ADBRunnerTest, NonZeroExitIsAResultNotAnError)
{
    PhoneSimulator simulator;
    simulator.setFault(QStringLiteral("version"), 1, QString(), QStringLiteral("adb: broken\n"));
    const ProcessResult result = runAdb({QStringLiteral("version")});
    EXPECT_EQ(result, (ProcessResult{1, QString(), QStringLiteral("adb: broken\n")}));
}

TEST(ADBRunnerTest, DrainsBothPipesAndRepairsInvalidUtf8)
{
    // Writes 1 MiB to stderr before anything to stdout. That is more than a pipe holds by default,
    // so a runner reading stdout to its end first would wait forever on a child stuck in its
    // write. The octal \377 is the byte 0xFF, which cannot occur in UTF-8 and so must turn into
    // U+FFFD.
    ScriptedTool tool("head -c 1048576 /dev/zero | tr '\\0' x >&2\nprintf 'ok\\377'\nexit 3\n");
    const ProcessResult result = runAdb({QStringLiteral("anything")});
    EXPECT_EQ(result.exitCode, 3);
    EXPECT_EQ(result.stderrText.size(), 1048576);
    EXPECT_EQ(result.stdoutText, QStringLiteral("ok") + QChar(0xFFFD));
}

TEST(ADBRunnerTest, MissingToolAndUnstartableToolAreTypedErrors)
{
    {
        // An empty resource folder: the lookup fails, so the error names the missing bundled file
        // and no process is started.
        QTemporaryDir emptyResources;
        qputenv("QUORVANTA_RESOURCES", emptyResources.path().toUtf8());
        const auto result = QCoro::waitFor(ADBManager::shared().run({QStringLiteral("version")}));
        qunsetenv("QUORVANTA_RESOURCES");
        ASSERT_FALSE(result.has_value());
        EXPECT_EQ(result.error().kind(), ADBError::Kind::ToolUnavailable);
        EXPECT_EQ(result.error().description(),
                  QStringLiteral("adb를 사용할 수 없습니다: 번들 리소스를 찾을 수 없습니다: platform-tools/adb. "
                                 "앱이 손상되었을 수 있으니 재설치하세요."));
    }
    {
        ScriptedTool notExecutable("exit 0\n", false);
        const auto result = QCoro::waitFor(ADBManager::shared().run({QStringLiteral("version")}));
        ASSERT_FALSE(result.has_value());
        EXPECT_EQ(result.error().kind(), ADBError::Kind::LaunchFailed);
        // Compares the beginning alone, since the rest of the message is the reason given for the
        // failed start.
        EXPECT_TRUE(result.error().description().startsWith(QStringLiteral("adb 실행에 실패했습니다: ")));
    }
}

TEST(ADBRunnerTest, ErrorDescriptionsCarryTheirKoreanMessages)
{
    // Error text is trimmed, and blank text is replaced by 알 수 없는 오류. Exit codes appear as they
    // are, negative ones too. An operationFailed message stands alone without a prefix, and
    // timedOut takes its limit in seconds.
    const struct {
        ADBError error;
        QString description;
    } cases[] = {
        {ADBError::nonZeroExit(1, QStringLiteral("  \n")), QStringLiteral("adb 오류(코드 1): 알 수 없는 오류")},
        {ADBError::nonZeroExit(255, QStringLiteral("error: closed\n")), QStringLiteral("adb 오류(코드 255): error: closed")},
        {ADBError::nonZeroExit(-2, QString()), QStringLiteral("adb 오류(코드 -2): 알 수 없는 오류")},
        {ADBError::operationFailed(QStringLiteral("화면 캡처 실패")), QStringLiteral("화면 캡처 실패")},
        {ADBError::timedOut(QStringLiteral("-s R58M shell getprop"), 10),
         QStringLiteral("adb 응답 시간 초과(10초): -s R58M shell getprop")},
    };
    for (const auto &entry : cases)
        EXPECT_EQ(entry.error.description(), entry.description);
}

TEST(ADBRunnerTest, KillsAChildStillRunningAtItsDeadline)
{
    QTemporaryDir scratch;
    const QString pidFile = scratch.filePath(QStringLiteral("pid"));
    // The shell writes its process id to the file named by the first argument. exec then turns
    // that same process into sleep, so the id in the file belongs to the process that must be
    // killed; without exec, sleep would run under another id.
    ScriptedTool tool("echo $$ > \"$1\"\nexec sleep 30\n");
    ADBManager adb;
    QElapsedTimer elapsed;
    elapsed.start();
    // {1} marks the argument at index 1 as secret, and the last argument replaces the deadline
    // that would be chosen from the command.
    const auto result =
        QCoro::waitFor(adb.run({pidFile, QStringLiteral("secret")}, {1}, std::chrono::milliseconds(300)));
    // Far below the 30 seconds of the sleep, so the deadline ended the run, with room left for a
    // slow machine.
    EXPECT_LT(elapsed.elapsed(), 5000);
    ASSERT_FALSE(result.has_value());
    EXPECT_EQ(result.error().kind(), ADBError::Kind::TimedOut);
    // 300 ms is shown as 1 second, not as 0, and the secret argument appears as *** here just as
    // in the log.
    EXPECT_EQ(result.error().description(), QStringLiteral("adb 응답 시간 초과(1초): ") + pidFile + QStringLiteral(" ***"));

    QFile pid(pidFile);
    ASSERT_TRUE(pid.open(QIODevice::ReadOnly));
    const QString process = QStringLiteral("/proc/") + QString::fromLatin1(pid.readAll().trimmed());
    // A killed child keeps its /proc entry until its parent collects it, so this also requires
    // that run() has reaped the child before returning.
    EXPECT_FALSE(QFileInfo::exists(process)) << "the child was left running";
}

TEST(ADBRunnerTest, DeadlinesFitTheCommandsJob)
{
    ADBManager adb;
    // The command word decides, and it has to be looked for behind -s and the serial. In the third
    // row the serial itself is "push", yet the command is a shell call and must keep the quick
    // deadline.
    const struct {
        QStringList arguments;
        std::chrono::milliseconds deadline;
    } cases[] = {
        {{QStringLiteral("devices"), QStringLiteral("-l")}, ADBManager::quickDeadline},
        {{QStringLiteral("-s"), QStringLiteral("R58M"), QStringLiteral("shell"), QStringLiteral("getprop")},
         ADBManager::quickDeadline},
        {{QStringLiteral("-s"), QStringLiteral("push"), QStringLiteral("shell"), QStringLiteral("ls")},
         ADBManager::quickDeadline},
        {{QStringLiteral("-s"), QStringLiteral("R58M"), QStringLiteral("push"), QStringLiteral("a"), QStringLiteral("b")},
         ADBManager::transferDeadline},
        {{QStringLiteral("-s"), QStringLiteral("R58M"), QStringLiteral("install"), QStringLiteral("-r"),
          QStringLiteral("a.apk")},
         ADBManager::transferDeadline},
        {{QStringLiteral("start-server")}, ADBManager::serverDeadline},
        {{QStringLiteral("connect"), QStringLiteral("192.168.1.5:5555")}, ADBManager::serverDeadline},
    };
    for (const auto &entry : cases)
        EXPECT_EQ(adb.deadlineFor(entry.arguments).count(), entry.deadline.count()) << qPrintable(entry.arguments.join(' '));
}

TEST(ADBRunnerTest, BundledToolFindsFilesAndFoldersOnEveryCall)
{
    PhoneSimulator simulator;
    EXPECT_EQ(BundledTool::url(QStringLiteral("platform-tools/adb")).value(), simulator.adbPath());
    EXPECT_TRUE(BundledTool::url(QStringLiteral("platform-tools/")).has_value());
    const auto missing = BundledTool::url(QStringLiteral("scrcpy-server"));
    ASSERT_FALSE(missing.has_value());
    EXPECT_EQ(missing.error().path(), QStringLiteral("scrcpy-server"));

    // Deleting the file after a successful lookup shows that the earlier answer is not remembered.
    QFile::remove(simulator.adbPath());
    EXPECT_FALSE(BundledTool::url(QStringLiteral("platform-tools/adb")).has_value());
}

// Collects Qt's log lines during its lifetime and then puts the previous handler back. Qt takes a
// plain function with no context pointer, so the lines sit in a static list. It is cleared on
// construction to keep out lines of an earlier capture, which also means that two captures must
// not overlap.
class LogCapture
{
public:
    LogCapture() { s_lines.clear(); m_previous = qInstallMessageHandler(&LogCapture::handle); }
    ~LogCapture() { qInstallMessageHandler(m_previous); }
    static QStringList lines() { return s_lines; }

private:
    static void handle(QtMsgType, const QMessageLogContext &, const QString &message) { s_lines.append(message); }
    static inline QStringList s_lines;
    QtMessageHandler m_previous;
};

TEST(ADBRunnerTest, SecretArgumentsNeverReachTheLog)
{
    PhoneSimulator simulator;
    LogCapture capture;
    // {2} is the index of the pairing code within the arguments, counted from 0.
    QCoro::waitFor(ADBManager::shared().run(
        {QStringLiteral("pair"), QStringLiteral("192.168.1.5:37000"), QStringLiteral("482913")}, {2}));
    EXPECT_TRUE(capture.lines().contains(QStringLiteral("run: adb pair 192.168.1.5:37000 ***")))
        << qPrintable(capture.lines().join('\n'));
    EXPECT_FALSE(capture.lines().join('\n').contains(QStringLiteral("482913")));
    // Masking touches the log alone; the child still receives the real code. value() yields an
    // empty default if nothing was recorded, so a failure shows up as a mismatch instead of an
    // access out of range.
    EXPECT_EQ(simulator.invocations().value(0).argv.value(2), QStringLiteral("482913"));
}

TEST(ADBRunnerTest, OverlappingServerRestartsRunOnce)
{
    PhoneSimulator simulator;
    ADBManager &adb = ADBManager::shared();
    // A QCoro task starts running when it is called, so the second call meets the first one still
    // in progress. The third comes after both are done. Together they must cause one kill-server
    // followed by one start-server.
    auto first = adb.ensureServer();
    auto second = adb.ensureServer();
    QCoro::waitFor(first);
    QCoro::waitFor(second);
    QCoro::waitFor(adb.ensureServer());

    const auto invocations = simulator.invocations();
    ASSERT_EQ(invocations.size(), 2);
    EXPECT_EQ(invocations[0].argv, QStringList{QStringLiteral("kill-server")});
    EXPECT_EQ(invocations[1].argv, QStringList{QStringLiteral("start-server")});
    EXPECT_TRUE(adb.serverStarted());
    EXPECT_TRUE(simulator.serverRunning());
}

TEST(PhoneShellTest, QuotedWordsReachThePhoneShellLiterally)
{
    PhoneSimulator simulator;
    simulator.setTransports({Transport{QStringLiteral("R58M"), QStringLiteral("device"), QStringLiteral("phone"), {}}});
    // Unquoted, "*" would expand to file names, the semicolon would start another command and
    // repeated blanks would shrink to one when the phone's shell parses the joined line.
    const QStringList words = {
        QStringLiteral("plain"), QStringLiteral("two  blanks"), QStringLiteral(" leading"), QStringLiteral("it's"),
        QStringLiteral("\"double\""), QStringLiteral("$HOME"), QStringLiteral("`id`"), QStringLiteral("back\\slash"),
        QStringLiteral("semi;colon && echo x"), QStringLiteral("*"), QString(), QStringLiteral("한글 이름.jpg"),
    };
    for (const QString &word : words) {
        // printf with %s adds no newline, so stdout must equal the word exactly, with nothing to
        // trim away.
        const ProcessResult result = runAdb({QStringLiteral("-s"), QStringLiteral("R58M"), QStringLiteral("shell"),
                                             QStringLiteral("printf"), QStringLiteral("%s"), PhoneShell::quote(word)});
        EXPECT_EQ(result.stdoutText, word);
        EXPECT_EQ(result.exitCode, 0);
    }
}

TEST(PhoneSimulatorTest, KeepsForwardsAndReversesPerPhone)
{
    PhoneSimulator simulator;
    simulator.setTransports({Transport{QStringLiteral("R58M"), QStringLiteral("device"), QString(), {}}});
    const QString serial = QStringLiteral("R58M");
    simulator.setForwardPort(QStringLiteral("tcp:38099"), 41000);
    EXPECT_EQ(runAdb({QStringLiteral("-s"), serial, QStringLiteral("forward"), QStringLiteral("tcp:0"),
                      QStringLiteral("tcp:38099")}).stdoutText,
              QStringLiteral("41000\n"));
    EXPECT_EQ(runAdb({QStringLiteral("-s"), serial, QStringLiteral("reverse"), QStringLiteral("localabstract:scrcpy_1"),
                      QStringLiteral("tcp:27183")}).exitCode,
              0);
    ASSERT_EQ(simulator.reverses().size(), 1);
    EXPECT_EQ(simulator.forwards().size(), 1);

    const QStringList remove = {QStringLiteral("-s"), serial, QStringLiteral("reverse"), QStringLiteral("--remove"),
                                QStringLiteral("localabstract:scrcpy_1")};
    EXPECT_EQ(runAdb(remove).exitCode, 0);
    EXPECT_TRUE(simulator.reverses().isEmpty());
    // The same removal a second time must fail, which shows that the first one really took the
    // listener away.
    const ProcessResult again = runAdb(remove);
    EXPECT_EQ(again.exitCode, 1);
    EXPECT_EQ(again.stderrText, QStringLiteral("adb: error: listener 'localabstract:scrcpy_1' not found\n"));
}

TEST(PhoneSimulatorTest, ConnectAnswersAsAdbDoes)
{
    PhoneSimulator simulator;
    simulator.setTransports({});
    simulator.setReachable(QStringLiteral("192.168.1.5:5555"), QStringLiteral("galaxy"));

    const ProcessResult refused = runAdb({QStringLiteral("connect"), QStringLiteral("192.168.1.9:5555")});
    // adb reports a refused connection with exit code 0, so the text is the one sign of failure
    // and a caller cannot go by the code.
    EXPECT_EQ(refused.exitCode, 0);
    EXPECT_EQ(refused.stdoutText, QStringLiteral("failed to connect to '192.168.1.9:5555': Connection refused\n"));
    EXPECT_EQ(runAdb({QStringLiteral("connect"), QStringLiteral("192.168.1.5:5555")}).stdoutText,
              QStringLiteral("connected to 192.168.1.5:5555\n"));
    EXPECT_EQ(runAdb({QStringLiteral("connect"), QStringLiteral("192.168.1.5:5555")}).stdoutText,
              QStringLiteral("already connected to 192.168.1.5:5555\n"));
    // Connecting twice to the same address must leave one device in the list, not two.
    EXPECT_EQ(ADBManager::parseDevices(runAdb({QStringLiteral("devices"), QStringLiteral("-l")}).stdoutText).size(), 1);

    const ProcessResult unknown = runAdb({QStringLiteral("-s"), QStringLiteral("NOPE"), QStringLiteral("shell"),
                                          QStringLiteral("ls")});
    EXPECT_EQ(unknown, (ProcessResult{1, QString(), QStringLiteral("error: device 'NOPE' not found\n")}));
}

TEST(PhoneSimulatorTest, HandsServerLaunchLinesToTheScrcpyServerStandIn)
{
    // A copy of the simulator with its own scrcpy_server.py beside it.
    QTemporaryDir copy;
    const QString simulatorSource = qEnvironmentVariable("QUORVANTA_SOURCE_DIR") + QStringLiteral("/tests/phonesim");
    ASSERT_TRUE(QFile::copy(simulatorSource + QStringLiteral("/adb"), copy.filePath(QStringLiteral("adb"))));
    ASSERT_TRUE(QFile::link(simulatorSource + QStringLiteral("/phonebin"), copy.filePath(QStringLiteral("phonebin"))));
    QFile server(copy.filePath(QStringLiteral("scrcpy_server.py")));
    ASSERT_TRUE(server.open(QIODevice::WriteOnly));
    // Prints its arguments one per line and exits with 7, a code that shows the result came from
    // this script.
    server.write("import sys\nprint('\\n'.join(sys.argv[1:]))\nsys.exit(7)\n");
    server.close();

    PhoneSimulator simulator;
    simulator.setTransports({Transport{QStringLiteral("R58M"), QStringLiteral("device"), QString(), {}}});
    // Replaces the simulator's adb with a link to the copy. The link is followed when the server
    // script is looked up, so the one beside the copy is run.
    QFile::remove(simulator.adbPath());
    ASSERT_TRUE(QFile::link(copy.filePath(QStringLiteral("adb")), simulator.adbPath()));

    const QString launch = QStringLiteral("CLASSPATH=/data/local/tmp/scrcpy-server.jar app_process / "
                                          "com.genymobile.scrcpy.Server 4.0 scid=1a2b");
    const ProcessResult result = runAdb({QStringLiteral("-s"), QStringLiteral("R58M"), QStringLiteral("shell"), launch});
    EXPECT_EQ(result.exitCode, 7);
    // The script gets the serial, the state folder and the launch line as a single untouched
    // argument, blanks included. The last newline comes from print.
    EXPECT_EQ(result.stdoutText,
              QStringList({QStringLiteral("R58M"), simulator.stateDir(), launch}).join(QLatin1Char('\n')) + '\n');
}

} // namespace
