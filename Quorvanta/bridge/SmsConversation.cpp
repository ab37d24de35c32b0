/*
 * Decodes one thread of the message list, refusing it without a thread id, by which it is
 * identified.
 */
#include "bridge/SmsConversation.h"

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
    // Left optional, so a thread without a contact name can be told from one whose name is empty.
    conversation.name = string(json, QStringLiteral("name"));
    conversation.snippet = string(json, QStringLiteral("snippet")).value_or(QString());
    // A missing date, or one outside the range dateMilliseconds() accepts, becomes 0.
    conversation.date = dateMilliseconds(json, QStringLiteral("date")).value_or(0);
    // A negative count is no count.
    conversation.unread = std::max<qint64>(0, integer(json, QStringLiteral("unread")).value_or(0));
    return conversation;
}
