#include "DesktopNoticeBench.h"

#include "bridge/NotificationFilter.h"
#include "clipboard/Pasteboard.h"
#include "platform/notifier/SystemNotifier.h"

#include <QGuiApplication>
#include <QSignalSpy>
#include <QWindow>

#include <gtest/gtest.h>

namespace {

struct Reading
{
    std::optional<qint64> level;
    std::optional<bool> charging;
    // The alert title this reading posts, none for no alert.
    std::optional<QString> alert;
};

class DesktopNoticesTest : public ::testing::Test, public DesktopNoticeBench
{
protected:
    void SetUp() override { connectNotifier(); }

    // Feeds the readings in order; each reading's alert (or none) is checked on its own.
    void expectAlerts(const QList<Reading> &readings)
    {
        int posted = 0;
        for (const Reading &reading : readings) {
            bridge().checkBatteryAlerts(reading.level, reading.charging);
            const QString context = QStringLiteral("reading %1%/%2")
                                        .arg(reading.level ? QString::number(*reading.level) : QStringLiteral("none"),
                                             reading.charging ? (*reading.charging ? "charging" : "not charging")
                                                              : "charging unknown");
            if (reading.alert) {
                const auto calls = server.waitForNotifyCalls(++posted);
                ASSERT_EQ(calls.size(), posted) << context.toStdString();
                EXPECT_EQ(calls.last().summary, *reading.alert) << context.toStdString();
            } else {
                QTest::qWait(50);
                EXPECT_EQ(server.notifyCalls().size(), posted) << context.toStdString();
            }
        }
    }

};

TEST_F(DesktopNoticesTest, LowBatteryAlertsOnceUntilTheLevelRecoversOrThePhoneCharges)
{
    expectAlerts({{15, false, "휴대폰 배터리 부족"},
                  {14, false, {}},
                  {21, false, {}},
                  {15, std::nullopt, "휴대폰 배터리 부족"},  // charging unknown counts as not charging
                  {18, false, {}},
                  {20, false, {}},
                  {10, true, {}},  // charging re-arms without an alert
                  {12, false, "휴대폰 배터리 부족"},
                  {std::nullopt, false, {}}});
    EXPECT_EQ(server.notifyCalls().first().body, QStringLiteral("배터리가 15%예요. 충전이 필요해요."));
}

TEST_F(DesktopNoticesTest, FullChargeAlertsOnceAndRearmsBelowAHundred)
{
    expectAlerts({{100, true, "충전 완료"},
                  {100, true, {}},
                  {100, false, {}},
                  {100, true, {}},
                  {99, true, {}},
                  {100, true, "충전 완료"}});
    EXPECT_EQ(server.notifyCalls().first().body, QStringLiteral("휴대폰이 100% 충전됐어요."));
}

TEST_F(DesktopNoticesTest, TheChargeLimitAlertsAtItsLevelWhileChargingAndRearmsWhenUnplugged)
{
    defaults.set(QStringLiteral("chargeLimitAlerts"), true);
    expectAlerts({{79, true, {}},
                  {80, true, "충전 80% 도달"},  // the level defaults to 80
                  {85, true, {}},
                  {85, false, {}},
                  {86, true, "충전 86% 도달"}});
    EXPECT_EQ(server.notifyCalls().first().body, QStringLiteral("배터리를 오래 쓰려면 지금 충전기를 분리해도 좋아요."));

    // A level that is no whole number counts as 80; a full battery is past the limit alert.
    server.clearCalls();
    defaults.set(QStringLiteral("chargeLimitLevel"), QStringLiteral("90"));
    expectAlerts({{50, false, {}}, {100, true, "충전 완료"}, {50, false, {}}, {80, true, "충전 80% 도달"}});
    server.clearCalls();
    defaults.set(QStringLiteral("chargeLimitLevel"), 1e300);
    expectAlerts({{50, false, {}}, {80, true, "충전 80% 도달"}});

    server.clearCalls();
    bridge().checkBatteryAlerts(50, false);
    defaults.set(QStringLiteral("chargeLimitLevel"), 60);
    expectAlerts({{59, true, {}}, {60, true, "충전 60% 도달"}});
}

TEST_F(DesktopNoticesTest, WithBatteryAlertsOffOnlyTheChargeLimitSpeaksAndTheLowFlagStays)
{
    defaults.set(QStringLiteral("batteryAlerts"), false);
    defaults.set(QStringLiteral("chargeLimitAlerts"), true);
    expectAlerts({{5, false, {}}, {100, true, {}}, {80, true, "충전 80% 도달"}});

    // A value that is not a Boolean counts as on; the low alert was never handled, so it comes now.
    defaults.set(QStringLiteral("batteryAlerts"), QStringLiteral("no"));
    server.clearCalls();
    expectAlerts({{5, false, "휴대폰 배터리 부족"}});
}

TEST_F(DesktopNoticesTest, WithoutANotifierTheAlertCountsAsHandled)
{
    bridge().setSystemNotifier(nullptr);
    bridge().checkBatteryAlerts(10, false);
    bridge().setSystemNotifier(notifier.get());
    expectAlerts({{9, false, {}}, {25, false, {}}, {9, false, "휴대폰 배터리 부족"}});
}

// A Wayland client sets the clipboard only while one of its windows has the focus.
class WaylandClipboardRule
{
public:
    WaylandClipboardRule() { Pasteboard::general().setWriteNeedsFocus(true); }
    ~WaylandClipboardRule() { Pasteboard::general().setWriteNeedsFocus(false); }
};

TEST_F(DesktopNoticesTest, OnWaylandACodeThatCouldNotBeCopiedSaysSoAndItsCopyButtonCopiesIt)
{
    const WaylandClipboardRule wayland;
    Pasteboard &pasteboard = Pasteboard::general();
    pasteboard.setPlainText(QStringLiteral("older text"));
    QWindow window;
    int activations = 0;
    bridge().setApplicationActivator([&] {
        ++activations;
        window.show();
        window.requestActivate();
    });
    ASSERT_EQ(QGuiApplication::focusWindow(), nullptr);

    bridge().handleEvent(QStringLiteral("sms.received"), {{"body", "인증번호 [482913]"}, {"address", "1588"}});
    auto calls = server.waitForNotifyCalls(1);
    ASSERT_EQ(calls.size(), 1);
    EXPECT_EQ(calls[0].summary, QStringLiteral("인증번호 482913"));
    EXPECT_EQ(calls[0].body, QStringLiteral("1588\n아직 클립보드에 복사되지 않았어요 · 복사를 눌러 주세요"));
    EXPECT_EQ(pasteboard.plainText(), QStringLiteral("older text"));

    // The button brings a window of ours forward; with its focus the code lands, as a secret, and
    // the notice, in place of the first, says so.
    const uint firstNotice = server.lastId();
    server.invokeAction(firstNotice, QStringLiteral("GL_OTP_COPY"));
    ASSERT_TRUE(waitUntil([&] { return pasteboard.plainText() == QStringLiteral("482913"); }, 5000));
    EXPECT_EQ(activations, 1);
    EXPECT_TRUE(pasteboard.holdsSecret());
    calls = server.waitForNotifyCalls(2);
    ASSERT_EQ(calls.size(), 2);
    EXPECT_EQ(calls[1].replacesId, firstNotice);
    EXPECT_EQ(calls[1].summary, QStringLiteral("인증번호 482913"));
    EXPECT_EQ(calls[1].body, QStringLiteral("1588\n클립보드에 복사됐어요 · Ctrl+V로 붙여넣기"));

    // With the focus a code lands at once, and the notice says so.
    bridge().handleEvent(QStringLiteral("sms.received"), {{"body", "인증번호 [771234]"}, {"address", "1588"}});
    calls = server.waitForNotifyCalls(3);
    ASSERT_EQ(calls.size(), 3);
    EXPECT_EQ(calls[2].body, QStringLiteral("1588\n클립보드에 복사됐어요 · Ctrl+V로 붙여넣기"));
    EXPECT_EQ(pasteboard.plainText(), QStringLiteral("771234"));
    EXPECT_EQ(activations, 1);
}

TEST_F(DesktopNoticesTest, APhoneNotificationPassesTheFilterBeforeItReachesTheDesktop)
{
    simulator.setTransports({{QStringLiteral("R58M"), QStringLiteral("device"), QStringLiteral("galaxy"), {}}});
    CompanionSimulator companion(simulator, QStringLiteral("galaxy"));
    companion.install();
    companion.setCode(QStringLiteral("ABCD2345EFGH"));
    companion.start();
    NotificationFilter filter(defaults, [] { return 1'000'000.0; });
    filter.setBlocked(QStringLiteral("com.ads.app"), true);
    filter.addMuteKeyword(QStringLiteral("광고"));
    filter.snooze(QStringLiteral("later"), 10);
    bridge().setNotificationFilter(&filter);
    QSignalSpy refreshed(&bridge(), &BridgeManager::refreshFinished);
    bridge().connect(QStringLiteral("R58M"));
    ASSERT_TRUE(refreshed.wait(15000));

    companion.push("notif.posted", {{"key", "a"}, {"package", "com.ads.app"}, {"title", "세일"}});
    companion.push("notif.posted", {{"key", "b"}, {"package", "com.kakao.talk"}, {"title", "[광고] 이벤트"}});
    companion.push("notif.posted", {{"key", "later"}, {"package", "com.kakao.talk"}, {"title", "엄마"}});
    companion.push("notif.posted", {{"key", "c"}, {"package", "com.kakao.talk"}, {"title", "아빠"}, {"text", "전화해"}});
    ASSERT_TRUE(waitUntil([&] { return bridge().notifications().size() == 4; }));
    const auto calls = server.waitForNotifyCalls(1);
    QTest::qWait(200);
    // Every one is kept for the screens; only the one no rule hides is shown on the desktop.
    ASSERT_EQ(server.notifyCalls().size(), 1);
    EXPECT_EQ(calls[0].summary, QStringLiteral("아빠"));
}

} // namespace
