/*
 * Exercises how one instance hands its claim to another, how switches are parsed, and how a parsed
 * request reaches a running instance over D-Bus. Both sides of each conversation live in this
 * process, on separately named connections to a private bus. The parsing tests need no bus: they
 * feed argument lists, written out or read from the desktop entry, to
 * CommandLineActions::requested. The last test plays the running instance by claiming first and
 * then registering an ActionsService backed by lambdas, and checks the exit codes and output of
 * CommandLineActions::run.
 */
#include "app/CommandLineActions.h"
#include "app/SingleInstance.h"
#include "platform/actions/ActionsService.h"

#include "support/TestEnvironment.h"

#include <QFile>
#include <QSignalSpy>

#include <qcoro/qcorotask.h>

#include <gtest/gtest.h>

namespace {

// Each side of a conversation needs its own connection to the private session bus.
QDBusConnection connection(const QString &name)
{
    // Qt keeps connections by name: a name already in use returns the existing connection, a new
    // one opens another. The tests rely on both.
    return QDBusConnection::connectToBus(TestEnvironment::fixtureValue(QStringLiteral("session-bus"), QStringLiteral("address")),
                                         name);
}

TEST(SingleInstanceTest, SecondLaunchActivatesTheFirstUntilItHandsTheNameOver)
{
    SingleInstance first(connection(QStringLiteral("first")));
    SingleInstance second(connection(QStringLiteral("second")));
    // The order matters: whoever claims first holds the name, so the second claim fails until
    // first.release() below.
    ASSERT_TRUE(first.claim());
    EXPECT_FALSE(second.claim());

    QSignalSpy activated(&first, &SingleInstance::activationRequested);
    EXPECT_TRUE(second.activateRunningInstance());
    // The signal may already have arrived during the call above, and wait() only notices later
    // emissions. So the count is checked first, and waiting up to 2000 ms is the fallback.
    EXPECT_TRUE(activated.size() == 1 || activated.wait(2000));

    first.release();
    EXPECT_TRUE(second.claim());
    second.release();
}

TEST(CommandLineActionsTest, SwitchesNameTheActions)
{
    using CommandLineActions::Action;
    // The program name goes in front, as in a real argument list, so request({}) still passes one
    // entry.
    const auto request = [](QStringList arguments) {
        arguments.prepend(QStringLiteral("quorvanta"));
        return CommandLineActions::requested(arguments);
    };
    EXPECT_EQ(request({QStringLiteral("--ring-phone")})->action, Action::ringPhone);
    EXPECT_EQ(request({QStringLiteral("--push-clipboard")})->action, Action::pushClipboard);
    // A switch that names no action, like --mirror, does not hide one that does.
    EXPECT_EQ(request({QStringLiteral("--phone-battery"), QStringLiteral("--mirror")})->action, Action::phoneBattery);
    // The body holds a space, Korean text and a percent sign, and must come through unchanged as a
    // single argument.
    const auto sms = request({QStringLiteral("--send-sms"), QStringLiteral("010-1234-5678"), QStringLiteral("--body"),
                              QStringLiteral("곧 도착 100%")});
    ASSERT_TRUE(sms);
    EXPECT_EQ(sms->action, Action::sendSms);
    EXPECT_EQ(sms->recipient, QStringLiteral("010-1234-5678"));
    EXPECT_EQ(sms->body, QStringLiteral("곧 도착 100%"));
    EXPECT_FALSE(request({QStringLiteral("--mirror")}));
    EXPECT_FALSE(request({}));
}

TEST(CommandLineActionsTest, DesktopEntryOffersTheThreeShortcutsAsSwitches)
{
    QFile entry(TestEnvironment::sourceDir() + QStringLiteral("/Resources/dev.bremmarod.quorvanta.desktop"));
    ASSERT_TRUE(entry.open(QIODevice::ReadOnly));
    QMap<QString, QString> execByGroup;
    QString group;
    // Exec lines belong to the last group header seen, so the current header is carried from line
    // to line. Keys keep their brackets, and mid(5) drops the five characters of "Exec=".
    for (const QString &line : QString::fromUtf8(entry.readAll()).split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1Char('[')))
            group = line;
        else if (line.startsWith(QStringLiteral("Exec=")))
            execByGroup.insert(group, line.mid(5));
    }
    using CommandLineActions::Action;
    const QMap<QString, Action> expected = {
        {QStringLiteral("[Desktop Action RingPhone]"), Action::ringPhone},
        {QStringLiteral("[Desktop Action PushClipboard]"), Action::pushClipboard},
        {QStringLiteral("[Desktop Action PhoneBattery]"), Action::phoneBattery},
    };
    // Four groups carry an Exec line: the three shortcuts and one more.
    EXPECT_EQ(execByGroup.size(), 4);
    for (auto it = expected.begin(); it != expected.end(); ++it) {
        // Splitting at spaces leaves the program name first, as requested() gets it elsewhere. It
        // does not interpret quotes, so these Exec lines must stay free of quoted arguments.
        const auto request = CommandLineActions::requested(execByGroup.value(it.key()).split(QLatin1Char(' ')));
        ASSERT_TRUE(request) << qPrintable(it.key());
        EXPECT_EQ(request->action, it.value());
    }
}

