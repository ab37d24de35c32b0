#include "ui/DateLabels.h"

#include "platform/UserDefaults.h"
#include "platform/language/AppLanguage.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <unicode/dtptngen.h>
#include <unicode/smpdtfmt.h>

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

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

// The locale's pattern for a skeleton.
icu::UnicodeString bestPattern(const icu::Locale &locale, const char *skeleton)
{
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::DateTimePatternGenerator> generator(
        icu::DateTimePatternGenerator::createInstance(locale, status));
    if (U_FAILURE(status))
        return icu::UnicodeString(skeleton);
    const icu::UnicodeString pattern = generator->getBestPattern(icu::UnicodeString(skeleton), status);
    return U_SUCCESS(status) ? pattern : icu::UnicodeString(skeleton);
}

// The locale's pattern for hours and minutes without its minutes: "a h", "h a", "H", "HH".
icu::UnicodeString hourPattern(const icu::Locale &locale)
{
    static const QRegularExpression minutes(QStringLiteral("[:.]?m+"));
    const QString pattern = fromIcu(bestPattern(locale, "jm")).remove(minutes).trimmed();
    return icu::UnicodeString(reinterpret_cast<const char16_t *>(pattern.utf16()), int(pattern.size()));
}

// A formatter for the locale and the pattern made once per key, or nullptr. Building one (pattern
// generator, calendar, number formats) costs more than a list row may take, so each thread keeps
// those it made.
const icu::SimpleDateFormat *formatterFor(const icu::Locale &locale, const char *key,
                                          const std::function<icu::UnicodeString()> &pattern)
{
    thread_local std::unordered_map<std::string, std::unique_ptr<icu::SimpleDateFormat>> formatters;
    std::unique_ptr<icu::SimpleDateFormat> &formatter = formatters[std::string(locale.getName()) + '|' + key];
    if (!formatter) {
        UErrorCode status = U_ZERO_ERROR;
        auto made = std::make_unique<icu::SimpleDateFormat>(pattern(), locale, status);
        if (U_SUCCESS(status))
            formatter = std::move(made);
    }
    return formatter.get();
}

QString formatted(const icu::SimpleDateFormat *formatter, const QDateTime &date)
{
    icu::UnicodeString text;
    formatter->format(static_cast<UDate>(date.toMSecsSinceEpoch()), text);
    return fromIcu(text);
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
    const icu::SimpleDateFormat *formatter = formatterFor(locale, skeleton, [&] { return bestPattern(locale, skeleton); });
    return formatter ? formatted(formatter, date) : m_locale.toString(date.toLocalTime(), QLocale::ShortFormat);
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

QString DateLabels::dateTimeLabel(const QDateTime &date) const
{
    return format(date, isInCurrentYear(date) ? "MMMEdjmm" : "yMMMEdjmm");
}

QString DateLabels::hourLabel(const QDateTime &date) const
{
    const icu::Locale locale = icuLocale(m_locale);
    const icu::SimpleDateFormat *formatter = formatterFor(locale, "hour of jm", [&] { return hourPattern(locale); });
    return formatter ? formatted(formatter, date) : QString::number(date.toLocalTime().time().hour());
}

QString DateLabels::dayLabel(const QDateTime &date) const
{
    return format(date, "yMMMMEEEEd");
}

QString DateLabels::monthLabel(const QDateTime &date) const
{
    return format(date, "yMMMM");
}

QString DateLabels::numericDateLabel(const QDateTime &date) const
{
    return format(date, "yMd");
}
