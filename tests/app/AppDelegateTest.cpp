/*
 * Runs the real AppDelegate with fake neighbours and checks launch, stored settings, notification
 * replies and the shortcut actions. The fixture hands the fakes to the delegate through
 * AppDelegate::Parts, and they write their calls to one log whose order the tests compare.
 * applicationDidFinishLaunching publishes the delegate as AppDelegate::shared(), through which the
 * static intents reach the fake bridge. Destroying the delegate clears that pointer, which the
 * last test relies on.
 */
#include "AppFakes.h"

#include "adb/ADBManager.h"
#include "app/AppDelegate.h"
#include "app/PhoneBatteryIntent.h"
#include "app/PushClipboardIntent.h"
#include "app/RingPhoneIntent.h"
#include "app/SendSMSIntent.h"
#include "platform/UserDefaults.h"
#include "platform/crash/CrashClient.h"
#include "platform/crash/CrashReporting.h"
#include "platform/notifier/SystemNotifier.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

class AppDelegateTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        UserDefaults::standard().set(QString::fromLatin1(CrashReporting::dsnKey), QString());
        // The delegate's parts take ownership of both fakes below; these raw pointers only let a
        // test steer and inspect them, and dangle once the delegate is reset.
        bridge = new FakeBridge(log);
        importer = new FakePhotoImporter(log);
        AppDelegate::Parts parts;
        parts.makePhoneFinder = [](const DeviceManager &) { return std::make_unique<FakePhones>(); };
        parts.bridge.reset(bridge);
        parts.scheduleStore = std::make_unique<FakeScheduleStore>(log);
        // A factory rather than a finished object, because the service is made at launch: the
        // count is 0 after construction and 1 after applicationDidFinishLaunching.
        parts.makeClipboardSync = [this](PhoneBridge &) {
            ++clipboardSyncsMade;
            return std::make_unique<FakeClipboardSync>(log);
        };
        parts.photoImporter.reset(importer);
        parts.reconnector = std::make_unique<FakeReconnector>(log);
        delegate = std::make_unique<AppDelegate>(std::move(parts), notifier);
    }

    // log and notifier are declared before delegate, so they are destroyed after it. The fakes
    // hold a reference to log and the delegate was given notifier, so moving delegate up would
    // leave both dangling during teardown.
    CallLog log;
    // Naming a connection doesn't open one, so this notifier works without a session bus.
    SystemNotifier notifier{QDBusConnection(QStringLiteral("no bus"))};
    FakeBridge *bridge = nullptr;
    FakePhotoImporter *importer = nullptr;
    int clipboardSyncsMade = 0;
    std::unique_ptr<AppDelegate> delegate;
};

TEST_F(AppDelegateTest, LaunchSequenceWiresTheModelsAndStartsTheLoop)
{
    // Construction alone loads the schedule and touches nothing else that logs.
    EXPECT_EQ(log, CallLog{QStringLiteral("schedule.load")});
    EXPECT_EQ(clipboardSyncsMade, 0);

    delegate->applicationDidFinishLaunching();
    EXPECT_EQ(AppDelegate::shared(), delegate.get());
    EXPECT_TRUE(CrashClient::shared().isStarted());
    EXPECT_EQ(CrashClient::shared().scope().tags().value(QStringLiteral("connection")), QStringLiteral("disconnected"));
    EXPECT_EQ(bridge->notifier, &notifier);
    EXPECT_EQ(importer->notifier, &notifier);
    // Only the first six entries are compared, so what the running loop logs later can't break the
    // test. FakePhones serves no serial, hence the first pass reports the device gone and stops
    // both services.
    EXPECT_EQ(log.mid(0, 6), (CallLog{QStringLiteral("schedule.load"), QStringLiteral("schedule.setBridge"),
                                      QStringLiteral("schedule.start"), QStringLiteral("bridge.deviceGone"),
                                      QStringLiteral("sync.stop"), QStringLiteral("photo.stop")}));
    EXPECT_EQ(clipboardSyncsMade, 1);
    EXPECT_TRUE(delegate->coordinator().isRunning());
    EXPECT_TRUE(ADBManager::shared().serverStarted());
    EXPECT_TRUE(delegate->deviceManager()->isPolling());

    delegate.reset();
    EXPECT_EQ(AppDelegate::shared(), nullptr);
}

TEST_F(AppDelegateTest, RegisteredDefaultsAnswerUntilTheUserStoresAValue)
{
    UserDefaults &defaults = UserDefaults::standard();
    // The standard defaults outlive a single test, so each key is put into a known state first:
    // one without a stored value, one stored as false.
    defaults.remove(QStringLiteral("clipboardSync"));
    defaults.set(QStringLiteral("photoAutoImport"), false);
    delegate->applicationDidFinishLaunching();
    EXPECT_TRUE(defaults.boolValue(QStringLiteral("clipboardSync")));
    EXPECT_FALSE(defaults.boolValue(QStringLiteral("photoAutoImport")));
    // The true read above came from the registered default; reading it must not store it.
    EXPECT_FALSE(defaults.hasStoredValue(QStringLiteral("clipboardSync")));
    defaults.remove(QStringLiteral("photoAutoImport"));
    EXPECT_TRUE(defaults.boolValue(QStringLiteral("photoAutoImport")));
}

