/*
 * Hands QML calls on to the plain C++ text helpers, the Korean particle filler and the date
 * labels, and keeps no state of its own. Results that QML has no type for are converted on the way
 * out, so an absent optional arrives as an empty text or an empty map. Each date call builds its
 * own DateLabels, and nothing carries over from one label to the next.
 */
#include "ui/TextHelpersQml.h"

#include "ui/DateLabels.h"
#include "ui/KoreanParticles.h"
#include "ui/TextHelpers.h"

QString TextHelpersQml::formatPhoneNumber(const QString &number)
{
    return TextHelpers::formatPhoneNumber(number);
}

bool TextHelpersQml::looksLikePhoneNumber(const QString &text)
{
    return TextHelpers::looksLikePhoneNumber(text);
}

bool TextHelpersQml::looksLikeSpam(const QString &text)
{
    return TextHelpers::looksLikeSpam(text);
}

int TextHelpersQml::monogramPaletteIndex(const QString &name)
{
    return TextHelpers::monogramPaletteIndex(name);
}

QString TextHelpersQml::monogramInitials(const QString &name)
{
    return TextHelpers::monogramInitials(name);
}

QString TextHelpersQml::withLineBreakRules(const QString &text)
{
    return TextHelpers::withLineBreakRules(text);
}

QString TextHelpersQml::withWholeWords(const QString &text)
{
    return TextHelpers::withWholeWords(text);
}

QString TextHelpersQml::formatFileSize(qint64 size)
{
    return TextHelpers::formatFileSize(size);
}

QString TextHelpersQml::extractOneTimeCode(const QString &text)
{
    // QML can't hold a std::optional, so screens test the text for being empty.
    return TextHelpers::extractOneTimeCode(text).value_or(QString());
}

QVariantMap TextHelpersQml::emergencyAlertBadge(const QString &text)
{
    const auto badge = TextHelpers::emergencyAlertBadge(text);
    // The empty map reaches JavaScript as an object, which counts as true, so a screen has to test
    // a key such as label and not the map itself.
    if (!badge)
        return {};
    // QML looks these keys up by name at run time; renaming one here leaves its readers with
    // undefined, without a compile error.
    return {{QStringLiteral("label"), badge->label}, {QStringLiteral("colorToken"), badge->colorToken}};
}

QString TextHelpersQml::withParticle(const QString &text, const QString &word)
{
    return KoreanParticles::filledIn(text, word);
}

QString TextHelpersQml::timeLabel(const QDateTime &date)
{
    return DateLabels().timeLabel(date);
}

QString TextHelpersQml::listDateLabel(const QDateTime &date)
{
    return DateLabels().listDateLabel(date);
}

QString TextHelpersQml::daySectionLabel(const QDateTime &date)
{
    return DateLabels().daySectionLabel(date);
}

QString TextHelpersQml::dateTimeLabel(const QDateTime &date)
{
    return DateLabels().dateTimeLabel(date);
}

QString TextHelpersQml::timeFieldLabel(const QDateTime &date, const QString &pattern)
{
    return DateLabels().timeFieldLabel(date, pattern);
}

QString TextHelpersQml::dayLabel(const QDateTime &date)
{
    return DateLabels().dayLabel(date);
}

QString TextHelpersQml::monthLabel(const QDateTime &date)
{
    return DateLabels().monthLabel(date);
}
