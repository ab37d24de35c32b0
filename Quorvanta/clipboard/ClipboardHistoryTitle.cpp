#include "clipboard/ClipboardHistoryTitle.h"

#include <QTextBoundaryFinder>

namespace {

// A Windows line end counts as one line break.
QString withLineBreaksAsSpaces(QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return text;
}

QString trimmedOfSpacesAndTabs(const QString &text)
{
    const auto blank = [](QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); };
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && blank(text[start]))
        ++start;
    while (end > start && blank(text[end - 1]))
        --end;
    return text.mid(start, end - start);
}

} // namespace

namespace ClipboardHistoryTitle {

QString shortened(const QString &text, int limit)
{
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
    int count = 0;
    while (graphemes.toNextBoundary() != -1) {
        if (++count == limit) {
            const qsizetype cut = graphemes.position();
            return cut < text.size() ? text.left(cut) + QStringLiteral("…") : text;
        }
    }
    return text;
}

QString forCard(const QString &text)
{
    return shortened(withLineBreaksAsSpaces(text.trimmed()), 60);
}

QString forMenu(const QString &text)
{
    return shortened(trimmedOfSpacesAndTabs(withLineBreaksAsSpaces(text)), 40);
}

} // namespace ClipboardHistoryTitle
