#include "BridgeTestBench.h"
#include "ManualWaitClock.h"

#include "bridge/NotificationFilter.h"

#include <QJsonArray>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;
using State = BridgeManager::State;

const QString serial = QStringLiteral("R58M");
const QString phone = QStringLiteral("galaxy");
const QString code = QStringLiteral("ABCD2345EFGH");

QJsonObject permissions(bool sms)
{
    // phone, dndAccess and defaultSms play no part in the watch.
    return {{"sms", sms}, {"contacts", true}, {"callLog", true}, {"notifications", true},
            {"phone", false}, {"dndAccess", false}, {"defaultSms", false}};
}

class StatusPollsTest : public ::testing::Test, public BridgeTestBench
{
protected:
    StatusPollsTest()
    {
        simulator.setTransports({{serial, QStringLiteral("device"), phone, {}}});
        bridge().setWaitClock(clock);
        bridge().setNotificationFilter(&filter);
        companion.install();
        companion.setCode(code);
    }

    void connectNow()
    {
        ASSERT_TRUE(connectAndWaitForRefresh([&] { bridge().connect(serial); })) << bridge().failureMessage().toStdString();
    }

    qsizetype asked(const QString &type) const { return companion.receivedTypes().count(type); }

    // Once a watch sleeps a wait of this length, lets the clock pass and waits until the companion
    // has had `count` requests of the type.
    bool advanceUntilAsked(std::chrono::milliseconds step, const QString &type, qsizetype count)
    {
        if (!waitUntil([&] { return clock.waitsOf(step) > 0; }, 5000))
            return false;
        clock.advance(step);
        return waitUntil([&] { return asked(type) >= count; }, 5000);
    }

    ManualWaitClock clock;
    double now = 1'000'000;
    NotificationFilter filter{defaults, [this] { return now; }};
    CompanionSimulator companion{simulator, phone};
};

TEST_F(StatusPollsTest, ThePermissionWatchAsksEveryThreeSecondsUntilTheFourScreensPermissionsAreGranted)
{
    companion.setState({{"permissions", permissions(false)}});
    companion.start();
    connectNow();
    // Its first question goes out at once, after the refresh's own.
    ASSERT_TRUE(waitUntil([&] { return asked("permissions.status") == 2; }));
    EXPECT_TRUE(bridge().permissionWatchRunning());
    ASSERT_TRUE(waitUntil([&] { return clock.waitsOf(3000ms) == 1; }));
    clock.advance(2900ms);
    QTest::qWait(100);
    EXPECT_EQ(asked("permissions.status"), 2);
    clock.advance(100ms);
    ASSERT_TRUE(waitUntil([&] { return asked("permissions.status") == 3; }));

    // Granted only once the third answer (still refused) has put the watch to sleep again.
    ASSERT_TRUE(waitUntil([&] { return clock.waitsOf(3000ms) == 1; }));
    companion.setState({{"permissions", permissions(true)}});
    ASSERT_TRUE(advanceUntilAsked(3000ms, "permissions.status", 4));
    ASSERT_TRUE(waitUntil([&] { return !bridge().permissionWatchRunning(); }));
    EXPECT_EQ(clock.waitsOf(3000ms), 0);
    clock.advance(10000ms);
    QTest::qWait(100);
    EXPECT_EQ(asked("permissions.status"), 4);
    EXPECT_TRUE(bridge().batteryWatchRunning());
    EXPECT_TRUE(bridge().snoozeWatchRunning());
}

TEST_F(StatusPollsTest, AQuickReconnectLeavesOnePermissionWatchAndAnEndedWatchLeavesTheNewHandle)
{
    companion.setState({{"permissions", permissions(false)}});
    companion.start();
    connectNow();
    ASSERT_TRUE(waitUntil([&] { return asked("permissions.status") == 2; }));

    bridge().disconnect();
    EXPECT_FALSE(bridge().permissionWatchRunning());
    EXPECT_FALSE(bridge().batteryWatchRunning());
    connectNow();
    ASSERT_TRUE(waitUntil([&] { return asked("permissions.status") == 4; }));
    // The first watch has woken from its cancelled wait by now; the new handle is still there.
    QTest::qWait(200);
    EXPECT_TRUE(bridge().permissionWatchRunning());

    // One watch: one question per period, not two.
    companion.clearLogs();
    ASSERT_TRUE(advanceUntilAsked(3000ms, "permissions.status", 1));
    QTest::qWait(300);
    EXPECT_EQ(asked("permissions.status"), 1);
}

TEST_F(StatusPollsTest, TheBatteryWatchAsksEveryMinuteWhileConnectedAndStopsOnDisconnect)
{
    companion.setState({{"battery", 64}, {"charging", true}});
    companion.start();
    connectNow();
    companion.setState({{"battery", 63}, {"charging", false}});
    companion.clearLogs();
    clock.advance(59000ms);
    QTest::qWait(100);
    EXPECT_EQ(asked("device.status"), 0);
    clock.advance(1000ms);
    ASSERT_TRUE(waitUntil([&] { return asked("device.status") == 1; }));
    ASSERT_TRUE(waitUntil([&] { return bridge().battery() == 63; }));
    EXPECT_EQ(bridge().charging(), false);

    bridge().disconnect();
    clock.advance(600000ms);
    QTest::qWait(200);
    EXPECT_EQ(asked("device.status"), 1);
}

TEST_F(StatusPollsTest, TheSnoozeWatchDropsExpiredSnoozesEveryHalfMinute)
{
    companion.start();
    connectNow();
    filter.snooze(QStringLiteral("n1"), 1);
    filter.snooze(QStringLiteral("n2"), 60);
    QSignalSpy changed(&filter, &NotificationFilter::snoozeUntilChanged);
    now += 61;
    clock.advance(29000ms);
    QTest::qWait(100);
    EXPECT_EQ(filter.snoozeUntil().size(), 2);
    clock.advance(1000ms);
    ASSERT_TRUE(waitUntil([&] { return filter.snoozeUntil().size() == 1; }, 5000));
    EXPECT_EQ(filter.snoozeUntil().keys(), QStringList{QStringLiteral("n2")});
    EXPECT_EQ(changed.count(), 1);
}

TEST_F(StatusPollsTest, WatchesEndWithTheirBridge)
{
    companion.setState({{"permissions", permissions(false)}});
    companion.start();
    connectNow();
    destroyBridge();
    // What the bridge asked before it ended has reached the phone once the phone sees it close.
    ASSERT_TRUE(waitUntil([&] { return companion.lastConnectionClosed(); }));
    // Their waits come due with no bridge left: nothing runs, nothing is asked.
    companion.clearLogs();
    clock.advance(120000ms);
    QTest::qWait(200);
    EXPECT_TRUE(companion.receivedTypes().isEmpty());
}

} // namespace
