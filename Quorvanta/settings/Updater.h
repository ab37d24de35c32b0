#pragma once

#include "settings/UpdateFeed.h"

#include <QNetworkAccessManager>
#include <QObject>
#include <QTimer>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <qcoro/qcorotask.h>

#include <chrono>

class UserDefaults;

// Looks for a newer release in the signed update feed whose address is a setting: once a day by
// itself and when the user asks. It only tells: the user is sent to the release page, nothing
// downloaded is run. Without a feed address or key no check can start. Main thread.
class Updater : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by the application delegate")
    Q_PROPERTY(bool canCheckForUpdates READ canCheckForUpdates NOTIFY canCheckForUpdatesChanged)
    // A feed address and its key are set: checks run once a day and on demand.
    Q_PROPERTY(bool isConfigured READ isConfigured NOTIFY canCheckForUpdatesChanged)

public:
    static constexpr std::chrono::hours checkInterval{24};
    static constexpr std::chrono::seconds fetchTimeout{15};

    Updater(UserDefaults &defaults, QString version, QString build, QObject *parent = nullptr);

    // Arms the daily check; the first runs soon after start-up.
    void start(std::chrono::milliseconds firstCheck = std::chrono::minutes(1));

    bool isConfigured() const;
    bool canCheckForUpdates() const;
    // A check the user asked for: every outcome is reported.
    Q_INVOKABLE void checkForUpdates();
    Q_INVOKABLE void openReleasePage(const QUrl &page);

signals:
    void canCheckForUpdatesChanged();
    // `userInitiated` false: only updateAvailable is emitted.
    void updateAvailable(const QString &version, const QUrl &page, bool userInitiated);
    void upToDate(const QString &version);
    void checkFailed(const QString &message);
    void checkFinished();

private:
    QCoro::Task<> check(bool userInitiated);
    QCoro::Task<tl::expected<QByteArray, QString>> fetch(const QUrl &feed);
    QUrl feedUrl() const;
    QByteArray publicKey() const;
    void setChecking(bool checking);

    UserDefaults &m_defaults;
    QString m_version;
    QString m_build;
    QNetworkAccessManager m_network;
    QTimer m_daily;
    bool m_checking = false;
};
