#pragma once

#include <QList>
#include <QLocale>
#include <QString>

#include <functional>
#include <optional>

class QCoreApplication;
class QTranslator;

// The application's own language choice, stored under "appLanguage". The per-application
// language list "AppleLanguages" is written beside it and applied at start-up.
namespace AppLanguage {

enum class Language { system, ko, en, ja, zhHans };

inline constexpr auto languageKey = "appLanguage";
inline constexpr auto languageListKey = "AppleLanguages";

QList<Language> allCases();
QString rawValue(Language language);
// Exact, case-sensitive match of a raw value.
std::optional<Language> fromRawValue(const QString &text);
// "zh-Hans" for zhHans, otherwise the raw value.
QString languageCode(Language language);

Language current();
// The locale of the windows for a stored "appLanguage" text: dates and times follow it. The
// system choice is the first preferred language the app speaks, else Korean.
QLocale locale(const QString &storedText);

// Stores the choice and relaunches the application.
void apply(Language language);
void relaunch();
// What relaunch() does unless replaced: starts the program again with the same arguments and quits.
void startNewInstanceAndQuit();
// Replaces what relaunch() does (the single-instance owner hands over its claim; tests record).
void setRelauncher(std::function<void()> relauncher);

// Applies the stored choice to the process: default locale, Qt's own translations for it, and the
// translator of the language list's first entry that has one. The translators stay owned by the
// application.
void applyAtStartup(QCoreApplication &application);
// Translation file base names tried for a locale, e.g. "quorvanta_en".
QString translationFile(const QLocale &locale);

} // namespace AppLanguage
