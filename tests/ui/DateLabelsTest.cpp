/*
 * Checks the words for dates and times: short labels for lists, headings for days, and the single
 * fields of a time picker. The tests mostly pass in a locale and a fixed "now", so their results
 * do not depend on the day they run; one leaves both out to follow the stored language. Locale and
 * string table work separately: the locale shapes dates and clock times, while "today" and
 * "yesterday" are translated texts.
 */
#include "FakeTranslator.h"
#include "QtPrinters.h"
#include "platform/UserDefaults.h"
#include "ui/DateLabels.h"

#include <QTimeZone>

#include <gtest/gtest.h>

// ICU separates the time from AM/PM with a narrow no-break space (U+202F).
// The test runs with TZ=Asia/Seoul; "now" is Saturday 12 December 2026, 15:04 there.
namespace {

// Without a zone a QDateTime is in local time, so this is Seoul time only under the TZ setting
// named above. The hour defaults to noon for tests where only the day matters.
QDateTime seoul(int year, int month, int day, int hour = 12, int minute = 0)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute));
}

const QDateTime now = seoul(2026, 12, 12, 15, 4);

// What one locale should show, as UTF-8 text, with the days counted back from "now".
struct LocaleCase {
    const char *locale;
    const char *earlierToday;
    const char *sixDaysAgo;
    const char *sevenDaysAgo;
    const char *lastYear;
    const char *daySectionThisYear;
};

const LocaleCase localeCases[] = {
    {"ko", "오전 9:05", "일요일", "12월 5일", "2025년 3월 1일", "12월 5일 토요일"},
    {"en", "9:05\u202FAM", "Sunday", "Dec 5", "Mar 1, 2025", "Saturday, Dec 5"},
    {"ja", "9:05", "日曜日", "12月5日", "2025年3月1日", "12月5日土曜日"},
    {"zh-Hans", "09:05", "星期日", "12月5日", "2025年3月1日", "12月5日星期六"},
};

} // namespace

// The samples sit on the borders between the forms. Sunday the 6th at 0:00 is six days ago and
// still a weekday name; one minute earlier, the 5th at 23:59, is seven days ago and a date.
TEST(DateLabelsTest, ListAndSectionLabelsInEachLanguage)
{
    for (const LocaleCase &expected : localeCases) {
        SCOPED_TRACE(expected.locale);
        const DateLabels labels(QLocale(QString::fromLatin1(expected.locale)), now);
        EXPECT_EQ(labels.listDateLabel(seoul(2026, 12, 12, 9, 5)), QString::fromUtf8(expected.earlierToday));
        // No translator is installed here, so the Korean source text appears in every language.
        EXPECT_EQ(labels.listDateLabel(seoul(2026, 12, 11, 23, 59)), "어제");
        EXPECT_EQ(labels.listDateLabel(seoul(2026, 12, 6, 0, 0)), QString::fromUtf8(expected.sixDaysAgo));
        EXPECT_EQ(labels.listDateLabel(seoul(2026, 12, 5, 23, 59)), QString::fromUtf8(expected.sevenDaysAgo));
        EXPECT_EQ(labels.listDateLabel(seoul(2025, 3, 1)), QString::fromUtf8(expected.lastYear));

        EXPECT_EQ(labels.daySectionLabel(seoul(2026, 12, 12, 0, 0)), "오늘");
        EXPECT_EQ(labels.daySectionLabel(seoul(2026, 12, 11)), "어제");
        EXPECT_EQ(labels.daySectionLabel(seoul(2026, 12, 5)), QString::fromUtf8(expected.daySectionThisYear));
        EXPECT_EQ(labels.daySectionLabel(seoul(2025, 3, 1)), QString::fromUtf8(expected.lastYear));
    }
}

// The limit of six days applies only to the past: 1 February is 51 days ahead and still gets just
// its weekday.
TEST(DateLabelsTest, DatesAheadShowTheirWeekday)
{
    const DateLabels labels(QLocale("ko"), now);
    EXPECT_EQ(labels.listDateLabel(seoul(2026, 12, 13)), "일요일");
    EXPECT_EQ(labels.listDateLabel(seoul(2027, 2, 1)), "월요일");
}

TEST(DateLabelsTest, DaysFollowTheLocalCalendarNotTheInstant)
{
    // 23:30 UTC on the 11th is 08:30 on the 12th in Seoul: today, so only the time.
    const DateLabels labels(QLocale("en"), now);
    const QDateTime utc(QDate(2026, 12, 11), QTime(23, 30), QTimeZone::utc());
    EXPECT_EQ(labels.listDateLabel(utc), QString::fromUtf8("8:30\u202FAM"));
    EXPECT_EQ(labels.timeLabel(utc), QString::fromUtf8("8:30\u202FAM"));
}

// The territory matters as well as the language: British and American English write the same
// evening with different clocks.
TEST(DateLabelsTest, TimeFollowsTheLocaleClock)
{
    const QDateTime evening = seoul(2026, 12, 12, 21, 7);
    EXPECT_EQ(DateLabels(QLocale("en_GB"), now).timeLabel(evening), "21:07");
    EXPECT_EQ(DateLabels(QLocale("en_US"), now).timeLabel(evening), QString::fromUtf8("9:07\u202FPM"));
    EXPECT_EQ(DateLabels(QLocale("ko"), now).timeLabel(evening), "오후 9:07");
}

