/*
 * Lists a phone's pictures, fills in their cached copies batch by batch, and derives the day
 * sections, grid rows and preview order from that one list. load publishes the photos without
 * files first; each cachePhoto then writes its path at the index it was started for. Such an index
 * holds only for the listing it came from, so code that resumes after a co_await compares its
 * generation with m_generation, which load and clear advance. The selection is kept by photo id
 * instead.
 */
#include "gallery/GalleryStore.h"

#include "adb/ADBManager.h"
#include "gallery/GalleryCacheCopy.h"
#include "gallery/LocalFiles.h"
#include "photoedit/PhotoSaver.h"
#include "platform/FileName.h"
#include "platform/LocalDestination.h"
#include "platform/Log.h"
#include "platform/PrivateFolder.h"
#include "platform/UserDefaults.h"
#include "platform/UserFolders.h"
#include "settings/FileChooser.h"
#include "ui/DateLabels.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QStandardPaths>
#include <QUrl>

#include <algorithm>
#include <cmath>

namespace {

// Pictures dated before 2000 have no trustworthy date.
constexpr qint64 datedFrom = 946684800;

} // namespace

GalleryStore::GalleryStore(QObject *parent)
    : GalleryStore(ADBManager::shared(), UserDefaults::standard(), defaultCacheDir(), parent)
{
}

GalleryStore::GalleryStore(ADBManager &adb, UserDefaults &defaults, QString cacheDir, QObject *parent)
    : QObject(parent)
    , m_adb(adb)
    , m_defaults(defaults)
    , m_cacheDir(std::move(cacheDir))
{
    if (const auto made = PrivateFolder::make(m_cacheDir); !made)
        qCWarning(Log::app) << "gallery cache folder not made:" << made.error();
    // The pattern must match the prefix GalleryCacheCopy::ensure gives its temporary files, so the
    // two change together.
    LocalFiles::removeLeftovers(m_cacheDir, {QStringLiteral(".pull-*")});
}

QString GalleryStore::defaultCacheDir()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation))
        .filePath(QStringLiteral("quorvanta/gallery"));
}

void GalleryStore::setSelecting(bool selecting)
{
    if (m_selecting == selecting)
        return;
    m_selecting = selecting;
    emit selectingChanged();
}

QCoro::Task<> GalleryStore::load(QString serial)
{
    if (m_loading)
        co_return;
    setSerial(serial);
    setLoading(true);
    // Taken before the listing is awaited. Once clear has moved m_generation on, this load stops
    // at its next check and leaves m_loading alone, since the flag may by then belong to a newer
    // load.
    const int generation = ++m_generation;
    QPointer<GalleryStore> self(this);
    const QList<ADBManager::PhotoEntry> entries = co_await m_adb.listPhotos(serial, listingLimit);
    if (!self || generation != m_generation)
        co_return;

    QList<GalleryPhoto> photos;
    for (const ADBManager::PhotoEntry &entry : entries) {
        // The new id makes an entry unequal to the one listed before, so setPhotos sees a change
        // even when the same pictures come back.
        photos.append({QUuid::createUuid(), entry.path, entry.date, {}});
    }
    // Published before the pulls so the grid can lay itself out at once. The loop below reads the
    // local list, which stays as it is if clear empties m_photos during an await.
    setPhotos(photos);
    for (qsizetype first = 0; first < photos.size(); first += batchSize) {
        // QCoro tasks start when they are called, so the pulls of a batch run together and the
        // awaits below only wait for them to end. 120 photos make 20 batches of 6.
        std::vector<QCoro::Task<>> batch;
        const qsizetype end = std::min<qsizetype>(first + batchSize, photos.size());
        for (qsizetype index = first; index < end; ++index)
            batch.push_back(cachePhoto(generation, int(index), serial, photos[index].remote, photos[index].date));
        for (QCoro::Task<> &pull : batch)
            co_await pull;
        if (!self || generation != m_generation)
            co_return;
    }
    setLoading(false);
}

QCoro::Task<> GalleryStore::cachePhoto(int generation, int index, QString serial, QString remote, double phoneDate)
{
    QPointer<GalleryStore> self(this);
    const std::optional<QString> copy = co_await GalleryCacheCopy::ensure(m_adb, m_cacheDir, serial, remote, phoneDate);
    // self is tested before m_generation, a member that must not be read once the store is gone. A
    // failed pull leaves localPath empty and the picture listed.
    if (copy && self && generation == m_generation)
        setLocalPath(index, *copy);
}

