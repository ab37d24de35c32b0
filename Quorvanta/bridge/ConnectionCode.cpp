/*
 * Cleans, measures and extracts connection codes. The usability check runs on the normalized form,
 * so separators typed into a code add nothing to its length. Extraction only trims the text it
 * finds and does not apply that check.
 */
#include "bridge/ConnectionCode.h"

#include <QList>
#include <QTextBoundaryFinder>

namespace ConnectionCode {

QString normalized(const QString &code)
{
    const QString upper = code.toUpper();
    // Whole code points are tested, because a letter outside the basic plane takes two UTF-16
    // units and neither half counts as a letter.
    QList<uint> kept = upper.toUcs4();
    kept.removeIf([](uint character) { return !QChar::isLetterOrNumber(character); });
    return QString::fromUcs4(reinterpret_cast<const char32_t *>(kept.constData()), kept.size());
}

int length(const QString &text)
{
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
    int count = 0;
    while (graphemes.toNextBoundary() != -1)
        ++count;
    return count;
}

bool isUsable(const QString &code)
{
    // For example, "ab-12" becomes "AB12", whose length 4 is below the minimum of 12.
    return length(normalized(code)) >= minimumLength;
}

std::optional<QString> fromPreferences(const QString &preferencesXml)
{
    static const QString startMarker = QStringLiteral("name=\"pairing_token\">");
    static const QString endMarker = QStringLiteral("</string>");
    const qsizetype start = preferencesXml.indexOf(startMarker);
    if (start < 0)
        return std::nullopt;
    const qsizetype codeStart = start + startMarker.size();
    // Searching from codeStart skips closing tags of earlier entries.
    const qsizetype end = preferencesXml.indexOf(endMarker, codeStart);
    if (end < 0)
        return std::nullopt;
    const QString code = preferencesXml.mid(codeStart, end - codeStart).trimmed();
    if (code.isEmpty())
        return std::nullopt;
    return code;
}

} // namespace ConnectionCode
