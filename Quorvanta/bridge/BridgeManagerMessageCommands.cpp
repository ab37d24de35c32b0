#include "bridge/BridgeManager.h"
#include "bridge/PayloadReader.h"

#include <QJsonArray>

#include <algorithm>

using namespace PayloadReader;

namespace {

QJsonArray textArray(const QStringList &texts)
{
    return QJsonArray::fromStringList(texts);
}

// Local messages the phone has not yet reported go after the fetched ones; a local message
// counts as reported once an outgoing message with its text is in the list.
QList<SmsMessage> mergedThread(QList<SmsMessage> fetched, const QList<SmsMessage> &unconfirmed)
{
    for (const SmsMessage &local : unconfirmed) {
        const bool reported = std::any_of(fetched.cbegin(), fetched.cend(), [&](const SmsMessage &message) {
            return message.outgoing && message.body == local.body;
        });
        if (!reported)
            fetched.append(local);
    }
    std::stable_sort(fetched.begin(), fetched.end(),
                     [](const SmsMessage &a, const SmsMessage &b) { return a.date < b.date; });
    return fetched;
}

} // namespace

QCoro::Task<> BridgeManager::dismissNotification(QString key)
{
    QPointer<BridgeManager> self(this);
    const QJsonObject payload{{QStringLiteral("key"), key}};
    co_await request(QStringLiteral("notif.dismiss"), payload);
    if (!self)
        co_return;
    // Gone here whatever the phone said: the user dismissed it.
    QList<BridgeNotification> list = m_notifications;
    list.removeIf([&](const BridgeNotification &entry) { return entry.key == key; });
    setNotifications(std::move(list));
}

QCoro::Task<> BridgeManager::dismissAllNotifications()
{
    QPointer<BridgeManager> self(this);
    co_await request(QStringLiteral("notif.dismissAll"));
    if (self)
        setNotifications({});
}

QCoro::Task<> BridgeManager::setPhoneDnd(QString filter)
{
    QPointer<BridgeManager> self(this);
    const QJsonObject payload{{QStringLiteral("filter"), filter}};
    const auto reply = co_await request(QStringLiteral("notif.dnd.set"), payload);
    if (self && reply)
        setPhoneDnd(PhoneDnd::decode(*reply));
}

QCoro::Task<> BridgeManager::loadMessages(QString threadId)
{
    QPointer<BridgeManager> self(this);
    QList<SmsMessage> unconfirmed;
    if (m_currentThreadId == threadId)
        std::copy_if(m_messages.cbegin(), m_messages.cend(), std::back_inserter(unconfirmed),
                     [](const SmsMessage &message) { return message.isLocal(); });
    m_currentThreadId = threadId;
    const QJsonObject payload{{QStringLiteral("threadId"), threadId}};
    const auto reply = co_await request(QStringLiteral("sms.messages"), payload);
    // A reply for a thread the user has left would show its messages in the open one.
    if (!self || !reply || m_currentThreadId != threadId)
        co_return;
    const auto objects = objectList(*reply, QStringLiteral("messages"));
    if (!objects)
        co_return;
    setMessages(mergedThread(decodeList(*objects, SmsMessage::decode), unconfirmed));
}

QCoro::Task<QList<SmsMessage>> BridgeManager::fetchMessages(QString threadId)
{
    const QJsonObject payload{{QStringLiteral("threadId"), threadId}};
    const auto reply = co_await request(QStringLiteral("sms.messages"), payload);
    if (!reply)
        co_return {};
    const auto objects = objectList(*reply, QStringLiteral("messages"));
    co_return objects ? decodeList(*objects, SmsMessage::decode) : QList<SmsMessage>();
}

void BridgeManager::appendLocalMessage(const QString &body)
{
    QList<SmsMessage> messages = m_messages;
    messages.append(SmsMessage::localOutgoing(body));
    setMessages(std::move(messages));
}

QCoro::Task<bool> BridgeManager::sendGroupSms(QStringList addresses, QString body)
{
    const QJsonObject payload{{QStringLiteral("addresses"), textArray(addresses)}, {QStringLiteral("body"), body}};
    const auto reply = co_await request(QStringLiteral("sms.sendGroup"), payload);
    co_return reply && saysOk(*reply);
}

QCoro::Task<BridgeManager::MmsResult> BridgeManager::sendMms(QStringList addresses, QString body, QString imageBase64)
{
    const QJsonObject payload{{QStringLiteral("addresses"), textArray(addresses)},
                              {QStringLiteral("body"), body},
                              {QStringLiteral("image"), imageBase64}};
    const auto reply = co_await request(QStringLiteral("mms.send"), payload);
    if (!reply)
        co_return MmsResult{};
    co_return MmsResult{saysOk(*reply), string(*reply, QStringLiteral("reason"))};
}

QCoro::Task<> BridgeManager::dial(QString number)
{
    const QJsonObject payload{{QStringLiteral("number"), number}};
    co_await request(QStringLiteral("call.dial"), payload);
}

QCoro::Task<> BridgeManager::sendDtmf(QString digit)
{
    const QJsonObject payload{{QStringLiteral("digit"), digit}};
    co_await request(QStringLiteral("call.dtmf"), payload);
}

QCoro::Task<> BridgeManager::setCallAudioRoute(QString route)
{
    const QJsonObject payload{{QStringLiteral("route"), route}};
    co_await request(QStringLiteral("call.audioRoute"), payload);
}

QCoro::Task<> BridgeManager::setCallMuted(bool muted)
{
    const QJsonObject payload{{QStringLiteral("muted"), muted}};
    co_await request(QStringLiteral("call.mute"), payload);
}

QCoro::Task<> BridgeManager::sendMediaCommand(QString action)
{
    const QJsonObject payload{{QStringLiteral("action"), action}};
    co_await request(QStringLiteral("media.command"), payload);
}

QCoro::Task<> BridgeManager::openNotificationOnPhone(BridgeNotification notification)
{
    QPointer<BridgeManager> self(this);
    const bool opened = co_await launchApp(notification.package);
    if (!self)
        co_return;
    co_await dismissNotification(notification.key);
    if (!self)
        co_return;
    showToast(opened ? tr("휴대폰에서 ‘%1’을(를) 열었어요").arg(notification.displayAppName())
                     : tr("휴대폰에서 확인하세요"));
}
