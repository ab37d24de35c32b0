/*
 * Makes messages from two sources: decoded from the phone's JSON, or created here for text just
 * sent. Both fill the same type, and the id prefix tells them apart. Sender names are read
 * straight from the received payload, without decoding a message.
 */
#include "bridge/SmsMessage.h"

#include "bridge/BridgeFrame.h"
#include "bridge/PayloadReader.h"

#include <QDateTime>

using namespace PayloadReader;

std::optional<SmsMessage> SmsMessage::decode(const QJsonObject &json)
{
    const auto id = string(json, QStringLiteral("id"));
    if (!id)
        return std::nullopt;
    SmsMessage message;
    message.id = *id;
    message.body = string(json, QStringLiteral("body")).value_or(QString());
    message.date = dateMilliseconds(json, QStringLiteral("date")).value_or(0);
    message.outgoing = boolean(json, QStringLiteral("outgoing")).value_or(false);
    // An absent or malformed attachment array gives an empty list, so the message itself survives.
    message.attachments = decodeList(objectList(json, QStringLiteral("attachments")).value_or(QList<QJsonObject>()),
                                     [](const QJsonObject &part) -> std::optional<MmsAttachment> {
                                         const auto partId = string(part, QStringLiteral("partId"));
                                         const auto contentType = string(part, QStringLiteral("contentType"));
                                         // A part needs both fields; one lacking either is dropped
                                         // and the others keep their order.
                                         if (!partId || !contentType)
                                             return std::nullopt;
                                         return MmsAttachment{*partId, *contentType};
                                     });
    return message;
}

SmsMessage SmsMessage::localOutgoing(const QString &body)
{
    SmsMessage message;
    // isLocal() looks for this exact prefix, so both must change together.
    message.id = QStringLiteral("local_") + BridgeFrame::newRequestId();
    message.body = body;
    // Milliseconds since 1970, the same unit as decoded dates, so the two can be compared.
    message.date = double(QDateTime::currentMSecsSinceEpoch());
    message.outgoing = true;
    return message;
}

QString SmsMessage::senderText(const QJsonObject &received)
{
    const QString name = string(received, QStringLiteral("name")).value_or(QString());
    // Testing for emptiness covers a missing name and an empty one alike.
    return name.isEmpty() ? string(received, QStringLiteral("address")).value_or(QString()) : name;
}