// A date picker's time fields: each language's order and separators, each field written alone
// as the whole time writes it, and together the fields spell the time label.
TEST(DateLabelsTest, TimeFieldsFollowTheLocalesClock)
{
    const QDateTime evening = seoul(2026, 12, 12, 21, 7);
    // In the expected fields the part after the second colon is the text before the field.
    // "minute:mm::" thus means a minute preceded by ":", and "minute:mm:h" one preceded by the
    // letter h.
    const struct
    {
        const char *locale;
        const char *fields; // kind:pattern:textBefore, in order
        const char *labels; // each field's label at 21:07, in order
    } cases[] = {
        {"en_US", "hour:h: minute:mm:: dayPeriod:a:", "9 07 PM"},
        {"ko", "dayPeriod:a: hour:h: minute:mm::", "오후 9 07"},
        {"ja", "hour:H: minute:mm::", "21 07"},
        {"zh-Hans", "hour:HH: minute:mm::", "21 07"},
        {"en_GB", "hour:HH: minute:mm::", "21 07"},
        // Quoted words of the clock are text, even a pattern letter ("HH 'h' mm"), and may end it ("ч.").
        {"fr_CA", "hour:HH: minute:mm:h", "21 07"},
        {"bg", "hour:HH: minute:mm::", "21 07"},
    };
    for (const auto &expected : cases) {
        SCOPED_TRACE(expected.locale);
        const DateLabels labels(QLocale(QString::fromLatin1(expected.locale)), now);
        QStringList fields, texts;
        QString spelled;
        for (const DateLabels::TimeField &field : labels.timeFields()) {
            fields << QStringList{field.kind, field.pattern, field.textBefore}.join(QLatin1Char(':'));
            texts << labels.timeFieldLabel(evening, field.pattern);
            // Text before and after is added to every field, so a mark that is lost or doubled
            // shows up in the joined result.
            spelled += field.textBefore + texts.last() + field.textAfter;
        }
        EXPECT_EQ(fields.join(QLatin1Char(' ')), QString::fromUtf8(expected.fields));
        EXPECT_EQ(texts.join(QLatin1Char(' ')), QString::fromUtf8(expected.labels));
        // The fields carry no spaces, so the plain and the narrow ones are taken out of the whole
        // label before comparing.
        EXPECT_EQ(spelled, labels.timeLabel(evening).remove(QChar(0x202F)).remove(QLatin1Char(' ')));
    }
    const DateLabels english(QLocale("en_US"), now);
    // Half past midnight is 12:30 AM, as a twelve-hour clock has no hour 0.
    EXPECT_EQ(english.timeFieldLabel(seoul(2026, 12, 12, 0, 30), QStringLiteral("h")), "12");
    EXPECT_EQ(english.timeFieldLabel(seoul(2026, 12, 12, 0, 30), QStringLiteral("a")), "AM");
}

// A new DateLabels is made for every check, after the stored choice has changed, so no label may
// come from an earlier language.
TEST(DateLabelsTest, LabelsFollowTheStoredLanguageChoiceAtEachCall)
{
    UserDefaults &defaults = UserDefaults::standard();
    const QDateTime evening = seoul(2026, 12, 12, 21, 7);
    defaults.set(QStringLiteral("appLanguage"), QStringLiteral("ja"));
    EXPECT_EQ(DateLabels().timeLabel(evening), "21:07");
    defaults.set(QStringLiteral("appLanguage"), QStringLiteral("ko"));
    EXPECT_EQ(DateLabels().timeLabel(evening), "오후 9:07");
    // The stored name is "zhHans", without the hyphen of the locale name used above.
    defaults.set(QStringLiteral("appLanguage"), QStringLiteral("zhHans"));
    EXPECT_EQ(DateLabels().timeLabel(evening), "21:07");
    // Left to the system: the system's language where the app speaks it, else the app's own Korean.
    defaults.remove(QStringLiteral("appLanguage"));
    const QList<QLocale::Language> spoken = {QLocale::Korean, QLocale::English, QLocale::Japanese, QLocale::Chinese};
    const QLocale shown = spoken.contains(QLocale::system().language()) ? QLocale::system() : QLocale(QLocale::Korean);
    EXPECT_EQ(DateLabels().timeLabel(evening), DateLabels(shown, now).timeLabel(evening));
}

// With these entries the same dates that gave Korean words above give English ones, although the
// locale is "en" in both cases.
TEST(DateLabelsTest, YesterdayAndTodayComeFromTheStringTable)
{
    FakeTranslator english({{"Localizable|어제", "Yesterday"}, {"Localizable|오늘", "Today"}});
    const DateLabels labels(QLocale("en"), now);
    EXPECT_EQ(labels.listDateLabel(seoul(2026, 12, 11)), "Yesterday");
    EXPECT_EQ(labels.daySectionLabel(seoul(2026, 12, 12)), "Today");
}
