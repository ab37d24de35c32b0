/*
 * Decodes threads and messages from phone payloads, creates the local copy of an outgoing message,
 * and picks the text that names a sender. A thread or message without a string id is refused,
 * while other fields fall back to defaults. Unread counts are cut to whole numbers and kept from
 * going below zero: 2.7 becomes 2, and -3 becomes 0.
 */
#include "bridge/SmsRecords.h"

#include "bridge/BridgeFrame.h"
#include "bridge/PayloadReader.h"

#include <QDateTime>

using namespace PayloadReader;

std::optional<SmsConversation> SmsConversation::decode(const QJsonObject &json)
{
    const auto threadId = string(json, QStringLiteral("threadId"));
    if (!threadId)
        return std::nullopt;
    SmsConversation conversation;
    conversation.threadId = *threadId;
    conversation.address = string(json, QStringLiteral("address")).value_or(QString());
    // No default here: an absent name remains distinguishable from an empty one.
    conversation.name = string(json, QStringLiteral("name"));
    conversation.snippet = string(json, QStringLiteral("snippet")).value_or(QString());
    conversation.date = number(json, QStringLiteral("date")).value_or(0);
    // A negative count is no count.
    conversation.unread = std::max<qint64>(0, integer(json, QStringLiteral("unread")).value_or(0));
    return conversation;
}

std::optional<SmsMessage> SmsMessage::decode(const QJsonObject &json)
{
    const auto id = string(json, QStringLiteral("id"));
    // An id sent as a JSON number is also refused, because string() does not convert.
    if (!id)
        return std::nullopt;
    SmsMessage message;
    message.id = *id;
    message.body = string(json, QStringLiteral("body")).value_or(QString());
    message.date = number(json, QStringLiteral("date")).value_or(0);
    message.outgoing = boolean(json, QStringLiteral("outgoing")).value_or(false);
    // objectList() refuses an array holding any non-object, which leaves the message with no
    // attachments; an object that merely lacks a field costs only itself.
    message.attachments = decodeList(objectList(json, QStringLiteral("attachments")).value_or(QList<QJsonObject>()),
                                     [](const QJsonObject &part) -> std::optional<MmsAttachment> {
                                         const auto partId = string(part, QStringLiteral("partId"));
                                         const auto contentType = string(part, QStringLiteral("contentType"));
                                         if (!partId || !contentType)
                                             return std::nullopt;
                                         return MmsAttachment{*partId, *contentType};
                                     });
    return message;
}

SmsMessage SmsMessage::localOutgoing(const QString &body)
{
    SmsMessage message;
    // The prefix marks the message as local, and the fresh request id keeps two sends of the same
    // text apart.
    message.id = QStringLiteral("local_") + BridgeFrame::newRequestId();
    message.body = body;
    message.date = double(QDateTime::currentMSecsSinceEpoch());
    message.outgoing = true;
    return message;
}

QString smsSenderText(const QJsonObject &payload)
{
    const QString name = string(payload, QStringLiteral("name")).value_or(QString());
    // The address is read only when the name is empty; with neither present the result is empty.
    return name.isEmpty() ? string(payload, QStringLiteral("address")).value_or(QString()) : name;
}
