#pragma once

#include <QFont>
#include <QLocale>
#include <QString>
#include <QStringList>

// The app's typefaces, chosen here rather than left to the desktop's font matching (which follows
// the process's locale and would draw Hangul, or "·", from another face): Noto Sans CJK in the
// face of the app language's script, whose Latin letters and punctuation go with it, then the
// other CJK faces, then Noto Color Emoji for emoji.
namespace AppFont {

// The first face for a window language: Japanese and Chinese have faces of their own; Korean
// and English take the Korean one.
QString family(const QLocale &language);
// Every face, in the order glyphs are looked for.
QStringList families(const QLocale &language);
// The same with the fixed-pitch face of the window language's script first: the desktop's
// "monospace" is whatever face it has (Noto Sans Mono, DejaVu Sans Mono), not the app's.
QStringList monospacedFamilies(const QLocale &language);
// The application's font, which every text without a font of its own takes.
QFont applicationFont(const QLocale &language);
// Sets the application's font for the window language (the default locale).
void install();

} // namespace AppFont
