#include "ui/DateLabels.h"

#include "platform/UserDefaults.h"
#include "platform/language/AppLanguage.h"

#include <QCoreApplication>

#include <unicode/dtptngen.h>
#include <unicode/smpdtfmt.h>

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

// The kind of field a pattern letter writes, or nothing for a letter of no time field.
QString timeFieldKind(QChar letter)
{
    if (QStringLiteral("hHKk").contains(letter))
        return QStringLiteral("hour");
    if (letter == QLatin1Char('m'))
        return QStringLiteral("minute");
    if (QStringLiteral("abB").contains(letter))
        return QStringLiteral("dayPeriod");
    return {};
}

// The literal text of the quote starting at `at` ('' is a quote mark) and where the pattern goes on.
std::pair<QString, qsizetype> quotedText(const QString &pattern, qsizetype at)
{
    const qsizetype end = pattern.indexOf(QLatin1Char('\''), at + 1);
    const qsizetype stop = end < 0 ? pattern.size() : end;
    return {stop == at + 1 ? QStringLiteral("'") : pattern.mid(at + 1, stop - at - 1), stop + 1};
}

// The fields of a time pattern ("h:mm a") in order, each with the literal text before it.
QList<DateLabels::TimeField> splitTimePattern(const QString &pattern)
{
    QList<DateLabels::TimeField> fields;
    QString literal;
    for (qsizetype at = 0; at < pattern.size();) {
        if (pattern[at] == QLatin1Char('\'')) {
            const auto [text, next] = quotedText(pattern, at);
            literal += text;
            at = next;
            continue;
        }
        qsizetype end = at;
        while (end < pattern.size() && pattern[end] == pattern[at])
            ++end;
        const QString kind = timeFieldKind(pattern[at]);
        if (kind.isEmpty()) {
            literal += pattern.mid(at, end - at);
        } else {
            // One AM/PM word whatever the pattern: the field steps between the two halves of the day.
            const QString field = kind == QStringLiteral("dayPeriod") ? QStringLiteral("a") : pattern.mid(at, end - at);
            fields.append({kind, field, literal.trimmed(), {}});
            literal.clear();
        }
        at = end;
    }
    if (!fields.isEmpty())
        fields.last().textAfter = literal.trimmed();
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
    return splitTimePattern(fromIcu(bestPattern(icuLocale(m_locale), "jm")));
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
