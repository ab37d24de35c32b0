#include "FakeTranslator.h"
#include "QtPrinters.h"
#include "platform/UserDefaults.h"
#include "ui/DateLabels.h"

#include <QRegularExpression>
#include <QTimeZone>

#include <gtest/gtest.h>

// ICU separates the time from AM/PM with a narrow no-break space (U+202F).
// The test runs with TZ=Asia/Seoul; "now" is Saturday 12 December 2026, 15:04 there.
namespace {

QDateTime seoul(int year, int month, int day, int hour = 12, int minute = 0)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute));
}

const QDateTime now = seoul(2026, 12, 12, 15, 4);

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

TEST(DateLabelsTest, ListAndSectionLabelsInEachLanguage)
{
    for (const LocaleCase &expected : localeCases) {
        SCOPED_TRACE(expected.locale);
        const DateLabels labels(QLocale(QString::fromLatin1(expected.locale)), now);
        EXPECT_EQ(labels.listDateLabel(seoul(2026, 12, 12, 9, 5)), QString::fromUtf8(expected.earlierToday));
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

TEST(DateLabelsTest, TimeFollowsTheLocaleClock)
{
    const QDateTime evening = seoul(2026, 12, 12, 21, 7);
    EXPECT_EQ(DateLabels(QLocale("en_GB"), now).timeLabel(evening), "21:07");
    EXPECT_EQ(DateLabels(QLocale("en_US"), now).timeLabel(evening), QString::fromUtf8("9:07\u202FPM"));
    EXPECT_EQ(DateLabels(QLocale("ko"), now).timeLabel(evening), "오후 9:07");
}

// A picker's time fields, read in the locale's order with the marks between them, say what the
// time label says: "5:17 AM", not "5 AM : 17".
TEST(DateLabelsTest, TimeFieldsComeInTheLocalesOrder)
{
    using Part = DateLabels::TimePart;
    const struct
    {
        const char *locale;
        QList<Part::Kind> fields;
        const char *earlyHour;
    } cases[] = {
        {"ko", {Part::DayPeriod, Part::Hour, Part::Minute}, "5"},
        {"en_US", {Part::Hour, Part::Minute, Part::DayPeriod}, "5"},
        {"ja", {Part::Hour, Part::Minute}, "5"},
        {"zh-Hans", {Part::Hour, Part::Minute}, "05"},
        {"en_GB", {Part::Hour, Part::Minute}, "05"},
    };
    for (const auto &expected : cases) {
        SCOPED_TRACE(expected.locale);
        const DateLabels labels(QLocale(QString::fromLatin1(expected.locale)), now);
        QList<Part::Kind> fields;
        for (const Part &part : labels.timeParts()) {
            if (part.kind != Part::Marks)
                fields.append(part.kind);
        }
        EXPECT_EQ(fields, expected.fields);
        EXPECT_EQ(labels.timeFieldLabel(seoul(2026, 12, 12, 5, 7), Part::Hour), QString::fromLatin1(expected.earlyHour));
        EXPECT_EQ(labels.timeFieldLabel(seoul(2026, 12, 12, 5, 7), Part::Minute), "07");
        for (const QTime time : {QTime(0, 0), QTime(5, 17), QTime(12, 30), QTime(23, 59)}) {
            const QDateTime moment(now.date(), time);
            QString read;
            for (const Part &part : labels.timeParts())
                read += part.kind == Part::Marks ? part.text : labels.timeFieldLabel(moment, part.kind);
            EXPECT_EQ(read, labels.timeLabel(moment)) << time.toString().toStdString();
        }
    }
    EXPECT_EQ(DateLabels(QLocale("ko"), now).timeFieldLabel(seoul(2026, 12, 12, 21, 7), Part::DayPeriod), "오후");
    EXPECT_EQ(DateLabels(QLocale("en_US"), now).timeFieldLabel(seoul(2026, 12, 12, 0, 30), Part::Hour), "12");
    // A clock of 24 hours has no field for the half of the day.
    EXPECT_EQ(DateLabels(QLocale("ja"), now).timeFieldLabel(seoul(2026, 12, 12, 21, 7), Part::DayPeriod), "");
}

// Quoted letters in a pattern are marks, not fields: Canadian French writes "05 h 17".
TEST(DateLabelsTest, QuotedLettersOfAPatternAreMarks)
{
    using Part = DateLabels::TimePart;
    const DateLabels labels(QLocale("fr_CA"), now);
    QString marks;
    for (const Part &part : labels.timeParts()) {
        if (part.kind == Part::Marks)
            marks += part.text;
    }
    EXPECT_FALSE(marks.contains(u'\''));
    EXPECT_EQ(marks, labels.timeLabel(seoul(2026, 12, 12, 0, 0)).remove(QRegularExpression(QStringLiteral("\\d"))));
}

TEST(DateLabelsTest, LabelsFollowTheStoredLanguageChoiceAtEachCall)
{
    UserDefaults &defaults = UserDefaults::standard();
    const QDateTime evening = seoul(2026, 12, 12, 21, 7);
    defaults.set(QStringLiteral("appLanguage"), QStringLiteral("ja"));
    EXPECT_EQ(DateLabels().timeLabel(evening), "21:07");
    defaults.set(QStringLiteral("appLanguage"), QStringLiteral("ko"));
    EXPECT_EQ(DateLabels().timeLabel(evening), "오후 9:07");
    defaults.set(QStringLiteral("appLanguage"), QStringLiteral("zhHans"));
    EXPECT_EQ(DateLabels().timeLabel(evening), "21:07");
    // Left to the system: the system's language where the app speaks it, else the app's own Korean.
    defaults.remove(QStringLiteral("appLanguage"));
    const QList<QLocale::Language> spoken = {QLocale::Korean, QLocale::English, QLocale::Japanese, QLocale::Chinese};
    const QLocale shown = spoken.contains(QLocale::system().language()) ? QLocale::system() : QLocale(QLocale::Korean);
    EXPECT_EQ(DateLabels().timeLabel(evening), DateLabels(shown, now).timeLabel(evening));
}

TEST(DateLabelsTest, YesterdayAndTodayComeFromTheStringTable)
{
    FakeTranslator english({{"Localizable|어제", "Yesterday"}, {"Localizable|오늘", "Today"}});
    const DateLabels labels(QLocale("en"), now);
    EXPECT_EQ(labels.listDateLabel(seoul(2026, 12, 11)), "Yesterday");
    EXPECT_EQ(labels.daySectionLabel(seoul(2026, 12, 12)), "Today");
}
