#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

// One part of an MMS message; the messages screen loads its picture by partId.
struct MmsAttachment
{
    QString partId;
    QString contentType;

    bool operator==(const MmsAttachment &) const = default;
};

// One SMS/MMS thread of the thread list.
struct SmsConversation
{
    QString threadId;
    QString address;
    std::optional<QString> name;
    QString snippet;
    double date = 0;  // milliseconds since 1970
    qint64 unread = 0;

    static std::optional<SmsConversation> decode(const QJsonObject &json);
    bool operator==(const SmsConversation &) const = default;
};

// One message of a thread.
struct SmsMessage
{
    QString id;
    QString body;
    double date = 0;  // milliseconds since 1970
    bool outgoing = false;
    QList<MmsAttachment> attachments;

    static std::optional<SmsMessage> decode(const QJsonObject &json);
    // The message the open thread shows at once after a send: id "local_" + a new UUID.
    static SmsMessage localOutgoing(const QString &body);
    bool isLocal() const { return id.startsWith(QLatin1String("local_")); }
    bool operator==(const SmsMessage &) const = default;
};

// Who sent an incoming SMS, for the one-time-code notice: the contact name, or the address
// when the name is missing or empty.
QString smsSenderText(const QJsonObject &payload);
