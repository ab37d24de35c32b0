#pragma once

#include <QHash>
#include <QMutex>
#include <QString>

#include <optional>

// The Base64 icon texts the apps grid shows, by a number that names each in the icon address.
// The grid's model puts texts in on the main thread; the icon provider reads them on its
// workers. Thread-safe.
class AppIconStore
{
public:
    static AppIconStore &shared();

    quint64 add(const QString &base64);
    void remove(quint64 key);
    std::optional<QString> text(quint64 key) const;

private:
    mutable QMutex m_mutex;
    QHash<quint64, QString> m_texts;
    quint64 m_nextKey = 1;
};
