/*
 * Runs single passes of a Coordinator against fakes and compares the calls that reach them. A test
 * sets the phone serial, the endpoint or the settings, then passAt moves the fake clock, clears
 * the shared log, runs one pass to its end and hands back what the fakes wrote. The last test uses
 * the coordinator's own loop instead, with real time and a count of passFinished signals.
 */
#include "AppFakes.h"

#include "app/Coordinator.h"
#include "platform/UserDefaults.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <qcoro/qcorotask.h>

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

class CoordinatorTest : public ::testing::Test
{
protected:
    // The clock lambda reads now at call time, so a later change of the member reaches the
    // coordinator. Both settings are registered as on, so a test that sets neither expects
    // clipboard and photo import to start.
    CoordinatorTest()
        : defaults(folder.filePath(QStringLiteral("defaults.json")))
        , coordinator(Coordinator::Services{phones, bridge, [this]() -> ClipboardSyncService & { return sync; },
                                            importer, reconnector, defaults},
                      timing(), [this] { return now; })
    {
        defaults.registerDefaults({{QStringLiteral("clipboardSync"), true}, {QStringLiteral("photoAutoImport"), true}});
    }

    static Coordinator::Timing timing()
    {
        Coordinator::Timing timing;
        timing.pause = 5ms;
        timing.reconnectLimit = 200ms;
        return timing;
    }

    // One pass at the given time on the fake clock; returns what it called.
    CallLog passAt(std::chrono::milliseconds time)
    {
        now = time;
        log.clear();
        QCoro::waitFor(coordinator.runPass());
        return log;
    }

    // The log is built before the fakes that write to it. The coordinator uses the fakes, so it is
    // built last and destroyed first.
    CallLog log;
    QTemporaryDir folder;
    FakePhones phones;
    FakeBridge bridge{log};
    FakeClipboardSync sync{log};
    FakePhotoImporter importer{log};
    FakeReconnector reconnector{log};
    UserDefaults defaults;
    std::chrono::milliseconds now{0};
    Coordinator coordinator;
};

TEST_F(CoordinatorTest, WithoutPhoneOrEndpointEveryPassStopsTheServicesAndRunsNoAdb)
{
    const CallLog expected = {QStringLiteral("bridge.deviceGone"), QStringLiteral("sync.stop"), QStringLiteral("photo.stop")};
    for (auto time : {0s, 4s, 8s, 12s, 16s})
        EXPECT_EQ(passAt(time), expected);
}

TEST_F(CoordinatorTest, ReconnectsAtOnceThenOnlyAfterMoreThanTenSeconds)
{
    reconnector.endpoint = WirelessEndpoint{QStringLiteral("192.168.0.12"), 40123};
    struct Case
    {
        std::chrono::milliseconds time;
        bool attempts;
    };
    // The wait counts from the last attempt, and exactly ten seconds is too soon. After the
    // attempt at 0 ms, 10000 is refused and 10001 tried; 20001 is again exactly 10000 later and
    // refused, while 22000 is 11999 later and tried.
    const Case cases[] = {{0ms, true}, {4000ms, false}, {8000ms, false}, {10000ms, false},
                          {10001ms, true}, {20001ms, false}, {22000ms, true}};
    for (const Case &pass : cases) {
        const CallLog calls = passAt(pass.time);
        EXPECT_EQ(calls.contains(QStringLiteral("adb connect 192.168.0.12:40123")), pass.attempts)
            << "pass at " << pass.time.count() << " ms";
    }
    EXPECT_EQ(reconnector.lastLimit, 200ms);
}

TEST_F(CoordinatorTest, HungConnectEndsAtTheLimitAndTheLoopGoesOn)
{
    reconnector.endpoint = WirelessEndpoint{QStringLiteral("10.0.0.2"), 5555};
    reconnector.duration = 60s;
    QElapsedTimer elapsed;
    elapsed.start();
    passAt(0s);
    // Measured in real time, not on the fake clock. The floor shows that the pass did wait for the
    // connect, with some slack below the 200 ms limit.
    EXPECT_LT(elapsed.elapsed(), 5000);
    EXPECT_GE(elapsed.elapsed(), 150);

    phones.serial = QStringLiteral("R58M123");
    EXPECT_TRUE(passAt(1s).contains(QStringLiteral("bridge.ensure R58M123")));
}

TEST_F(CoordinatorTest, ReadyPhoneIsServedAsTheSettingsAllow)
{
    phones.serial = QStringLiteral("192.168.0.12:40123");
    EXPECT_EQ(passAt(0s), (CallLog{QStringLiteral("bridge.ensure 192.168.0.12:40123"),
                                   QStringLiteral("sync.start 192.168.0.12:40123"),
                                   QStringLiteral("photo.start 192.168.0.12:40123")}));

    defaults.set(QStringLiteral("clipboardSync"), false);
    defaults.set(QStringLiteral("photoAutoImport"), false);
    EXPECT_EQ(passAt(4s), (CallLog{QStringLiteral("bridge.ensure 192.168.0.12:40123"), QStringLiteral("sync.stop"),
                                   QStringLiteral("photo.stop")}));

    // A string in place of a bool does not turn the clipboard off: this pass expects sync.start.
    defaults.set(QStringLiteral("clipboardSync"), QStringLiteral("no"));
    defaults.set(QStringLiteral("photoAutoImport"), true);
    EXPECT_EQ(passAt(8s), (CallLog{QStringLiteral("bridge.ensure 192.168.0.12:40123"),
                                   QStringLiteral("sync.start 192.168.0.12:40123"),
                                   QStringLiteral("photo.start 192.168.0.12:40123")}));
}

TEST_F(CoordinatorTest, ChangeOfPhoneRestartsThePhotoImportForTheNewPhone)
{
    phones.serial = QStringLiteral("PHONE_A");
    passAt(0s);
    EXPECT_EQ(passAt(4s).filter(QStringLiteral("photo.")), CallLog{QStringLiteral("photo.start PHONE_A")});

    phones.serial = QStringLiteral("PHONE_B");
    EXPECT_EQ(passAt(8s), (CallLog{QStringLiteral("bridge.ensure PHONE_B"), QStringLiteral("sync.start PHONE_B"),
                                   QStringLiteral("photo.stop"), QStringLiteral("photo.start PHONE_B")}));

    phones.serial.reset();
    // The pass without a phone stops the import, so the return at 16 s expects a start alone.
    passAt(12s);
    phones.serial = QStringLiteral("PHONE_A");
    EXPECT_EQ(passAt(16s).filter(QStringLiteral("photo.")), CallLog{QStringLiteral("photo.start PHONE_A")});
}

TEST_F(CoordinatorTest, LoopRepeatsPassesUntilStopped)
{
    QSignalSpy passes(&coordinator, &Coordinator::passFinished);
    coordinator.start();
    EXPECT_TRUE(QTest::qWaitFor([&] { return passes.size() >= 3; }, 5000));
    coordinator.stop();
    // Lets a pass that was under way at the stop finish before the count is taken. The next 50 ms
    // would hold up to ten pauses of 5 ms, so a loop still alive would show.
    QTest::qWait(20);
    const qsizetype afterStop = passes.size();
    QTest::qWait(50);
    EXPECT_EQ(passes.size(), afterStop);
    EXPECT_FALSE(coordinator.isRunning());
}

} // namespace
