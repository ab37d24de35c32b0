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
// The text with its last word joined (U+2060 between its characters), so a wrapped text takes
// the whole word to its next line and never ends on a lone character ("…済" / "み").
QString withLastWordWhole(const QString &text);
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