void GalleryStore::showPhone(const QString &phoneId, const QString &serial)
{
    // Returns before m_phoneId changes, so a phone that disconnects keeps its listing and finds it
    // again when the same phone comes back.
    if (phoneId.isEmpty() || serial.isEmpty())
        return;
    if (!m_phoneId.isEmpty() && phoneId != m_phoneId)
        clear();
    m_phoneId = phoneId;
    // True after clear as well, which is how another phone gets its load. While a first listing is
    // still awaited the list is empty too, and the guard in load absorbs the repeated call.
    if (m_photos.isEmpty())
        load(serial);
}

void GalleryStore::refresh(const QString &serial)
{
    if (!serial.isEmpty())
        load(serial);
}

void GalleryStore::clear()
{
    // Makes a load and its pulls still under way fail their generation check. With
    // setLoading(false) below, the next load can then start without waiting for them.
    ++m_generation;
    setPhotos({});
    cancelSelection();
    setLoading(false);
}

QList<GallerySection> GalleryStore::sections() const
{
    return sectionsOf(m_photos, DateLabels());
}

// dayIndex maps a day's start to its place in days, so a photo out of date order still joins its
// existing section and no day appears twice. Days stand in the order they are first met, with the
// undated section last.
QList<GallerySection> GalleryStore::sectionsOf(const QList<GalleryPhoto> &photos, const DateLabels &labels)
{
    QList<GallerySection> days;
    QHash<qint64, qsizetype> dayIndex;
    GallerySection undated{QStringLiteral("undated"), tr("날짜 없음"), {}};
    // Listings come newest first, so a photo mostly falls on the day of the one before it: the
    // day's bounds are kept to spare the time-zone arithmetic.
    qint64 dayStart = 0;
    qint64 dayEnd = 0;
    qsizetype day = -1;
    for (const GalleryPhoto &photo : photos) {
        if (photo.date < datedFrom) {
            undated.photos.append(photo);
            continue;
        }
        const qint64 seconds = qint64(std::floor(photo.date));
        if (day < 0 || seconds < dayStart || seconds >= dayEnd) {
            const QDate date = QDateTime::fromSecsSinceEpoch(seconds).date();
            const QDateTime start = date.startOfDay();
            dayStart = start.toSecsSinceEpoch();
            // Asks for the start of the next calendar day because a day with a clock change does
            // not last 86400 seconds.
            dayEnd = date.addDays(1).startOfDay().toSecsSinceEpoch();
            auto found = dayIndex.constFind(dayStart);
            if (found == dayIndex.constEnd()) {
                // The size before the append below is the index the new section gets.
                found = dayIndex.insert(dayStart, days.size());
                days.append({start.toUTC().toString(Qt::ISODate), labels.daySectionLabel(start), {}});
            }
            day = *found;
        }
        days[day].photos.append(photo);
    }
    if (!undated.photos.isEmpty())
        days.append(undated);
    return days;
}

QList<GalleryPhoto> GalleryStore::previewPhotos() const
{
    QList<GalleryPhoto> list;
    for (const GallerySection &section : sections())
        list += section.photos;
    return list;
}

QVariantList GalleryStore::previewList() const
{
    QVariantList list;
    for (const GalleryPhoto &photo : previewPhotos())
        list.append(photoAt(int(m_photos.indexOf(photo))));
    return list;
}

// Each section begins a new row, so its last row may be short: 5 photos in 3 columns give rows of
// 3 and 2. The indexes point into m_photos, not into the section, and go stale when the listing is
// replaced.
QVariantList GalleryStore::rows(int columns) const
{
    // With zero or fewer columns the loop below would never move forward.
    columns = std::max(1, columns);
    QHash<QUuid, int> indexOf;
    for (qsizetype i = 0; i < m_photos.size(); ++i)
        indexOf.insert(m_photos[i].id, int(i));
    QVariantList rows;
    for (const GallerySection &section : sections()) {
        for (qsizetype first = 0; first < section.photos.size(); first += columns) {
            QVariantList indexes;
            for (qsizetype i = first; i < std::min<qsizetype>(first + columns, section.photos.size()); ++i)
                indexes.append(indexOf.value(section.photos[i].id));
            rows.append(QVariantMap{{QStringLiteral("sectionId"), section.id},
                                    {QStringLiteral("label"), section.label},
                                    {QStringLiteral("indexes"), indexes}});
        }
    }
    return rows;
}

