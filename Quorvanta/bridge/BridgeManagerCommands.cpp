/*
 * Pulls the phone's state into BridgeManager and sends texts, replies and the clipboard to the
 * phone, all through the request() coroutine. A refresh awaits a reply, decodes it and hands the
 * result to a setter; a failed reply leaves the earlier state alone. Both clipboard entry points,
 * pushMacClipboard and pushClipboardOnRequest, meet in sendClipboardContent, which stops at a
 * secret and prefers text to a picture. The manager can be destroyed while a coroutine waits, so
 * those that use it afterwards hold a QPointer and test it first.
 */
#include "bridge/BridgeManager.h"
#include "bridge/NotificationRecord.h"
#include "bridge/PayloadReader.h"
#include "clipboard/Pasteboard.h"

#include <QBuffer>
#include <QImage>

using namespace PayloadReader;

namespace {

// Any reply counts, except one in which the phone says it did not take the clipboard.
bool phoneTookClipboard(const tl::expected<QJsonObject, BridgeError> &reply)
{
    // A missing "ok" reads as an undefined value, which differs from false: {} counts as taken,
    // {"ok": false} does not, and neither does a failed request.
    return reply && reply->value(QLatin1String("ok")) != QJsonValue(false);
}

} // namespace

// Each refresh absorbs its own failure; they run one after another.
QCoro::Task<> BridgeManager::refreshAll()
{
    QPointer<BridgeManager> self(this);
    // Goes first and may itself fetch conversations, calls or notifications after a new grant, so
    // those lists can be requested twice in one pass.
    co_await refreshPermissions();
    if (!self)
        co_return;
    co_await refreshNotifications();
    if (!self)
        co_return;
    co_await refreshConversations();
    if (!self)
        co_return;
    co_await refreshRecentCalls();
    if (!self)
        co_return;
    co_await refreshDeviceStatus();
    if (!self)
        co_return;
    co_await refreshPhoneDnd();
}

QCoro::Task<> BridgeManager::refreshPermissions()
{
    QPointer<BridgeManager> self(this);
    const auto reply = co_await request(QStringLiteral("permissions.status"));
    if (!self || !reply)
        co_return;
    // Copied before setPermissions replaces it: the comparisons below need the old grants. Only a
    // change from denied to granted triggers a fetch; a revoked permission leaves the list as it
    // was.
    const BridgePermissions previous = m_permissions;
    const BridgePermissions current = BridgePermissions::decode(*reply);
    setPermissions(current);
    if (!previous.sms && current.sms) {
        co_await refreshConversations();
        if (!self)
            co_return;
    }
    if (!previous.callLog && current.callLog) {
        co_await refreshRecentCalls();
        if (!self)
            co_return;
    }
    if (!previous.notifications && current.notifications)
        co_await refreshNotifications();
}

QCoro::Task<> BridgeManager::refreshNotifications()
{
    QPointer<BridgeManager> self(this);
    const auto reply = co_await request(QStringLiteral("notif.list"));
    if (!self || !reply)
        co_return;
    // Without a usable list the shown notifications stay, instead of being cleared by a malformed
    // reply.
    const auto objects = objectList(*reply, QStringLiteral("notifications"));
    if (!objects)
        co_return;
    QList<BridgeNotification> list = decodeList(*objects, NotificationRecord::decode);
    // The same test onNotificationPosted applies, so a refresh does not bring back entries that
    // the event path drops.
    list.removeIf([](const BridgeNotification &entry) { return !NotificationRecord::isDisplayable(entry); });
    setNotifications(std::move(list));
}

QCoro::Task<> BridgeManager::refreshConversations()
{
    QPointer<BridgeManager> self(this);
    const auto reply = co_await request(QStringLiteral("sms.conversations"));
    if (!self || !reply)
        co_return;
    if (const auto objects = objectList(*reply, QStringLiteral("conversations")))
        setConversations(decodeList(*objects, SmsConversation::decode));
}

QCoro::Task<> BridgeManager::refreshRecentCalls()
{
    QPointer<BridgeManager> self(this);
    const auto reply = co_await request(QStringLiteral("call.recent"));
    if (!self || !reply)
        co_return;
    if (const auto objects = objectList(*reply, QStringLiteral("calls")))
        setRecentCalls(decodeList(*objects, CallLogEntry::decode));
}

QCoro::Task<> BridgeManager::refreshDeviceStatus()
{
    QPointer<BridgeManager> self(this);
    const auto reply = co_await request(QStringLiteral("device.status"));
    if (!self || !reply)
        co_return;
    // A level outside 0...100 is no level.
    auto level = integer(*reply, QStringLiteral("battery"));
    // 0 and 100 pass; -1 or 101 becomes "no level", which the alert check and setBattery then
    // receive like a missing one.
    if (level && (*level < 0 || *level > 100))
        level.reset();
    const auto charging = boolean(*reply, QStringLiteral("charging"));
    // Runs before the two setters, so the manager still holds the previous reading during the
    // check.
    checkBatteryAlerts(level, charging);
    setBattery(level);
    setCharging(charging);
}

