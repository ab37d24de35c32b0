#pragma once

#include <QDateTime>
#include <QList>
#include <QLocale>
#include <QString>

// Date and time labels of list rows and day sections. The locale decides the order, wording,
// separators and the 12- or 24-hour clock; only the fields are chosen here (ICU skeletons).
class DateLabels
{
public:
    // The app-language locale (the stored language choice, mapped as the windows map it) and the
    // current time, both read now.
    DateLabels();
    DateLabels(const QLocale &locale, const QDateTime &now);

    // Hours and minutes only.
    QString timeLabel(const QDateTime &date) const;
    // Today: the time; yesterday: "어제"; within a week (also ahead): the weekday; then month and day.
    QString listDateLabel(const QDateTime &date) const;
    // "오늘", "어제", month, day and weekday within the year, else year, month and day.
    QString daySectionLabel(const QDateTime &date) const;
    // A moment to choose: weekday, day and month (and year outside this one), hours and minutes.
    QString dateTimeLabel(const QDateTime &date) const;
    // One field of a time as the locale's clock writes it.
    struct TimeField {
        QString kind; // "hour", "minute" or "dayPeriod"
        QString pattern; // "h", "HH", "mm", "a"
        QString textBefore; // the text between it and the field before, spaces left out
        QString textAfter; // the text after the last field
    };
    // The fields of hours and minutes in the order the locale writes them: hour, ":", minute, AM/PM
    // in English; AM/PM, hour, ":", minute in Korean; no AM/PM where the clock runs to 23.
    QList<TimeField> timeFields() const;
    // The date's one field that the pattern ("h", "mm", "a") writes: "5", "17", "AM".
    QString timeFieldLabel(const QDateTime &date, const QString &pattern) const;
    // The whole day with its weekday, for screen readers.
    QString dayLabel(const QDateTime &date) const;
    // Month and year, above a calendar.
    QString monthLabel(const QDateTime &date) const;
    // Year, month and day in digits.
    QString numericDateLabel(const QDateTime &date) const;

private:
    QString format(const QDateTime &date, const char *skeleton) const;
    bool isInCurrentYear(const QDateTime &date) const;
    // Whole days from the date's day to today; negative for dates ahead.
    qint64 daysBeforeToday(const QDateTime &date) const;

    QLocale m_locale;
    QDateTime m_now;
};
