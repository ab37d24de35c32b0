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

// A run of one pattern letter is a field; quoted text and everything but letters are marks.
QList<DateLabels::TimePart> partsOf(const QString &pattern)
{
    using Part = DateLabels::TimePart;
    QList<Part> parts;
    const auto addMarks = [&](QStringView marks) {
        if (!parts.isEmpty() && parts.last().kind == Part::Marks)
            parts.last().text += marks;
        else
            parts.append({Part::Marks, marks.toString()});
    };
    for (qsizetype at = 0; at < pattern.size();) {
        const QChar letter = pattern[at];
        qsizetype end = at + 1;
        if (letter == u'\'') {
            end = pattern.indexOf(u'\'', at + 1);
            end = end < 0 ? pattern.size() : end + 1;
            // Two quotes in a row are one quote mark.
            const QStringView quoted = QStringView(pattern).mid(at + 1, end - at - 2);
            addMarks(quoted.isEmpty() ? QStringView(u"'") : quoted);
        } else if (letter.isLetter() && letter.unicode() < 128) {
            while (end < pattern.size() && pattern[end] == letter)
                ++end;
            const QString field = pattern.mid(at, end - at);
            if (QStringLiteral("hHkK").contains(letter))
                parts.append({Part::Hour, field});
            else if (letter == u'm')
                parts.append({Part::Minute, field});
            else if (QStringLiteral("abB").contains(letter))
                parts.append({Part::DayPeriod, field});
        } else {
            addMarks(QStringView(pattern).mid(at, 1));
        }
        at = end;
    }
    return parts;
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

QList<DateLabels::TimePart> DateLabels::timeParts() const
{
    return partsOf(fromIcu(bestPattern(icuLocale(m_locale), "jm")));
}

QString DateLabels::timeFieldLabel(const QDateTime &date, TimePart::Kind field) const
{
    for (const TimePart &part : timeParts()) {
        if (part.kind != field)
            continue;
        const icu::Locale locale = icuLocale(m_locale);
        const std::string key = "field " + part.text.toStdString();
        const icu::SimpleDateFormat *formatter = formatterFor(locale, key.c_str(), [&] {
            return icu::UnicodeString(reinterpret_cast<const char16_t *>(part.text.utf16()), int(part.text.size()));
        });
        if (formatter)
            return formatted(formatter, date);
    }
    return {};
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
