/*
 * Keeps the language choice in UserDefaults under two keys and turns it into locales and
 * translators when the program starts. apply() writes both keys and then relaunches, so a change
 * takes effect in the next process, where applyAtStartup() reads them back. The choice itself sets
 * the window locale, while the language list decides which of the app's translations is loaded. A
 * missing or unknown stored choice counts as the system one.
 */
#include "platform/language/AppLanguage.h"

#include "platform/UserDefaults.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QLibraryInfo>
#include <QProcess>
#include <QTimer>
#include <QTranslator>

namespace AppLanguage {
namespace {

struct Case
{
    Language language;
    const char *rawValue;
    const char *code;
};

// The system row must stay first, because caseOf() falls back to cases[0] for a value that has no
// row.
constexpr Case cases[] = {
    {Language::system, "system", ""},
    {Language::ko, "ko", "ko"},
    {Language::en, "en", "en"},
    {Language::ja, "ja", "ja"},
    {Language::zhHans, "zhHans", "zh-Hans"},
};

const Case &caseOf(Language language)
{
    for (const Case &entry : cases) {
        if (entry.language == language)
            return entry;
    }
    return cases[0];
}

// The slot is a static inside the function, so it exists from its first use, whatever the order of
// static initialization. It starts out filled, which lets relaunch() call it without a check.
std::function<void()> &relauncherSlot()
{
    static std::function<void()> relauncher = startNewInstanceAndQuit;
    return relauncher;
}

// The stored language list, else the system's preferred languages.
QStringList preferredLanguages()
{
    const auto stored = UserDefaults::standard().object(QString::fromLatin1(languageListKey));
    // A value that is not an array, or an empty array, counts as no list at all.
    if (stored && stored->isArray() && !stored->toArray().isEmpty()) {
        QStringList list;
        for (const QJsonValue &value : stored->toArray())
            list.append(value.toString());
        return list;
    }
    return QLocale::system().uiLanguages();
}

// The language the windows are shown in when the system decides: the first preferred language
// the app speaks, else its own Korean.
QLocale shownSystemLocale()
{
    // The candidate is returned whole, region included: for the list fr-FR, ja-JP, en-US the
    // French entry is passed over and the result is ja-JP.
    for (const QString &language : preferredLanguages()) {
        const QLocale candidate(language);
        switch (candidate.language()) {
        case QLocale::Korean:
        case QLocale::English:
        case QLocale::Japanese:
        case QLocale::Chinese:
            return candidate;
        default:
            break;
        }
    }
    return QLocale(QLocale::Korean, QLocale::SouthKorea);
}

// Qt's own texts (its dialogs' buttons, key names) in the window language, Korean included, from
// the translations Qt installs beside itself.
void installQtTranslations(QCoreApplication &application, const QLocale &windowLocale)
{
    auto *translator = new QTranslator(&application);
    // For Japanese this looks for a file such as qt_ja in Qt's translations folder. A translator
    // that loaded nothing is deleted at once instead of staying with the application.
    if (translator->load(windowLocale, QStringLiteral("qt"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

} // namespace

QList<Language> allCases()
{
    QList<Language> list;
    for (const Case &entry : cases)
        list.append(entry.language);
    return list;
}

QString rawValue(Language language)
{
    return QString::fromLatin1(caseOf(language).rawValue);
}

std::optional<Language> fromRawValue(const QString &text)
{
    for (const Case &entry : cases) {
        if (text == QLatin1String(entry.rawValue))
            return entry.language;
    }
    return std::nullopt;
}

QString languageCode(Language language)
{
    return QString::fromLatin1(caseOf(language).code);
}

Language current()
{
    return fromRawValue(UserDefaults::standard().stringValue(QString::fromLatin1(languageKey)))
        .value_or(Language::system);
}

QLocale locale(const QString &storedText)
{
    const Language language = fromRawValue(storedText).value_or(Language::system);
    if (language == Language::system)
        return shownSystemLocale();
    return QLocale(languageCode(language));
}

// Both keys are written and synchronized before the relaunch, since the new process reads them as
// it starts. Choosing zhHans stores "zhHans" as the choice and a list holding just "zh-Hans".
void apply(Language language)
{
    UserDefaults &defaults = UserDefaults::standard();
    defaults.set(QString::fromLatin1(languageKey), rawValue(language));
    // Without the removal, the list of the former choice would still hide the system's preferred
    // languages.
    if (language == Language::system)
        defaults.remove(QString::fromLatin1(languageListKey));
    else
        defaults.set(QString::fromLatin1(languageListKey), QJsonArray{languageCode(language)});
    defaults.synchronize();
    relaunch();
}

void relaunch()
{
    relauncherSlot()();
}

void setRelauncher(std::function<void()> relauncher)
{
    // An empty function brings back the default, so the slot never becomes uncallable.
    relauncherSlot() = relauncher ? std::move(relauncher) : startNewInstanceAndQuit;
}

void startNewInstanceAndQuit()
{
    // The first argument is the program's own name, which startDetached() supplies itself.
    QProcess::startDetached(QCoreApplication::applicationFilePath(), QCoreApplication::arguments().mid(1));
    // The zero timer lets the caller finish first; the quit happens when control is back in the
    // event loop.
    QTimer::singleShot(0, qApp, &QCoreApplication::quit);
}

QString translationFile(const QLocale &locale)
{
    // The language code alone would be "zh", without the script, so the name is spelled out.
    // Chinese of any script or region gets this file.
    if (locale.language() == QLocale::Chinese)
        return QStringLiteral("quorvanta_zh_Hans");
    return QStringLiteral("quorvanta_") + QLocale::languageToCode(locale.language());
}

void applyAtStartup(QCoreApplication &application)
{
    const QLocale windowLocale = locale(UserDefaults::standard().stringValue(QString::fromLatin1(languageKey)));
    QLocale::setDefault(windowLocale);
    installQtTranslations(application, windowLocale);

    auto *translator = new QTranslator(&application);
    for (const QString &language : preferredLanguages()) {
        const QLocale candidate(language);
        // The source texts are Korean already, so the search ends here with no translator. With
        // the list ko, en, going on would load English over the preferred Korean.
        if (candidate.language() == QLocale::Korean)
            break;
        // An entry whose file does not load is passed over and the next one is tried.
        if (translator->load(translationFile(candidate), QStringLiteral(":/i18n"))) {
            QCoreApplication::installTranslator(translator);
            return;
        }
    }
    delete translator;
}

} // namespace AppLanguage