TEST_F(AppDelegateTest, NotificationRepliesGoToThePhoneWhileTheDelegateLives)
{
    delegate->applicationDidFinishLaunching();
    // The reply reaches the bridge before sendReply returns, so the check after the delegate
    // is gone needs no wait either.
    notifier.sendReply(QStringLiteral("chat-1"), QStringLiteral("곧 갈게"));
    EXPECT_TRUE(log.contains(QStringLiteral("bridge.reply chat-1 곧 갈게")));

    delegate.reset();
    // Cleared after the reset, so entries written during teardown don't count as a delivered
    // reply.
    log.clear();
    notifier.sendReply(QStringLiteral("chat-1"), QStringLiteral("늦은 답장"));
    EXPECT_TRUE(log.isEmpty());
}

TEST_F(AppDelegateTest, ShortcutActionsWorkThroughTheRunningDelegate)
{
    delegate->applicationDidFinishLaunching();
    // Drops the launch entries, leaving just what the actions cause.
    log.clear();
    QCoro::waitFor(RingPhoneIntent::perform());
    const PushClipboardAnswer pushed = QCoro::waitFor(PushClipboardIntent::perform());
    EXPECT_TRUE(pushed.sent);
    EXPECT_EQ(pushed.message, QStringLiteral("클립보드를 폰으로 보냈어요"));
    // What kept it from going is said in the answer.
    bridge->pushOutcome = ClipboardPush::Outcome::secret;
    const PushClipboardAnswer refused = QCoro::waitFor(PushClipboardIntent::perform());
    EXPECT_FALSE(refused.sent);
    EXPECT_EQ(refused.message, QStringLiteral("비밀번호나 인증번호는 폰으로 보내지 않아요"));
    bridge->smsConfirmed = true;
    // The result is the bridge's confirmation, passed on: true here, false once smsConfirmed is
    // switched off.
    EXPECT_TRUE(QCoro::waitFor(SendSMSIntent::perform(QStringLiteral("010-1234-5678"), QStringLiteral("도착"))));
    bridge->smsConfirmed = false;
    EXPECT_FALSE(QCoro::waitFor(SendSMSIntent::perform(QStringLiteral("010"), QString())));
    // The filter leaves out entries of other fakes, which the running loop may add. Both pushes
    // appear, so the refusal came from the bridge's outcome and not from skipping the call. The
    // last entry ends in a space because its body is empty.
    EXPECT_EQ(log.filter(QStringLiteral("bridge.")),
              (CallLog{QStringLiteral("bridge.ringPhone"), QStringLiteral("bridge.pushMacClipboard"),
                       QStringLiteral("bridge.pushMacClipboard"), QStringLiteral("bridge.sendSms 010-1234-5678 도착"),
                       QStringLiteral("bridge.sendSms 010 ")}));

    struct Case
    {
        std::optional<int> level;
        int value;
        QString dialog;
    };
    // A level of 0 is a real reading, while -1 and no level both mean no phone. All three answer
    // with value 0, so only the dialog tells them apart. The fake's connected flag stays false
    // throughout, so the level alone decides.
    const Case cases[] = {
        {0, 0, QStringLiteral("휴대폰 배터리는 0%예요.")},
        {57, 57, QStringLiteral("휴대폰 배터리는 57%예요.")},
        {100, 100, QStringLiteral("휴대폰 배터리는 100%예요.")},
        {-1, 0, QStringLiteral("휴대폰이 연결되어 있지 않아요.")},
        {std::nullopt, 0, QStringLiteral("휴대폰이 연결되어 있지 않아요.")},
    };
    for (const Case &entry : cases) {
        bridge->level = entry.level;
        const PhoneBatteryAnswer answer = QCoro::waitFor(PhoneBatteryIntent::perform());
        EXPECT_EQ(answer.value, entry.value);
        EXPECT_EQ(answer.dialog, entry.dialog);
    }
}

// A plain TEST, because the fixture's SetUp would create a delegate.
TEST(ShortcutActionsWithoutDelegate, AnswerAsIfNoPhoneWereThere)
{
    // Fails at once if a delegate from an earlier test is still alive, since the answers below
    // would then come from it.
    ASSERT_EQ(AppDelegate::shared(), nullptr);
    QCoro::waitFor(RingPhoneIntent::perform());
    const PushClipboardAnswer pushed = QCoro::waitFor(PushClipboardIntent::perform());
    EXPECT_FALSE(pushed.sent);
    EXPECT_EQ(pushed.message, QStringLiteral("휴대폰이 연결되어 있지 않아요."));
    EXPECT_FALSE(QCoro::waitFor(SendSMSIntent::perform(QStringLiteral("010"), QStringLiteral("x"))));
    const PhoneBatteryAnswer answer = QCoro::waitFor(PhoneBatteryIntent::perform());
    EXPECT_EQ(answer.value, 0);
    EXPECT_EQ(answer.dialog, QStringLiteral("휴대폰이 연결되어 있지 않아요."));
}

} // namespace
