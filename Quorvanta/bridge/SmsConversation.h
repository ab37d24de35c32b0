#pragma once

#include <QJsonObject>
#include <QString>

#include <optional>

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