TEST(CommandLineActionsTest, SwitchesCallTheRunningInstanceOrAnswerWithoutOne)
{
    QStringList performed;
    ShortcutActions actions;
    actions.ringPhone = [&]() -> QCoro::Task<> {
        performed.append(QStringLiteral("ring"));
        co_return;
    };
    actions.sendSms = [&](QString recipient, QString body) -> QCoro::Task<bool> {
        performed.append(recipient + QLatin1Char(' ') + body);
        co_return true;
    };
    actions.phoneBattery = []() -> QCoro::Task<PhoneBatteryAnswer> { co_return PhoneBatteryAnswer{80, QStringLiteral("80")}; };
    PushClipboardAnswer pushAnswer;
    // Captured by reference, so the loop at the end can change the answer after the service is
    // registered.
    actions.pushClipboard = [&]() -> QCoro::Task<PushClipboardAnswer> { co_return pushAnswer; };

    const QDBusConnection client = connection(QStringLiteral("command line"));
    const CommandLineActions::Request sms{CommandLineActions::Action::sendSms, QStringLiteral("010"), QStringLiteral("hi")};
    const CommandLineActions::Request push{CommandLineActions::Action::pushClipboard, {}, {}};
    // Nothing has claimed the name yet, so the request fails with exit code 1.
    EXPECT_EQ(QCoro::waitFor(CommandLineActions::run(sms, client)), 1);
    // Without a running instance nothing can go, and the command says so.
    testing::internal::CaptureStderr();
    EXPECT_EQ(QCoro::waitFor(CommandLineActions::run(push, client)), 1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "휴대폰이 연결되어 있지 않아요.\n");

    SingleInstance running(connection(QStringLiteral("running app")));
    ASSERT_TRUE(running.claim());
    ActionsService service(actions);
    // The same connection name as in the claim above yields the same connection, so the actions
    // are served by the one that holds the claim. The client keeps its own.
    ASSERT_TRUE(service.registerOn(connection(QStringLiteral("running app"))));

    EXPECT_EQ(QCoro::waitFor(CommandLineActions::run(sms, client)), 0);
    EXPECT_EQ(QCoro::waitFor(CommandLineActions::run({CommandLineActions::Action::ringPhone, {}, {}}, client)), 0);
    // Shows that the callbacks really ran, in call order, with recipient and body intact: "010"
    // and "hi" are joined as "010 hi".
    EXPECT_EQ(performed, (QStringList{QStringLiteral("010 hi"), QStringLiteral("ring")}));

    // The clipboard: a push the running instance did not make fails the command with its reason.
    const struct
    {
        PushClipboardAnswer answer;
        int exitCode;
        std::string printed;
        std::string complained;
    } pushes[] = {
        {{true, QStringLiteral("클립보드를 폰으로 보냈어요")}, 0, "클립보드를 폰으로 보냈어요\n", ""},
        {{false, QStringLiteral("비밀번호나 인증번호는 폰으로 보내지 않아요")}, 1, "", "비밀번호나 인증번호는 폰으로 보내지 않아요\n"},
    };
    // Both streams are captured, so a success must leave stderr empty and a refusal must leave
    // stdout empty. Each capture has to be collected before the next round starts a new one.
    for (const auto &expected : pushes) {
        pushAnswer = expected.answer;
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        EXPECT_EQ(QCoro::waitFor(CommandLineActions::run(push, client)), expected.exitCode);
        EXPECT_EQ(testing::internal::GetCapturedStdout(), expected.printed);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), expected.complained);
    }
    running.release();
}

} // namespace
