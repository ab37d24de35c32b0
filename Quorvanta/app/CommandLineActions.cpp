#include "app/CommandLineActions.h"

#include "app/PhoneBatteryIntent.h"
#include "app/PushClipboardIntent.h"
#include "app/RingPhoneIntent.h"
#include "app/SendSMSIntent.h"
#include "platform/actions/ShortcutActions.h"

#include <QCommandLineParser>
#include <QDBusMessage>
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

QCoro::Task<std::optional<QVariantList>> callRunningInstance(QDBusConnection bus, QDBusMessage call)
{
    if (!bus.isConnected())
        co_return std::nullopt;
    const QDBusMessage reply = co_await bus.asyncCall(call, callTimeoutMs);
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
    if (!co_await callRunningInstance(bus, methodCall(QStringLiteral("RingPhone"))))
        co_await RingPhoneIntent::perform();
    co_return 0;
}

QCoro::Task<int> pushClipboard(QDBusConnection bus)
{
    if (!co_await callRunningInstance(bus, methodCall(QStringLiteral("PushClipboard"))))
        co_await PushClipboardIntent::perform();
    co_return 0;
}

QCoro::Task<int> sendSms(QDBusConnection bus, QString recipient, QString body)
{
    QVariantList arguments;
    arguments << recipient << body;
    const auto reply = co_await callRunningInstance(bus, methodCall(QStringLiteral("SendSms"), arguments));
    bool sent = false;
    if (reply && !reply->isEmpty())
        sent = reply->first().toBool();
    else
        sent = co_await SendSMSIntent::perform(recipient, body);
    co_return sent ? 0 : 1;
}

QCoro::Task<int> phoneBattery(QDBusConnection bus)
{
    const auto reply = co_await callRunningInstance(bus, methodCall(QStringLiteral("PhoneBattery")));
    if (reply && reply->size() == 2) {
        print(reply->at(1).toString());
        co_return 0;
    }
    const PhoneBatteryAnswer answer = co_await PhoneBatteryIntent::perform();
    print(answer.dialog);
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
    parser.parse(arguments);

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

QCoro::Task<int> run(Request request, QDBusConnection bus)
{
    switch (request.action) {
    case Action::ringPhone:
        co_return co_await ringPhone(bus);
    case Action::pushClipboard:
        co_return co_await pushClipboard(bus);
    case Action::phoneBattery:
        co_return co_await phoneBattery(bus);
    case Action::sendSms:
        co_return co_await sendSms(bus, request.recipient, request.body);
    }
    co_return 1;
}

} // namespace CommandLineActions