QVariantMap GalleryStore::photoAt(int index) const
{
    // A GalleryPhotoEntry whose index is still -1 gets its empty map here.
    if (index < 0 || index >= m_photos.size())
        return {};
    const GalleryPhoto &photo = m_photos[index];
    // fileName is meant for display and has its bidi controls removed; save uses the photo's own
    // name as it stands.
    return {{QStringLiteral("id"), photo.id.toString(QUuid::WithoutBraces)},
            {QStringLiteral("remote"), photo.remote},
            {QStringLiteral("date"), photo.date},
            {QStringLiteral("fileName"), FileName::withoutBidiControls(photo.fileName())},
            {QStringLiteral("localPath"), photo.localPath},
            {QStringLiteral("localURL"), photo.hasFile() ? QUrl::fromLocalFile(photo.localPath) : QUrl()},
            {QStringLiteral("hasFile"), photo.hasFile()},
            {QStringLiteral("selected"), m_selected.contains(photo.id)}};
}

// The preview follows section order, where undated photos come last, so a position can differ from
// the index: with an undated photo at 0 and a dated one at 1, index 0 gives position 1.
int GalleryStore::previewStart(int index) const
{
    if (index < 0 || index >= m_photos.size())
        return 0;
    const QList<GalleryPhoto> list = previewPhotos();
    const qsizetype position = list.indexOf(m_photos[index]);
    return position < 0 ? 0 : int(position);
}

void GalleryStore::toggle(const QUuid &id)
{
    // QSet::remove returns false when the id was not in the set, which is the case where it has to
    // be added.
    if (!m_selected.remove(id))
        m_selected.insert(id);
    emit selectionChanged();
}

void GalleryStore::toggleAt(int index)
{
    if (index >= 0 && index < m_photos.size())
        toggle(m_photos[index].id);
}

void GalleryStore::cancelSelection()
{
    setSelecting(false);
    if (m_selected.isEmpty())
        return;
    m_selected.clear();
    emit selectionChanged();
}

QString GalleryStore::defaultSaveFolder() const
{
    return PhotoSaver::saveFolderOf(m_defaults);
}

QString GalleryStore::defaultSaveFolderName() const
{
    return UserFolders::shownName(defaultSaveFolder());
}

// A photo whose cached copy has not arrived is skipped and only lowers the count: 3 photos with 2
// copied report 2. The failure toast appears only when nothing was copied.
void GalleryStore::save(const QList<GalleryPhoto> &photos, const QString &folder)
{
    QDir().mkpath(folder);
    int saved = 0;
    for (const GalleryPhoto &photo : photos) {
        if (photo.hasFile() && LocalDestination::copyOntoFreeName(folder, photo.fileName(), photo.localPath))
            ++saved;
    }
    const QString folderName = UserFolders::shownName(folder);
    if (saved == 0)
        showToast(tr("저장하지 못했어요. 다시 시도해 주세요."));
    else if (saved == 1)
        showToast(tr("‘%1’ 폴더에 저장했어요").arg(folderName));
    else
        showToast(tr("사진 %n장을 ‘%1’ 폴더에 저장했어요", nullptr, saved).arg(folderName));
}

void GalleryStore::saveAt(int index)
{
    if (index >= 0 && index < m_photos.size())
        save({m_photos[index]}, defaultSaveFolder());
}

void GalleryStore::saveSelected(const QString &folder)
{
    QList<GalleryPhoto> chosen;
    std::copy_if(m_photos.cbegin(), m_photos.cend(), std::back_inserter(chosen),
                 [this](const GalleryPhoto &photo) { return m_selected.contains(photo.id); });
    save(chosen, folder.isEmpty() ? defaultSaveFolder() : folder);
    // The selection ends whatever the save's outcome, so photos that were skipped have to be
    // chosen again.
    cancelSelection();
}

void GalleryStore::chooseFolderAndSaveSelected()
{
    const auto folder =
        FileChooser::chooseFolder(tr("선택한 사진을 저장할 폴더를 고르세요."), tr("여기에 저장"), defaultSaveFolder());
    if (folder)
        saveSelected(*folder);
}

void GalleryStore::setPhotos(QList<GalleryPhoto> photos)
{
    if (m_photos == photos)
        return;
    m_photos = std::move(photos);
    emit photosChanged();
}

void GalleryStore::setLoading(bool loading)
{
    if (m_loading == loading)
        return;
    m_loading = loading;
    emit loadingChanged();
}

void GalleryStore::setSerial(const QString &serial)
{
    if (m_serial == serial)
        return;
    m_serial = serial;
    emit serialChanged();
}

void GalleryStore::setLocalPath(int index, const QString &path)
{
    if (index < 0 || index >= m_photos.size())
        return;
    m_photos[index].localPath = path;
    // Names one row instead of emitting photosChanged: a new local path alters neither the
    // sections nor the order, so only the cell at this index has to read again.
    emit photoChanged(index);
}

void GalleryStore::showToast(const QString &text)
{
    m_toast.show(text);
}

