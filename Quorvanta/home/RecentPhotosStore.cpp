/*
 * Fills the photo list in two stages: load first shows the listed paths without pictures, then
 * gets a copy and a thumbnail for one row after another and passes the outcome to setImage or
 * setFailed. Each load takes a new number from m_generation and compares it after every wait, so
 * of several loads under way only the latest changes the list. The ADBManager is held by reference
 * and must outlive the store.
 */
#include "home/RecentPhotosStore.h"

#include "adb/ADBManager.h"
#include "gallery/GalleryCacheCopy.h"
#include "gallery/GalleryCacheKey.h"
#include "gallery/GalleryStore.h"
#include "platform/Log.h"
#include "platform/PrivateFolder.h"
#include "ui/ImageThumbnail.h"

#include <QPointer>

RecentPhotosStore::RecentPhotosStore(QObject *parent)
    : RecentPhotosStore(ADBManager::shared(), GalleryStore::defaultCacheDir(), parent)
{
}

RecentPhotosStore::RecentPhotosStore(ADBManager &adb, QString cacheDir, QObject *parent)
    : QAbstractListModel(parent)
    , m_adb(adb)
    , m_cacheDir(std::move(cacheDir))
{
    // A failure is only logged and construction goes on, since listing the photos does not use
    // this folder.
    if (const auto made = PrivateFolder::make(m_cacheDir); !made)
        qCWarning(Log::app) << "photo cache folder not made:" << made.error();
}

QString RecentPhotosStore::cacheFileName(const QString &remote)
{
    return galleryCacheFileName(remote);
}

QCoro::Task<> RecentPhotosStore::load(QString serial)
{
    const int generation = ++m_generation;
    QPointer<RecentPhotosStore> self(this);
    // self is tested first because m_generation is read through this, which is gone once the store
    // is destroyed.
    const auto current = [&] { return self && generation == m_generation; };

    const QList<ADBManager::PhotoEntry> listed = co_await m_adb.listPhotos(serial, limit);
    if (!current())
        co_return;
    QList<Item> items;
    // Fresh ids on each load make even the same photos count as a new list in setItems.
    for (const ADBManager::PhotoEntry &entry : listed)
        items.append({QUuid::createUuid(), entry.path, {}});
    setItems(items);

    // items and listed are this load's own lists in the same order, so one row number fits both;
    // it fits m_items too as long as current() holds.
    for (int row = 0; row < items.size(); ++row) {
        const std::optional<QString> copy =
            co_await GalleryCacheCopy::ensure(m_adb, m_cacheDir, serial, items[row].remote, listed[row].date, m_pullDeadline);
        if (!current())
            co_return;
        // When ensure returns no copy, the thumbnail is still tried from the picture's place in
        // the cache folder.
        const QString local = copy.value_or(GalleryCacheCopy::pathIn(m_cacheDir, items[row].remote));
        const std::optional<QByteArray> thumbnail = co_await ImageThumbnail::data(local, thumbnailPixels);
        if (!current())
            co_return;
        if (thumbnail)
            setImage(row, QImage::fromData(*thumbnail, "PNG"));
        else
            setFailed(row);
    }
    emit loadFinished();
}

void RecentPhotosStore::reload(const QString &serial)
{
    // An empty serial leaves the list as it is and does not stop a load under way.
    if (!serial.isEmpty())
        load(serial);
}

void RecentPhotosStore::setItems(QList<Item> items)
{
    if (items == m_items)
        return;
    const bool countChanges = items.size() != m_items.size();
    beginResetModel();
    m_items = std::move(items);
    endResetModel();
    if (countChanges)
        emit countChanged();
}

void RecentPhotosStore::setImage(int row, QImage image)
{
    if (row < 0 || row >= m_items.size() || image.isNull())
        return;
    m_items[row].image = std::move(image);
    const QModelIndex changed = index(row);
    // hasImage is derived from the image, so both roles change together and both are announced.
    emit dataChanged(changed, changed, {ImageRole, HasImageRole});
}

void RecentPhotosStore::setFailed(int row)
{
    if (row < 0 || row >= m_items.size())
        return;
    m_items[row].failed = true;
    const QModelIndex changed = index(row);
    emit dataChanged(changed, changed, {FailedRole});
}

int RecentPhotosStore::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_items.size());
}

QVariant RecentPhotosStore::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_items.size())
        return {};
    const Item &item = m_items[index.row()];
    switch (role) {
    case IdRole:
        return item.id.toString(QUuid::WithoutBraces);
    case RemoteRole:
        return item.remote;
    case ImageRole:
        return item.image;
    case HasImageRole:
        return !item.image.isNull();
    case FailedRole:
        return item.failed;
    default:
        return {};
    }
}

QHash<int, QByteArray> RecentPhotosStore::roleNames() const
{
    return {{IdRole, "photoId"}, {RemoteRole, "remote"}, {ImageRole, "image"}, {HasImageRole, "hasImage"}, {FailedRole, "failed"}};
}
