#pragma once

#include <QString>

#include <optional>

// The companion app's connection code: only its letters and digits count.
namespace ConnectionCode {

constexpr int minimumLength = 12;

// Upper-cased, then reduced to the Unicode letters and numbers, in order.
QString normalized(const QString &code);
// User-perceived characters.
int length(const QString &text);
bool isUsable(const QString &code);
// The trimmed text between name="pairing_token"> and the next </string>; none when a marker
// is missing or the text is empty.
std::optional<QString> fromPreferences(const QString &preferencesXml);

} // namespace ConnectionCode
