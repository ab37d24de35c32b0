/*
 * Derives the title and snippet of a conversation and matches search text against them. matches()
 * builds on displayName() and rowSnippet(), so searching sees the same text as the list.
 */
#include "messages/ConversationText.h"

#include "ui/TextHelpers.h"

namespace ConversationText {

const QStringList &senderPrefixes()
{
    static const QStringList prefixes{QStringLiteral("[Web발신]"), QStringLiteral("[국외발신]"),
                                      QStringLiteral("[국제발신]"), QStringLiteral("[국내발신]")};
    return prefixes;
}

QString displayName(const SmsConversation &conversation)
{
    if (conversation.name && !conversation.name->isEmpty())
        return *conversation.name;
    if (const auto badge = TextHelpers::emergencyAlertBadge(conversation.address))
        return badge->label;
    return TextHelpers::formatPhoneNumber(conversation.address);
}

QString cleanSnippet(const QString &snippet)
{
    QString text = snippet.trimmed();
    for (const QString &prefix : senderPrefixes()) {
        // One pass in list order: "[Web발신] [국외발신] hi" loses both markers, while in the reverse
        // order the second marker stays.
        if (text.startsWith(prefix))
            text = TextHelpers::trimmedOfSpacesAndTabs(text.mid(prefix.size()));
    }
    return text;
}

QString rowSnippet(const QString &snippet)
{
    return cleanSnippet(snippet).replace(QLatin1Char('\n'), QLatin1Char(' '));
}

bool matches(const SmsConversation &conversation, const QString &query)
{
    if (query.isEmpty())
        return true;
    // Both sides are lowered, so case does not matter. The address is searched as stored, next to
    // its formatted form.
    const QString q = query.toLower();
    return displayName(conversation).toLower().contains(q) || rowSnippet(conversation.snippet).toLower().contains(q)
           || conversation.address.contains(q);
}

} // namespace ConversationText
