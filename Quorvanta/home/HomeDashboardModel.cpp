/*
 * Feeds the dashboard from two inputs: a changed serial reloads the photo store, and a changed
 * bridge swaps the source of the recent notifications. Both child models forward their count
 * signals, which keeps the count properties current.
 */
#include "home/HomeDashboardModel.h"

#include "adb/ADBManager.h"
#include "gallery/GalleryStore.h"

HomeDashboardModel::HomeDashboardModel(QObject *parent)
    : HomeDashboardModel(ADBManager::shared(), GalleryStore::defaultCacheDir(), parent)
{
}

HomeDashboardModel::HomeDashboardModel(ADBManager &adb, const QString &cacheDir, QObject *parent)
    : QObject(parent)
    , m_photos(new RecentPhotosStore(adb, cacheDir, this))
{
    connect(m_photos, &RecentPhotosStore::countChanged, this, &HomeDashboardModel::photoCountChanged);
    connect(&m_recentNotifications, &RecentNotificationsModel::countChanged, this,
            &HomeDashboardModel::notificationCountChanged);
}

void HomeDashboardModel::setSerial(const QString &serial)
{
    if (serial == m_serial)
        return;
    m_serial = serial;
    emit serialChanged();
    m_photos->reload(serial);
}

void HomeDashboardModel::setBridge(BridgeManager *bridge)
{
    if (bridge == m_bridge)
        return;
    m_bridge = bridge;
    // A null bridge passes a null source, so the old bridge's list is let go.
    m_recentNotifications.setNotifications(bridge ? bridge->notificationModel() : nullptr);
    emit bridgeChanged();
}
