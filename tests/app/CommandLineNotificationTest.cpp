#include "app/CommandLineActions.h"

#include "../platform/NotificationServer.h"

#include <qcoro/qcorotask.h>

#include <gtest/gtest.h>

namespace {

// Started from the desktop's action, --phone-battery has no terminal: its answer is also a
// notification. No instance runs on this bus, so the answer is the one given without a phone.
TEST(CommandLineActionsTest, PhoneBatteryAnswerIsAlsoShownAsANotification)
{
    NotificationServer server;
    server.clearCalls();
    const CommandLineActions::Request battery{CommandLineActions::Action::phoneBattery, {}, {}};
    EXPECT_EQ(QCoro::waitFor(CommandLineActions::run(battery, server.bus())), 0);

    const auto calls = server.waitForNotifyCalls(1);
    ASSERT_EQ(calls.size(), 1);
    EXPECT_EQ(calls.first().summary, QStringLiteral("휴대폰 배터리 확인"));
    EXPECT_EQ(calls.first().body, QStringLiteral("휴대폰이 연결되어 있지 않아요."));
    EXPECT_EQ(calls.first().hints.value(QStringLiteral("desktop-entry")).toString(),
              QStringLiteral("dev.bremmarod.quorvanta"));
}

} // namespace
