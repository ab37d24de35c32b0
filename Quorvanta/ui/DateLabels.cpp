#include "ui/DateLabels.h"

#include "platform/UserDefaults.h"
#include "platform/language/AppLanguage.h"

#include <QCoreApplication>
#include <QHash>

#include <unicode/dtptngen.h>
#include <unicode/smpdtfmt.h>

#include <memory>

namespace {

icu::Locale icuLocale(const QLocale &locale)
{
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale result = icu::Locale::forLanguageTag(locale.bcp47Name().toStdString(), status);
    return U_SUCCESS(status) ? result : icu::Locale::getDefault();
}

QString fromIcu(const icu::UnicodeString &text)
{
    return QString(reinterpret_cast<const QChar *>(text.getBuffer()), text.length());
}

// The locale's pattern for a skeleton; generators are costly to build, so patterns are kept.
icu::UnicodeString bestPattern(const icu::Locale &locale, const char *skeleton)
{
    static QHash<QString, QString> patterns;
    const QString key = QString::fromLatin1(locale.getName()) + u'|' + QLatin1String(skeleton);
    if (const auto found = patterns.constFind(key); found != patterns.constEnd())
        return icu::UnicodeString(reinterpret_cast<const UChar *>(found->utf16()),
                                  static_cast<int32_t>(found->size()));

    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::DateTimePatternGenerator> generator(
        icu::DateTimePatternGenerator::createInstance(locale, status));
    if (U_FAILURE(status))
        return icu::UnicodeString(skeleton);
    const icu::UnicodeString pattern = generator->getBestPattern(icu::UnicodeString(skeleton), status);
    if (U_FAILURE(status))
        return icu::UnicodeString(skeleton);
    patterns.insert(key, fromIcu(pattern));
    return pattern;
}

// The stored language choice, read anew each time, mapped to a locale as the windows map it.
QLocale appLanguageLocale()
{
    const QString stored = UserDefaults::standard().stringValue(QString::fromLatin1(AppLanguage::languageKey));
    return AppLanguage::locale(stored);
}

} // namespace

DateLabels::DateLabels()
    : DateLabels(appLanguageLocale(), QDateTime::currentDateTime())
{
}

DateLabels::DateLabels(const QLocale &locale, const QDateTime &now)
    : m_locale(locale)
    , m_now(now.toLocalTime())
{
}

QString DateLabels::format(const QDateTime &date, const char *skeleton) const
{
    const icu::Locale locale = icuLocale(m_locale);
    UErrorCode status = U_ZERO_ERROR;
    icu::SimpleDateFormat formatter(bestPattern(locale, skeleton), locale, status);
    if (U_FAILURE(status))
        return m_locale.toString(date.toLocalTime(), QLocale::ShortFormat);
    icu::UnicodeString text;
    formatter.format(static_cast<UDate>(date.toMSecsSinceEpoch()), text);
    return fromIcu(text);
}

bool DateLabels::isInCurrentYear(const QDateTime &date) const
{
    return date.toLocalTime().date().year() == m_now.date().year();
}

qint64 DateLabels::daysBeforeToday(const QDateTime &date) const
{
    return date.toLocalTime().date().daysTo(m_now.date());
}

QString DateLabels::timeLabel(const QDateTime &date) const
{
    return format(date, "jm");
}

QString DateLabels::listDateLabel(const QDateTime &date) const
{
    const qint64 days = daysBeforeToday(date);
    if (days == 0)
        return timeLabel(date);
    if (days == 1)
        return QCoreApplication::translate("Localizable", "어제");
    if (days < 7)
        return format(date, "EEEE");
    return format(date, isInCurrentYear(date) ? "MMMd" : "yMMMd");
}

QString DateLabels::daySectionLabel(const QDateTime &date) const
{
    const qint64 days = daysBeforeToday(date);
    if (days == 0)
        return QCoreApplication::translate("Localizable", "오늘");
    if (days == 1)
        return QCoreApplication::translate("Localizable", "어제");
    return format(date, isInCurrentYear(date) ? "MMMdEEEE" : "yMMMd");
}
