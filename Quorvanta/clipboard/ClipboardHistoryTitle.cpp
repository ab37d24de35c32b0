/*
 * Folds a copied text into one line and cuts it between user-perceived characters.
 */
#include "clipboard/ClipboardHistoryTitle.h"

#include "ui/TextHelpers.h"

#include <QTextBoundaryFinder>

namespace {

// A Windows line end counts as one line break.
QString withLineBreaksAsSpaces(QString text)
{
    // Must come before the single newline is replaced, or "\r\n" would leave a stray carriage
    // return.
    text.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return text;
}

} // namespace

namespace ClipboardHistoryTitle {

QString shortened(const QString &text, int limit)
{
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
    int count = 0;
    while (graphemes.toNextBoundary() != -1) {
        // Counts graphemes, not UTF-16 units, so a combined emoji stays whole. With limit 3,
        // "abcd" becomes "abc…", while "abc" ends at the cut and is returned unchanged.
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
    return shortened(TextHelpers::trimmedOfSpacesAndTabs(withLineBreaksAsSpaces(text)), 40);
}

} // namespace ClipboardHistoryTitle
