#pragma once

#include "platform/notifier/BridgeNotification.h"

#include <QHash>
#include <QObject>
#include <QSet>
#include <QStringList>
#include <QVariantMap>

#include <functional>

class UserDefaults;

// Which phone notifications reach the user here: apps switched off, single notifications
// snoozed until a time, and mute keywords. The rules persist in the settings. Main thread only.
class NotificationFilter : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QStringList blockedPackages READ blockedPackageList NOTIFY blockedPackagesChanged)
    Q_PROPERTY(QStringList muteKeywords READ muteKeywords NOTIFY muteKeywordsChanged)
    Q_PROPERTY(QVariantMap snoozeUntil READ snoozeUntilValue NOTIFY snoozeUntilChanged)

public:
    // Seconds since 1970.
    using Clock = std::function<double()>;

    explicit NotificationFilter(UserDefaults &defaults, Clock now = systemNow, QObject *parent = nullptr);

    // The application's filter over the standard settings, made on first use.
    static NotificationFilter &shared();
    static double systemNow();

    bool shouldShow(const BridgeNotification &notification) const;
    Q_INVOKABLE void snooze(const QString &key, qint64 minutes);
    Q_INVOKABLE void setBlocked(const QString &package, bool blocked);
    // Stores the keyword trimmed; an empty or already stored one is ignored.
    Q_INVOKABLE void addMuteKeyword(const QString &text);
    static QString trimmedKeyword(const QString &text);
    Q_INVOKABLE void removeMuteKeyword(const QString &keyword);
    // Drops the snoozes whose time has come; their keys.
    QStringList pruneExpiredSnoozes();

    const QSet<QString> &blockedPackages() const { return m_blockedPackages; }
    const QStringList &muteKeywords() const { return m_muteKeywords; }
    const QHash<QString, double> &snoozeUntil() const { return m_snoozeUntil; }

signals:
    void blockedPackagesChanged();
    void muteKeywordsChanged();
    void snoozeUntilChanged();

private:
    void load();
    void saveBlockedPackages();
    void saveMuteKeywords();
    void saveSnoozes();
    QStringList blockedPackageList() const;
    QVariantMap snoozeUntilValue() const;

    UserDefaults &m_defaults;
    Clock m_now;
    QSet<QString> m_blockedPackages;
    QStringList m_muteKeywords;
    QHash<QString, double> m_snoozeUntil;
};
