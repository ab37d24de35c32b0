/*
 * Splits, trims and parses text mostly through views, without copying it. The views returned by
 * nonEmptyLines and trimBlanksAndTabs point into the caller's text, which must outlive them;
 * firstNonEmptyLine returns its own copy. strictInteger reports bad input as nullopt, so it cannot
 * be mistaken for 0.
 */
#include "adb/TextLines.h"

namespace TextLines {

QList<QStringView> nonEmptyLines(QStringView text)
{
    QList<QStringView> lines;
    for (QStringView line : text.tokenize(u'\n', Qt::SkipEmptyParts))
        lines.append(line);
    return lines;
}

QStringView trimBlanksAndTabs(QStringView text)
{
    const auto isBlankOrTab = [](QChar c) { return c == u' ' || c == u'\t'; };
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isBlankOrTab(text[begin]))
        ++begin;
    while (end > begin && isBlankOrTab(text[end - 1]))
        --end;
    // For text of blanks alone, begin has reached end and the result is empty.
    return text.sliced(begin, end - begin);
}

std::optional<QString> firstNonEmptyLine(const QString &text)
{
    for (QStringView line : nonEmptyLines(text)) {
        const QStringView trimmed = trimBlanksAndTabs(line);
        if (!trimmed.isEmpty())
            return trimmed.toString();
    }
    return std::nullopt;
}

std::optional<qint64> strictInteger(QStringView text)
{
    const QStringView digits = text.startsWith(u'+') || text.startsWith(u'-') ? text.sliced(1) : text;
    if (digits.isEmpty())
        return std::nullopt;
    // Checked by hand because toLongLong alone would also accept surrounding whitespace.
    for (QChar c : digits) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
    }
    bool ok = false;
    // The minus sign stays in the conversion, as the lowest qint64 has no positive counterpart.
    // Overflow clears ok and gives nullopt.
    const qint64 value = text.startsWith(u'+') ? digits.toLongLong(&ok, 10) : text.toLongLong(&ok, 10);
    return ok ? std::optional<qint64>(value) : std::nullopt;
}

} // namespace TextLines
