#include "bridge/BridgeManager.h"
#include "bridge/PayloadReader.h"

#include <QJsonArray>
#include <QtConcurrent>

#include <qcoro/qcorofuture.h>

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

// A reply that does not refuse: the companion answers {"ok": true}, older ones an empty object.
bool phoneAgreed(const tl::expected<QJsonObject, BridgeError> &reply)
{
    return reply && reply->value(QStringLiteral("ok")).toBool(true);
}

} // namespace

QCoro::Task<bool> BridgeManager::dismissNotification(QString key)
{
    QPointer<BridgeManager> self(this);
    const QJsonObject payload{{QStringLiteral("key"), key}};
    const auto reply = co_await request(QStringLiteral("notif.dismiss"), payload);
    // Removed here only once the phone took it: a row that vanished while the phone still shows
    // the notification would look dismissed.
    if (!self || !phoneAgreed(reply))
        co_return false;
    QList<BridgeNotification> list = m_notifications;
    list.removeIf([&](const BridgeNotification &entry) { return entry.key == key; });
    setNotifications(std::move(list));
    co_return true;
}

QCoro::Task<bool> BridgeManager::dismissAllNotifications()
{
    QPointer<BridgeManager> self(this);
    const auto reply = co_await request(QStringLiteral("notif.dismissAll"));
    if (!self || !phoneAgreed(reply))
        co_return false;
    setNotifications({});
    co_return true;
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
    // A long thread takes a frame or more to decode: a worker does it, the main thread takes the
    // result. The reply moves along so that its large document is freed there too.
    // The future is made before it is awaited: GCC 12 mishandles temporaries inside co_await.
    QFuture<std::optional<ShownThread>> decoding =
        QtConcurrent::run(&BridgeManager::shownThread, std::move(*reply), unconfirmed);
    auto thread = co_await decoding;
    if (!self || !thread || m_currentThreadId != threadId)
        co_return;
    setMessages(std::move(*thread));
}

std::optional<BridgeManager::ShownThread> BridgeManager::shownThread(const QJsonObject &reply,
                                                                     const QList<SmsMessage> &unconfirmed)
{
    const auto objects = objectList(reply, QStringLiteral("messages"));
    if (!objects)
        return std::nullopt;
    QList<SmsMessage> messages = mergedThread(decodeList(*objects, SmsMessage::decode), unconfirmed);
    QList<QVariantMap> shownRows = messageRows(messages);
    return ShownThread{std::move(messages), std::move(shownRows)};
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

QCoro::Task<bool> BridgeManager::refreshNowPlaying()
{
    QPointer<BridgeManager> self(this);
    const auto reply = co_await request(QStringLiteral("media.status"));
    if (!self || !reply)
        co_return false;
    setNowPlaying(NowPlaying::decode(*reply));
    co_return true;
}

QCoro::Task<bool> BridgeManager::openNotificationOnPhone(BridgeNotification notification)
{
    QPointer<BridgeManager> self(this);
    const bool opened = co_await launchApp(notification.package);
    if (!self)
        co_return false;
    // A notification whose app did not open stays on the phone for the user to find there.
    if (opened)
        co_await dismissNotification(notification.key);
    if (!self)
        co_return opened;
    showToast(opened ? openedOnPhoneText(notification.displayAppName()) : tr("휴대폰에서 확인하세요"));
    co_return opened;
}
