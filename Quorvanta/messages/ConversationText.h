#pragma once

#include "bridge/SmsConversation.h"

#include <QString>
#include <QStringList>

// The texts a conversation shows and is searched by.
namespace ConversationText {

// Markers carriers put before a forwarded text, tried once each in this order.
const QStringList &senderPrefixes();

// The name when it is not empty, else the emergency-alert label, else the formatted number.
QString displayName(const SmsConversation &conversation);
// The snippet trimmed, without its leading sender markers.
QString cleanSnippet(const QString &snippet);
// cleanSnippet on one line: each line feed becomes a space.
QString rowSnippet(const QString &snippet);
// Whether the list's search text finds the conversation; an empty text finds every one.
bool matches(const SmsConversation &conversation, const QString &query);

} // namespace ConversationText
