#pragma once

#include "bridge/BridgeManager.h"
#include "home/RecentNotificationsModel.h"
#include "home/RecentPhotosStore.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

class ADBManager;

// What the home dashboard shows for the connected phone: its newest pictures (a store made with
// the dashboard, loaded again whenever the phone's serial changes) and the first notifications
// of the bridge's list.
class HomeDashboardModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString serial READ serial WRITE setSerial NOTIFY serialChanged)
    // Its notification list feeds the recent notifications.
    Q_PROPERTY(BridgeManager *bridge READ bridge WRITE setBridge NOTIFY bridgeChanged)
    // A RecentPhotosStore and a RecentNotificationsModel, for the views.
    Q_PROPERTY(QObject *photos READ photoList CONSTANT)
    Q_PROPERTY(QObject *recentNotifications READ recentNotificationList CONSTANT)
    Q_PROPERTY(int photoCount READ photoCount NOTIFY photoCountChanged)
    Q_PROPERTY(int notificationCount READ notificationCount NOTIFY notificationCountChanged)

public:
    explicit HomeDashboardModel(QObject *parent = nullptr);
    HomeDashboardModel(ADBManager &adb, const QString &cacheDir, QObject *parent = nullptr);

    QString serial() const { return m_serial; }
    void setSerial(const QString &serial);
    BridgeManager *bridge() const { return m_bridge.data(); }
    void setBridge(BridgeManager *bridge);

    RecentPhotosStore &photos() { return *m_photos; }
    RecentNotificationsModel &recentNotifications() { return m_recentNotifications; }
    int photoCount() const { return m_photos->rowCount(); }
    int notificationCount() const { return m_recentNotifications.rowCount(); }

signals:
    void serialChanged();
    void bridgeChanged();
    void photoCountChanged();
    void notificationCountChanged();

private:
    QObject *photoList() { return m_photos; }
    QObject *recentNotificationList() { return &m_recentNotifications; }

    RecentPhotosStore *m_photos;
    RecentNotificationsModel m_recentNotifications;
    QPointer<BridgeManager> m_bridge;
    QString m_serial;
};
