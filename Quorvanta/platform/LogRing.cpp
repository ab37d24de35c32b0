/*
 * Keeps recent lines in a queue that drops its oldest entries beyond the capacity. Appending and
 * reading take the same lock, and readers get copies, so they can work on them without holding it.
 */
#include "platform/LogRing.h"

#include <QMutexLocker>

#include <atomic>

namespace {
std::atomic<LogRing *> sharedRing{nullptr};
}

LogRing::LogRing(qsizetype capacity)
    : m_capacity(capacity)
{
}

LogRing *LogRing::shared()
{
    return sharedRing.load();
}

void LogRing::setShared(LogRing *ring)
{
    sharedRing.store(ring);
}

bool LogRing::append(const QDateTime &time, const char *category, const QString &message)
{
    const QLatin1StringView name(category ? category : "");
    const QLatin1StringView prefix(subsystem);
    // "dev.bremmarod.quorvanta.adb" is kept as "adb". The length test refuses a name with nothing
    // after the dot and keeps at() within bounds.
    if (!name.startsWith(prefix) || name.size() <= prefix.size() + 1 || name.at(prefix.size()) != u'.')
        return false;
    Entry entry{time.toUTC(), QString(name.sliced(prefix.size() + 1)), message};
    QMutexLocker lock(&m_mutex);
    m_entries.push_back(std::move(entry));
    while (qsizetype(m_entries.size()) > m_capacity)
        m_entries.pop_front();
    return true;
}

QList<LogRing::Entry> LogRing::entriesSince(const QDateTime &since) const
{
    QMutexLocker lock(&m_mutex);
    QList<Entry> result;
    // Every entry is compared, because callers supply the times and they need not be in order.
    for (const Entry &entry : m_entries) {
        if (entry.time >= since)
            result.append(entry);
    }
    return result;
}
