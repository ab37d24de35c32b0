#include "ui/DateLabels.h"

#include "platform/UserDefaults.h"
#include "platform/language/AppLanguage.h"

#include <QCoreApplication>

#include <unicode/dtfmtsym.h>
#include <unicode/dtptngen.h>
#include <unicode/fpositer.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>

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

icu::UnicodeString toIcu(const QString &text)
{
    return icu::UnicodeString(reinterpret_cast<const char16_t *>(text.utf16()), int(text.size()));
}

// The kind of time field ICU reports, or nothing for a field of no time.
QString timeFieldKind(int field)
{
    switch (field) {
    case UDAT_HOUR_OF_DAY0_FIELD:
    case UDAT_HOUR_OF_DAY1_FIELD:
    case UDAT_HOUR0_FIELD:
    case UDAT_HOUR1_FIELD:
        return QStringLiteral("hour");
    case UDAT_MINUTE_FIELD:
        return QStringLiteral("minute");
    case UDAT_AM_PM_FIELD:
    case UDAT_AM_PM_MIDNIGHT_NOON_FIELD:
    case UDAT_FLEXIBLE_DAY_PERIOD_FIELD:
        return QStringLiteral("dayPeriod");
    default:
        return {};
    }
}

// 1:02 (GMT): every number of the time has one digit, so only padding makes a field wider.
constexpr UDate oneOhTwo = (60 + 2) * 60 * 1000.0;

// The pattern that writes the field alone: its letter, as many times as the field is wide at 1:02.
// One AM/PM word whatever the pattern: the field steps between the two halves of the day.
QString timeFieldPattern(const QString &kind, int field, const icu::UnicodeString &written)
{
    if (kind == QStringLiteral("dayPeriod"))
        return QStringLiteral("a");
    return QString(written.countChar32(), QChar(icu::DateFormatSymbols::getPatternUChars()[field]));
}

// The time fields of a pattern in order, as ICU places them in the time it writes.
QList<DateLabels::TimeField> timeFieldsOf(const icu::UnicodeString &pattern, const icu::Locale &locale)
{
    UErrorCode status = U_ZERO_ERROR;
    icu::SimpleDateFormat formatter(pattern, locale, status);
    formatter.setTimeZone(*icu::TimeZone::getGMT());
    icu::UnicodeString written;
    icu::FieldPositionIterator positions;
    formatter.format(oneOhTwo, written, &positions, status);
    if (U_FAILURE(status))
        return {};
    QList<DateLabels::TimeField> fields;
    int32_t literalStart = 0;
    icu::FieldPosition position;
    while (positions.next(position)) {
        const QString kind = timeFieldKind(position.getField());
        if (kind.isEmpty())
            continue;
        const int32_t begin = position.getBeginIndex();
        const int32_t end = position.getEndIndex();
        const QString pattern = timeFieldPattern(kind, position.getField(), written.tempSubStringBetween(begin, end));
        fields.append({kind, pattern, fromIcu(written.tempSubStringBetween(literalStart, begin)).trimmed(), {}});
        literalStart = end;
    }
    if (!fields.isEmpty())
        fields.last().textAfter = fromIcu(written.tempSubString(literalStart)).trimmed();
    return fields;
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

QList<DateLabels::TimeField> DateLabels::timeFields() const
{
    const icu::Locale locale = icuLocale(m_locale);
    return timeFieldsOf(bestPattern(locale, "jm"), locale);
}

QString DateLabels::timeFieldLabel(const QDateTime &date, const QString &pattern) const
{
    const icu::Locale locale = icuLocale(m_locale);
    const QByteArray key = "field " + pattern.toUtf8();
    const icu::SimpleDateFormat *formatter = formatterFor(locale, key.constData(), [&] { return toIcu(pattern); });
    return formatter ? formatted(formatter, date) : m_locale.toString(date.toLocalTime(), pattern);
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
