/*
 * Turns D-Bus calls into replies that are sent later. Each slot marks its call as delayed, passes
 * copies of the message and the connection to a coroutine and returns, and the coroutine sends the
 * reply once the action is done. QDBusContext offers message() and connection() only while a call
 * is being handled, so the slots read them before they return.
 */
#include "platform/actions/ActionsService.h"

#include <QDBusMessage>

ActionsService::ActionsService(ShortcutActions actions, QObject *parent)
    : QObject(parent)
    , m_actions(std::move(actions))
{
}

bool ActionsService::registerOn(QDBusConnection bus)
{
    return bus.registerObject(QString::fromLatin1(ShortcutBus::actionsPath), this,
                              QDBusConnection::ExportScriptableSlots);
}

void ActionsService::RingPhone()
{
    setDelayedReply(true);
    answerRing(message(), connection());
}

bool ActionsService::SendSms(const QString &recipient, const QString &body)
{
    setDelayedReply(true);
    answerSms(message(), connection(), recipient, body);
    // Qt ignores this value because the reply is delayed; the caller gets what answerSms sends.
    return false;
}

// The non-const reference makes the text a second output argument on the bus, so answerBattery
// must send two values.
int ActionsService::PhoneBattery(QString &)
{
    setDelayedReply(true);
    answerBattery(message(), connection());
    return 0;
}

bool ActionsService::PushClipboard(QString &)
{
    setDelayedReply(true);
    answerPush(message(), connection());
    return false;
}

// The answers take the message and connection by value: the object may be gone when they resume.
QCoro::Task<> ActionsService::answerRing(QDBusMessage call, QDBusConnection bus)
{
    co_await m_actions.ringPhone();
    bus.send(call.createReply());
}

QCoro::Task<> ActionsService::answerSms(QDBusMessage call, QDBusConnection bus, QString recipient, QString body)
{
    const bool sent = co_await m_actions.sendSms(recipient, body);
    bus.send(call.createReply(sent));
}

QCoro::Task<> ActionsService::answerBattery(QDBusMessage call, QDBusConnection bus)
{
    const PhoneBatteryAnswer answer = co_await m_actions.phoneBattery();
    // Return value first, then the output argument: a value of 80 with an empty dialog goes out as
    // 80 and "".
    bus.send(call.createReply(QVariantList{answer.value, answer.dialog}));
}

QCoro::Task<> ActionsService::answerPush(QDBusMessage call, QDBusConnection bus)
{
    const PushClipboardAnswer answer = co_await m_actions.pushClipboard();
    bus.send(call.createReply(QVariantList{answer.sent, answer.message}));
}
