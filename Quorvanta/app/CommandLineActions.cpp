/*
 * Turns a switch into a request, then runs it. Each action first tries the running application
 * over the session bus and falls back to the matching intent in this process when no usable reply
 * comes. The result becomes printed text, where there is any, and an exit code.
 */
#include "app/CommandLineActions.h"

#include "app/PhoneBatteryIntent.h"
#include "app/PushClipboardIntent.h"
#include "app/RingPhoneIntent.h"
#include "app/SendSMSIntent.h"
#include "platform/actions/ShortcutActions.h"
#include "platform/notifier/DesktopNotifications.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QTextStream>

#include <qcoro/qcorodbuspendingcall.h>

namespace CommandLineActions {
namespace {

// Sending a message waits for the phone's answer.
constexpr int callTimeoutMs = 120 * 1000;

QDBusMessage methodCall(const QString &method, const QVariantList &arguments = {})
{
    QDBusMessage call = QDBusMessage::createMethodCall(QString::fromLatin1(ShortcutBus::service),
                                                       QString::fromLatin1(ShortcutBus::actionsPath),
                                                       QString::fromLatin1(ShortcutBus::actionsInterface), method);
    call.setArguments(arguments);
    return call;
}

// No bus, an error reply or a timeout all give nullopt. A reply without values gives an empty list
// instead, so a caller can tell "answered with nothing" from "not answered".
QCoro::Task<std::optional<QVariantList>> callRunningInstance(QDBusConnection bus, QDBusMessage call)
{
    if (!bus.isConnected())
        co_return std::nullopt;
    // The call is asynchronous, so the event loop keeps running during the wait of up to 120000
    // ms.
    const QDBusPendingCall pending = bus.asyncCall(call, callTimeoutMs);
    const QDBusMessage reply = co_await pending;
    if (reply.type() != QDBusMessage::ReplyMessage)
        co_return std::nullopt;
    co_return reply.arguments();
}

void print(const QString &text)
{
    QTextStream(stdout) << text << Qt::endl;
}

QCoro::Task<int> ringPhone(QDBusConnection bus)
{
    // Any reply counts as done, even an empty one, and the exit code is 0 on both paths.
    const auto reply = co_await callRunningInstance(bus, methodCall(QStringLiteral("RingPhone")));
    if (!reply)
        co_await RingPhoneIntent::perform();
    co_return 0;
}

// A clipboard that did not go says why, and the command fails.
QCoro::Task<int> pushClipboard(QDBusConnection bus)
{
    const auto reply = co_await callRunningInstance(bus, methodCall(QStringLiteral("PushClipboard")));
    PushClipboardAnswer answer;
    // The reply must hold exactly two values, the sent flag and the text. Another shape is treated
    // like no reply, and the push is done here.
    if (reply && reply->size() == 2)
        answer = {reply->at(0).toBool(), reply->at(1).toString()};
    else
        answer = co_await PushClipboardIntent::perform();
    if (!answer.sent) {
        QTextStream(stderr) << answer.message << Qt::endl;
        co_return 1;
    }
    print(answer.message);
    co_return 0;
}

QCoro::Task<int> sendSms(QDBusConnection bus, QString recipient, QString body)
{
    QVariantList arguments;
    arguments << recipient << body;
    const auto reply = co_await callRunningInstance(bus, methodCall(QStringLiteral("SendSms"), arguments));
    bool sent = false;
    // Only the first value counts: a reply of [true] gives exit code 0 and [false] gives 1, while
    // an empty reply leads to sending from this process.
    if (reply && !reply->isEmpty())
        sent = reply->first().toBool();
    else
        sent = co_await SendSMSIntent::perform(recipient, body);
    co_return sent ? 0 : 1;
}

// Started from the desktop's action, the answer has no terminal to go to: it is also shown as a
// notification.
QCoro::Task<> tell(QDBusConnection bus, QString title, QString text)
{
    print(text);
    DesktopNotification notification;
    notification.identifier = QStringLiteral("phone-battery");
    notification.summary = title;
    notification.body = text;
    notification.hints.insert(QStringLiteral("desktop-entry"), QStringLiteral("dev.bremmarod.quorvanta"));
    // Lives in the coroutine frame, so it and its bus connection last until showOnce has finished.
    DesktopNotifications notifications(bus);
    co_await notifications.showOnce(notification);
}

QCoro::Task<int> phoneBattery(QDBusConnection bus)
{
    const QString title = QCoreApplication::translate("CommandLineActions", "휴대폰 배터리 확인");
    const auto reply = co_await callRunningInstance(bus, methodCall(QStringLiteral("PhoneBattery")));
    // Only the text of the two values is used. A reading that came back as an explanation is still
    // told to the user, and the exit code stays 0.
    if (reply && reply->size() == 2) {
        co_await tell(bus, title, reply->at(1).toString());
        co_return 0;
    }
    const PhoneBatteryAnswer answer = co_await PhoneBatteryIntent::perform();
    co_await tell(bus, title, answer.dialog);
    co_return 0;
}

} // namespace

std::optional<Request> requested(const QStringList &arguments)
{
    QCommandLineParser parser;
    const QCommandLineOption ring(QStringLiteral("ring-phone"));
    const QCommandLineOption push(QStringLiteral("push-clipboard"));
    const QCommandLineOption battery(QStringLiteral("phone-battery"));
    const QCommandLineOption sms(QStringLiteral("send-sms"), QString(), QStringLiteral("recipient"));
    const QCommandLineOption body(QStringLiteral("body"), QString(), QStringLiteral("text"));
    parser.addOptions({ring, push, battery, sms, body});
    // Unlike process(), parse() neither prints an error nor exits on an unknown switch, so
    // arguments meant for others do not end the program. The first list item is taken as the
    // program name.
    parser.parse(arguments);

    // With several switches the first test that matches wins: "--send-sms A --ring-phone" rings.
    // "--send-sms A --body B" gives A and B, a missing --body leaves the text empty, and --body
    // alone is no request.
    if (parser.isSet(ring))
        return Request{Action::ringPhone, {}, {}};
    if (parser.isSet(push))
        return Request{Action::pushClipboard, {}, {}};
    if (parser.isSet(battery))
        return Request{Action::phoneBattery, {}, {}};
    if (parser.isSet(sms))
        return Request{Action::sendSms, parser.value(sms), parser.value(body)};
    return std::nullopt;
}

// A plain function that hands back the chosen action's task. The actions take their strings by
// value, so they do not depend on request after this returns.
QCoro::Task<int> run(Request request, QDBusConnection bus)
{
    switch (request.action) {
    case Action::ringPhone:
        return ringPhone(bus);
    case Action::pushClipboard:
        return pushClipboard(bus);
    case Action::phoneBattery:
        return phoneBattery(bus);
    case Action::sendSms:
        break;
    }
    return sendSms(bus, request.recipient, request.body);
}

} // namespace CommandLineActions
