/*
 * Works out a readable app name from a notification's label and package.
 */
#include "platform/notifier/BridgeNotification.h"

#include <QStringList>
#include <QTextBoundaryFinder>

namespace {

QString withCapitalFirstCharacter(QString text)
{
    if (text.isEmpty())
        return text;
    // A whole grapheme is taken, so a surrogate pair or a combining accent is not cut apart.
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
    const qsizetype end = graphemes.toNextBoundary();
    return text.left(end).toUpper() + text.mid(end);
}

} // namespace

QString BridgeNotification::displayAppName() const
{
    // A label that equals the package or contains a dot is treated as a package name:
    // com.example.chat becomes "Chat".
    if (!app.isEmpty() && app != package && !app.contains(QLatin1Char('.')))
        return app;
    const QString source = app.isEmpty() ? package : app;
    const QStringList pieces = source.split(QLatin1Char('.'), Qt::SkipEmptyParts);
    return withCapitalFirstCharacter(pieces.isEmpty() ? app : pieces.last());
}
