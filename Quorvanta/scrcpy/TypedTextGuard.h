#pragma once

#include <QList>
#include <QString>
#include <chrono>
#include <functional>

// Remembers for 3 seconds the texts typed into the phone through its clipboard, so the
// clipboard paths can recognise the phone's echo and leave the desktop clipboard alone.
// Main thread only.
class TypedTextGuard
{
public:
    using Clock = std::function<std::chrono::system_clock::time_point()>;

    static TypedTextGuard &shared();

    explicit TypedTextGuard(Clock clock = std::chrono::system_clock::now);

    void record(const QString &text);
    // Canonically equivalent texts are equal; no trimming or case folding.
    bool contains(const QString &text);
    void prune();

private:
    struct Entry {
        QString text;
        std::chrono::system_clock::time_point date;
    };

    Clock m_clock;
    QList<Entry> m_entries;
};
