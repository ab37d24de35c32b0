/*
 * Keeps icon texts in one shared table under increasing numbers, with a mutex around each access.
 */
#include "windows/AppIconStore.h"

#include <QMutexLocker>

AppIconStore &AppIconStore::shared()
{
    static AppIconStore store;
    return store;
}

quint64 AppIconStore::add(const QString &base64)
{
    const QMutexLocker lock(&m_mutex);
    const quint64 key = m_nextKey++;
    m_texts.insert(key, base64);
    return key;
}

void AppIconStore::remove(quint64 key)
{
    const QMutexLocker lock(&m_mutex);
    m_texts.remove(key);
}

std::optional<QString> AppIconStore::text(quint64 key) const
{
    const QMutexLocker lock(&m_mutex);
    const auto found = m_texts.constFind(key);
    if (found == m_texts.constEnd())
        return std::nullopt;
    // Copied while the lock is held, so a removal on another thread can't invalidate the reader's
    // text.
    return *found;
}
