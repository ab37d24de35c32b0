/*
 * Builds font family lists from a locale's language and sets the resulting font on the
 * application. family picks the leading face, families puts the other faces behind it, and
 * monospacedFamilies and applicationFont build on that list. install reads the default QLocale, so
 * that locale must be set before it runs.
 */
#include "ui/AppFont.h"

#include <QGuiApplication>

namespace AppFont {
namespace {
const QString korean = QStringLiteral("Noto Sans CJK KR");
const QString japanese = QStringLiteral("Noto Sans CJK JP");
const QString chinese = QStringLiteral("Noto Sans CJK SC");
const QString emoji = QStringLiteral("Noto Color Emoji");
const QString monospacedKorean = QStringLiteral("Noto Sans Mono CJK KR");
const QString monospacedJapanese = QStringLiteral("Noto Sans Mono CJK JP");
const QString monospacedChinese = QStringLiteral("Noto Sans Mono CJK SC");
} // namespace

QString family(const QLocale &language)
{
    switch (language.language()) {
    case QLocale::Japanese:
        return japanese;
    case QLocale::Chinese:
        return chinese;
    default:
        return korean;
    }
}

QStringList families(const QLocale &language)
{
    // Japanese gives JP, KR, SC and then emoji; the contains test keeps the leading face from
    // appearing twice.
    QStringList faces{family(language)};
    for (const QString &face : {korean, japanese, chinese}) {
        if (!faces.contains(face))
            faces.append(face);
    }
    faces.append(emoji);
    return faces;
}

QStringList monospacedFamilies(const QLocale &language)
{
    const QString face = family(language);
    const QString monospaced = face == japanese ? monospacedJapanese : face == chinese ? monospacedChinese : monospacedKorean;
    return QStringList{monospaced} + families(language);
}

QFont applicationFont(const QLocale &language)
{
    QFont font = QGuiApplication::font();
    font.setFamilies(families(language));
    // A pixel size replaces any point size the inherited font came with.
    font.setPixelSize(13);
    return font;
}

void install()
{
    QGuiApplication::setFont(applicationFont(QLocale()));
}

} // namespace AppFont