QCoro::Task<> BridgeManager::refreshPhoneDnd()
{
    QPointer<BridgeManager> self(this);
    const auto reply = co_await request(QStringLiteral("notif.dnd.get"));
    // This overload only stores what the phone reported; the one taking a filter string sends a
    // request to change it.
    if (self && reply)
        setPhoneDnd(PhoneDnd::decode(*reply));
}

QCoro::Task<> BridgeManager::ringPhone()
{
    // Set before the phone answers, and the reply is not looked at: the flag stays on after a
    // failed request until something such as stopRinging clears it.
    setRinging(true);
    co_await request(QStringLiteral("device.ring"));
}

QCoro::Task<bool> BridgeManager::sendSms(QString address, QString body)
{
    const QJsonObject payload{{QStringLiteral("address"), address}, {QStringLiteral("body"), body}};
    const auto reply = co_await request(QStringLiteral("sms.send"), payload);
    co_return reply && saysOk(*reply);
}

// toBool(true) falls back to true, so a reply with no boolean "ok" counts as accepted. A failed
// request or {"ok": false} gives false.
QCoro::Task<bool> BridgeManager::replyToNotification(QString key, QString text)
{
    const QJsonObject payload{{QStringLiteral("key"), key}, {QStringLiteral("text"), text}};
    const auto reply = co_await request(QStringLiteral("notif.reply"), payload);
    // The reply screens keep the text unless the phone took it.
    co_return reply && reply->value(QStringLiteral("ok")).toBool(true);
}

// A secret never leaves for the phone: a one-time code a history row or the tray still holds
// stays here too.
QCoro::Task<bool> BridgeManager::sendClipboardText(QString text)
{
    // Checked here as well as in sendClipboardContent because callers can pass any text. When this
    // check stops a clipboard push, that push reports notTaken, not secret.
    if (Pasteboard::general().isOwnSecret(text))
        co_return false;
    const QJsonObject payload{{QStringLiteral("kind"), QStringLiteral("text")}, {QStringLiteral("text"), text}};
    co_return phoneTookClipboard(co_await request(QStringLiteral("clipboard.set"), payload));
}

QCoro::Task<bool> BridgeManager::pushMacClipboard()
{
    // Folds the outcomes into a bool: a secret, an empty clipboard and a refusal all give false.
    // Unlike pushClipboardOnRequest, it tests neither the connection nor canRead() first.
    co_return co_await sendClipboardContent() == ClipboardPush::Outcome::sent;
}

// Asked for by the user: only a clipboard this program knows to be current, and never to a phone
// that is not there.
QCoro::Task<ClipboardPush::Outcome> BridgeManager::pushClipboardOnRequest()
{
    // Tested before readability, so with both problems present the user hears about the missing
    // connection.
    if (!isConnected())
        co_return ClipboardPush::Outcome::notConnected;
    if (!Pasteboard::general().canRead())
        co_return ClipboardPush::Outcome::unreadable;
    co_return co_await sendClipboardContent();
}

QCoro::Task<> BridgeManager::pushClipboardAndSay()
{
    QPointer<BridgeManager> self(this);
    const ClipboardPush::Outcome outcome = co_await pushClipboardOnRequest();
    if (self)
        showToast(ClipboardPush::description(outcome));
}

// A secret never leaves for the phone, however the clipboard is sent.
QCoro::Task<ClipboardPush::Outcome> BridgeManager::sendClipboardContent()
{
    using Outcome = ClipboardPush::Outcome;
    Pasteboard &pasteboard = Pasteboard::general();
    // Must precede holdsSecret(), so that the secret check and the content sent below rest on the
    // same fresh read.
    pasteboard.readNow();
    if (pasteboard.holdsSecret())
        co_return Outcome::secret;
    // Text wins when the clipboard offers both text and a picture; empty text falls through to the
    // picture.
    if (const auto text = pasteboard.plainText(); text && !text->isEmpty())
        co_return co_await sendClipboardText(*text) ? Outcome::sent : Outcome::notTaken;
    const QImage image = pasteboard.image();
    if (image.isNull())
        co_return Outcome::nothingToSend;
    QByteArray png;
    // The buffer writes straight into png, which therefore has to outlive it. A picture that
    // cannot be encoded is reported as nothing to send.
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG"))
        co_return Outcome::nothingToSend;
    // JSON cannot carry raw bytes, hence Base64, which adds a third: a 3,000,000-byte PNG becomes
    // 4,000,000 characters.
    const QJsonObject payload{{QStringLiteral("kind"), QStringLiteral("image")},
                              {QStringLiteral("image"), QString::fromLatin1(png.toBase64())}};
    co_return phoneTookClipboard(co_await request(QStringLiteral("clipboard.set"), payload)) ? Outcome::sent
                                                                                             : Outcome::notTaken;
}
