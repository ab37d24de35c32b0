#pragma once

#include <QDateTime>
#include <QList>
#include <QMutex>
#include <QString>

#include <deque>

// The latest lines of the application's own logging categories, kept in memory for the
// diagnostics report. Bounded by count; safe to append from any thread.
class LogRing
{
public:
    struct Entry
    {
        QDateTime time; // UTC
        QString category; // short name, e.g. "adb"
        QString message;
    };

    static constexpr qsizetype defaultCapacity = 5000;
    // Prefix of every category of the application; the rest of the name is the short category.
    static constexpr auto subsystem = "dev.bremmarod.quorvanta";

    explicit LogRing(qsizetype capacity = defaultCapacity);

    // The ring that the message handler fills; null until LogFile::install() ran.
    static LogRing *shared();
    static void setShared(LogRing *ring);

    // Takes the line when its category belongs to the application; returns whether it did.
    bool append(const QDateTime &time, const char *category, const QString &message);
    // Entries at or after `since`, oldest first.
    QList<Entry> entriesSince(const QDateTime &since) const;

private:
    qsizetype m_capacity;
    mutable QMutex m_mutex;
    std::deque<Entry> m_entries;
};
