#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

// Pure helpers that turn phone data into display text and small display decisions.
// "Characters" are user-perceived characters (grapheme clusters).
namespace TextHelpers {

// Korean phone numbers in their display form; anything no rule fits comes back trimmed.
// The text without the spaces (of every kind) and tabs at its ends; line breaks stay.
QString trimmedOfSpacesAndTabs(const QString &text);

QString formatPhoneNumber(const QString &number);
// Digits grouped with hyphens (Seoul 02, 10 or 11 digits), or unchanged.
QString formatNationalNumber(const QString &digits);
bool looksLikePhoneNumber(const QString &text);
bool looksLikeSpam(const QString &text);
qint64 unicodeScalarSum(const QString &text);
// Index 0...5 into the avatar palette; the same name always gets the same colour.
int monogramPaletteIndex(const QString &name);
// One or two characters, or "?".
QString monogramInitials(const QString &name);
// Whether the text holds Japanese or Chinese writing: kana or Han characters.
bool containsKanaOrHan(const QString &text);
// Wrapped text that ends in Japanese or Chinese, with its last words joined (U+2060 between their
// characters) until they hold four letters: the last line never holds one or two characters cut
// from their word ("…にす" / "る"). Other text comes back as it is. The layout's own line breaking
// already keeps small kana, closing marks and "！" off the start of a line.
QString withLineBreakRules(const QString &text);
// A title, button or short label: besides the line-break rules, each Japanese or Chinese word keeps
// its characters together, so the text wraps only between words ("ペアリング", never "ペア" / "リング").
QString withWholeWords(const QString &text);
// A file's size, the same everywhere in the app: "0 B", "2 KB", "1.5 MB", "1.00 GB", steps of 1024.
QString formatFileSize(qint64 size);
// The code exactly as written, when the text mentions a verification keyword.
std::optional<QString> extractOneTimeCode(const QString &text);

struct EmergencyAlertBadge {
    QString label;
    // Name of the colour token in Theme: "danger", "warning" or "brandAccent".
    QString colorToken;
    bool operator==(const EmergencyAlertBadge &) const = default;
};
// The badge of a Korean wireless emergency alert (CMAS) message.
std::optional<EmergencyAlertBadge> emergencyAlertBadge(const QString &text);

} // namespace TextHelpers
