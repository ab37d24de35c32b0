#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QString>

#include <chrono>
#include <functional>

// The secrets this program put on the clipboard (one-time codes), remembered across restarts for
// as long as they can matter: a clipboard manager goes on offering a copy without the secret's
// mark after we quit, and a new run must still know it for a secret. Never in the clear: each is
// kept as a keyed digest (HMAC-SHA-256 under a random key of its own file) with its expiry, in a
// private folder of the user's runtime directory: a tmpfs only the user reads, never written to
// disk or to backups, and emptied at logout together with every clipboard that could still hold
// such a code. Main thread only.
class CopiedSecrets
{
public:
    // One-time codes are valid for minutes; some services accept theirs for up to a day.
    static constexpr std::chrono::hours lifetime{24};
    using Clock = std::function<QDateTime()>;

    explicit CopiedSecrets(QString folder = defaultFolder(), Clock clock = &QDateTime::currentDateTimeUtc);
    static QString defaultFolder();

    void remember(const QString &text);
    // Also a secret remembered by an earlier run, until it expires.
    bool contains(const QString &text) const;

private:
    QString path(const QString &name) const;
    QByteArray key() const;
    QByteArray createKey() const;
    QByteArray digest(const QString &text, const QByteArray &key) const;
    // Digest (hex) to expiry, without the expired ones.
    QHash<QByteArray, QDateTime> unexpired() const;
    void save(const QHash<QByteArray, QDateTime> &digests) const;

    QString m_folder;
    Clock m_clock;
};
