#pragma once

#include "bridge/MmsAttachment.h"

#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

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
    // Who sent an incoming SMS ("sms.received"), for the one-time-code notice: the contact name,
    // or the address when the name is missing or empty.
    static QString senderText(const QJsonObject &received);
    bool operator==(const SmsMessage &) const = default;
};
