/*
 * Calls the shortcut actions over D-Bus, with the service and its caller in one process on two
 * connections to the test session bus. The test fills ShortcutActions with coroutines that note
 * what they did in one shared list, registers the service and calls it by its connection's unique
 * name. Waiting for a reply runs the event loop, which is what lets the coroutines finish.
 */
#include "platform/actions/ActionsService.h"

#include "support/TestEnvironment.h"

#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusPendingCallWatcher>
#include <QTest>

#include <qcoro/qcorotimer.h>

#include <gtest/gtest.h>

namespace {

// The service and its caller need connections of their own: calls within one are not answered later.
QDBusConnection privateBus(const QString &connectionName)
{
    // connectToBus hands back the existing connection when the name is already known, so repeated
    // calls under "caller" share one.
    return QDBusConnection::connectToBus(TestEnvironment::fixtureValue(QStringLiteral("session-bus"), QStringLiteral("address")),
                                         connectionName);
}

QDBusMessage callAction(const QString &service, const QString &method, const QVariantList &arguments = {})
{
    QDBusConnection bus = privateBus(QStringLiteral("caller"));
    QDBusMessage call = QDBusMessage::createMethodCall(service, QString::fromLatin1(ShortcutBus::actionsPath),
                                                       QString::fromLatin1(ShortcutBus::actionsInterface), method);
    call.setArguments(arguments);
    // The service lives in this same thread. A blocking call would stop the event loop, the
    // coroutine would never finish and no reply could come.
    QDBusPendingCall pending = bus.asyncCall(call);
    QDBusPendingCallWatcher watcher(pending);
    EXPECT_TRUE(QTest::qWaitFor([&] { return watcher.isFinished(); }, 5000));
    return watcher.reply();
}

TEST(ActionsServiceTest, EachMethodAnswersWhenItsActionHasFinished)
{
    QStringList performed;
    ShortcutActions actions;
    actions.ringPhone = [&]() -> QCoro::Task<> {
        // The note is made only after the pause, so a service that replied too early would leave
        // the list empty when the test looks.
        co_await QCoro::sleepFor(std::chrono::milliseconds(50));
        performed.append(QStringLiteral("ring"));
    };
    actions.sendSms = [&](QString recipient, QString body) -> QCoro::Task<bool> {
        performed.append(recipient + QLatin1Char('|') + body);
        // The answer depends on the recipient, so one action serves for both the true and the
        // false reply.
        co_return recipient == QStringLiteral("010-1234-5678");
    };
    // A level of 0 checks that zero arrives as a real number beside its text.
    actions.phoneBattery = []() -> QCoro::Task<PhoneBatteryAnswer> { co_return PhoneBatteryAnswer{0, QStringLiteral("휴대폰 배터리는 0%예요.")}; };
    actions.pushClipboard = [&]() -> QCoro::Task<PushClipboardAnswer> {
        performed.append(QStringLiteral("push"));
        co_return PushClipboardAnswer{false, QStringLiteral("비밀번호나 인증번호는 폰으로 보내지 않아요")};
    };

    QDBusConnection serviceBus = privateBus(QStringLiteral("service"));
    ActionsService service(actions);
    ASSERT_TRUE(service.registerOn(serviceBus));
    const QString serviceName = serviceBus.baseService();

    EXPECT_EQ(callAction(serviceName, QStringLiteral("RingPhone")).type(), QDBusMessage::ReplyMessage);
    EXPECT_EQ(performed.value(0), QStringLiteral("ring"));

    const QDBusMessage sent = callAction(serviceName, QStringLiteral("SendSms"), {QStringLiteral("010-1234-5678"), QStringLiteral("곧 도착")});
    EXPECT_EQ(sent.arguments(), QVariantList{true});
    const QDBusMessage refused = callAction(serviceName, QStringLiteral("SendSms"), {QStringLiteral("112"), QString()});
    EXPECT_EQ(refused.arguments(), QVariantList{false});
    // Entry 0 is the ring. The refused message was noted too, as "112|", and comes after this one.
    EXPECT_EQ(performed.value(1), QStringLiteral("010-1234-5678|곧 도착"));

    const QDBusMessage battery = callAction(serviceName, QStringLiteral("PhoneBattery"));
    // An int and a string as two separate arguments; a D-Bus structure would read "(is)".
    EXPECT_EQ(battery.signature(), QStringLiteral("is"));
    EXPECT_EQ(battery.arguments(), (QVariantList{0, QStringLiteral("휴대폰 배터리는 0%예요.")}));

    const QDBusMessage pushed = callAction(serviceName, QStringLiteral("PushClipboard"));
    EXPECT_EQ(pushed.signature(), QStringLiteral("bs"));
    EXPECT_EQ(pushed.arguments(), (QVariantList{false, QStringLiteral("비밀번호나 인증번호는 폰으로 보내지 않아요")}));
    EXPECT_EQ(performed.last(), QStringLiteral("push"));
}

} // namespace
