/*
 * Keeps the listing of one phone folder and runs the uploads, downloads and drags that start from
 * it. The phone's serial is read when an action starts and travels with it; load() asks adb for
 * the folder and passes the answer through setEntries() to the row model. m_generation ties an
 * answer to its request, so that a late one is dropped. m_path is the folder shown and
 * m_listedPath the one the entries came from; they can differ while a listing runs. Coroutines
 * that touch the store after a co_await first check a QPointer to it.
 */
#include "files/FileBrowserStore.h"

#include "adb/PhoneShell.h"
#include "files/Breadcrumb.h"
#include "files/FileLabels.h"
#include "ui/TextHelpers.h"
#include "platform/FileName.h"
#include "platform/LocalDestination.h"
#include "files/PhoneFileMimeData.h"
#include "adb/PhoneFilePull.h"
#include "files/PrivateFolders.h"
#include "settings/FileChooser.h"
#include "platform/Log.h"

#include <QCollator>
#include <QDir>
#include <QDrag>
#include <QFileInfo>
#include <QGuiApplication>
#include <QStandardPaths>

#include <algorithm>
#include <vector>

namespace {

// The model is built with these names and its rows with the keys of entryRow(), so the two change
// together.
const QList<QByteArray> entryRoles = {"name",   "displayName", "isDirectory", "isLink", "size",
                                      "modified", "symbol",    "sizeText",    "dateText"};
const QList<QByteArray> crumbRoles = {"id", "label", "path"};

QVariantMap entryRow(const ADBManager::DirEntry &entry)
{
    return {
        {QStringLiteral("name"), entry.name},
        {QStringLiteral("displayName"), FileLabels::folderDisplayName(entry.name, entry.isDirectory)},
        {QStringLiteral("isDirectory"), entry.isDirectory},
        {QStringLiteral("isLink"), entry.isLink},
        {QStringLiteral("size"), entry.size},
        {QStringLiteral("modified"), entry.modified},
        {QStringLiteral("symbol"), FileLabels::fileIconName(entry.name, entry.isDirectory, entry.isLink)},
        {QStringLiteral("sizeText"), TextHelpers::formatFileSize(entry.size)},
        {QStringLiteral("dateText"), entry.modified.isEmpty() ? QString() : FileLabels::formatModifiedDate(entry.modified)},
    };
}

QList<QVariantMap> crumbRows(const QString &path)
{
    QList<QVariantMap> rows;
    for (const Breadcrumb::Crumb &crumb : Breadcrumb::crumbs(path))
        rows.append({{QStringLiteral("id"), crumb.id},
                     {QStringLiteral("label"), crumb.label},
                     {QStringLiteral("path"), crumb.path}});
    return rows;
}

// Serves both the row filter and hiddenCount(), which keeps the count in step with the list. A
// plain file named "log" stays visible, and so does a folder "Log", since names match exactly.
bool isHiddenSystemFolder(const ADBManager::DirEntry &entry)
{
    return entry.isDirectory && FileLabels::hiddenSystemFolders().contains(entry.name);
}

// "/" already ends in a slash: with "sdcard" it gives "/sdcard", not "//sdcard".
QString joinPhonePath(const QString &folder, const QString &name)
{
    return folder == QLatin1String("/") ? QLatin1Char('/') + name : folder + QLatin1Char('/') + name;
}

} // namespace

FileBrowserStore::FileBrowserStore(QObject *parent)
    : FileBrowserStore(ADBManager::shared(), parent)
{
}

FileBrowserStore::FileBrowserStore(ADBManager &adb, QObject *parent)
    : QObject(parent)
    , m_adb(&adb)
    , m_path(Breadcrumb::storageRoot)
    , m_crumbModel(crumbRoles)
    , m_visibleModel(entryRoles)
{
    // m_path got its first value without setPath(), so the crumbs are filled here.
    m_crumbModel.setRows(crumbRows(m_path));
    connect(&m_phone, &ConnectedPhoneTracker::deviceChanged, this, &FileBrowserStore::phoneChanged);
    connect(&m_phone, &ConnectedPhoneTracker::deviceKeyChanged, this, &FileBrowserStore::onPhoneKeyChanged);
    // What earlier drags left behind goes even when the user drags nothing this time.
    PrivateFolders::sweepDragFolders();
}

FileBrowserStore::~FileBrowserStore() = default;

QObject *FileBrowserStore::deviceManager() const
{
    return m_phone.deviceManager();
}

void FileBrowserStore::setDeviceManager(QObject *manager)
{
    if (manager == m_phone.deviceManager())
        return;
    // qobject_cast gives null for an object of another type, and the tracker then receives null.
    m_phone.setDeviceManager(qobject_cast<DeviceManager *>(manager));
    emit deviceManagerChanged();
}

QString FileBrowserStore::phoneSerial() const
{
    return m_phone.device() ? m_phone.device()->primaryTransport().serial : QString();
}

// Another phone (or none): what was listed belongs to the old one.
void FileBrowserStore::onPhoneKeyChanged()
{
    // Raised first, so that a listing still running for the old phone drops its answer. That
    // request then no longer ends the loading state, which is why it is ended here. m_path stays,
    // so a new phone is listed at the folder already shown.
    ++m_generation;
    setEntries({}, QString());
    setLoading(false);
    if (hasPhone())
        load(phoneSerial());
}

void FileBrowserStore::setPath(const QString &path)
{
    if (path == m_path)
        return;
    m_path = path;
    // The crumbs change before the signal, so whoever handles pathChanged finds both in step.
    m_crumbModel.setRows(crumbRows(m_path));
    emit pathChanged();
}

// The folder by the name its crumb shows: the storage root is "내부 저장공간", not "0".
QString FileBrowserStore::uploadPrompt() const
{
    // crumbs() returns at least one crumb for any path, which constLast() needs.
    return tr("휴대폰의 ‘%1’ 폴더로 보낼 파일을 선택하세요.").arg(Breadcrumb::crumbs(m_path).constLast().label);
}

QList<ADBManager::DirEntry> FileBrowserStore::visibleOf(const QList<DirEntry> &entries, bool showSystem)
{
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // Each label is turned into its collation key once, not at every comparison.
    struct Row
    {
        // Points into entries instead of copying, so entries must stay unchanged until the visible
        // list is built.
        const DirEntry *entry;
        QCollatorSortKey key;
    };
    std::vector<Row> rows;
    rows.reserve(entries.size());
    for (const DirEntry &entry : entries) {
        // The key comes from the label shown, so a "Download" folder sorts under its translated
        // label.
        if (showSystem || !isHiddenSystemFolder(entry))
            rows.push_back({&entry, collator.sortKey(FileLabels::folderDisplayName(entry.name, entry.isDirectory))});
    }
    std::stable_sort(rows.begin(), rows.end(), [](const Row &a, const Row &b) {
        // For a folder and a file the folder wins, whatever the names: folder "Zoo" comes before
        // file "apple".
        if (a.entry->isDirectory != b.entry->isDirectory)
            return a.entry->isDirectory;
        return a.key.compare(b.key) < 0;
    });
    QList<DirEntry> visible;
    visible.reserve(qsizetype(rows.size()));
    for (const Row &row : rows)
        visible.append(*row.entry);
    return visible;
}

int FileBrowserStore::hiddenCount() const
{
    // Nothing is left out while system folders are shown, so the count is 0 even if the listing
    // has some.
    if (m_showSystem)
        return 0;
    return int(std::count_if(m_entries.begin(), m_entries.end(), isHiddenSystemFolder));
}

void FileBrowserStore::setShowSystem(bool show)
{
    if (show == m_showSystem)
        return;
    m_showSystem = show;
    emit showSystemChanged();
    // The full listing is still in m_entries, so the switch only filters it again and asks the
    // phone for nothing.
    refreshVisibleModel();
}

// Builds on the folder shown, which may already be ahead of the entries; row actions use
// listedChildPath() instead.
QString FileBrowserStore::childPath(const QString &name) const
{
    return joinPhonePath(m_path, name);
}

QCoro::Task<> FileBrowserStore::load(QString serial)
{
    // Marks this request as the newest. With requests 4 and 5 running, the answer to 4 finds
    // m_generation at 5 and returns without touching the entries or the loading state, which now
    // belong to 5.
    const quint64 generation = ++m_generation;
    // Copied before the co_await, so the answer is filed under the folder that was asked for.
    const QString path = m_path;
    setLoading(true);
    QPointer<FileBrowserStore> self(this);
    const auto listed = co_await m_adb->listDirectory(serial, path);
    if (!self || generation != m_generation)
        co_return;
    if (!listed)
        qCInfo(Log::adb()) << "listing failed:" << listed.error().description();
    // A failed listing empties the rows, just as an empty folder does; only the log tells them
    // apart.
    setEntries(listed ? *listed : QList<DirEntry>(), path);
    setLoading(false);
}

QCoro::Task<> FileBrowserStore::upload(QList<QUrl> files, QString serial)
{
    // The whole batch goes where it was dropped, even when the user moves on meanwhile.
    const QString folder = m_path;
    QPointer<FileBrowserStore> self(this);
    for (const QUrl &file : files) {
        const QString name = QFileInfo(file.toLocalFile()).fileName();
        const QString shownName = FileName::withoutBidiControls(name);
        // The same test by which sendOne() installs instead of pushing; if the two drift apart,
        // the toast names the wrong action.
        const bool installed = file.isLocalFile() && name.endsWith(QLatin1String(".apk"), Qt::CaseInsensitive);
        // Files go one after another, so the name search for a file already sees those sent before
        // it. Two files of the same name from different local folders thus get different names on
        // the phone.
        const bool sent = co_await sendOne(file, folder, serial);
        if (!self)
            co_return;
        if (!sent)
            showToast(tr("‘%1’ 업로드 실패").arg(shownName));
        else
            showToast(installed ? tr("‘%1’ 설치됨").arg(shownName) : tr("‘%1’ 업로드됨").arg(shownName));
    }
    // Reached even when files failed. It lists m_path as it is now, which may no longer be the
    // folder of the batch.
    co_await load(serial);
}

// The parameters come by value because the coroutine outlives the call: a reference could dangle
// after the first suspension.
QCoro::Task<bool> FileBrowserStore::sendOne(QUrl file, QString folder, QString serial)
{
    if (!file.isLocalFile())
        co_return false;
    const QString local = file.toLocalFile();
    const QString name = QFileInfo(local).fileName();
    QPointer<ADBManager> adb = m_adb;
    // An APK is installed, not stored in the folder, so it needs no free name.
    if (name.endsWith(QLatin1String(".apk"), Qt::CaseInsensitive)) {
        const auto installed = co_await adb->install(serial, local);
        co_return installed.has_value();
    }
    const auto remote = co_await freePhonePath(folder, name, serial);
    // The adb manager may have gone while the names were probed, hence the second condition.
    if (!remote || !adb)
        co_return false;
    const auto pushed = co_await adb->push(serial, local, *remote);
    co_return pushed.has_value();
}

// The first of "name", "name (2)", ... that the phone folder does not hold; each is asked for
// on its own (quoted), so a folder the phone would not list still never loses a file.
QCoro::Task<std::optional<QString>> FileBrowserStore::freePhonePath(QString folder, QString name, QString serial)
{
    // Each number costs one adb call; the bound ends the search with no path, and the upload then
    // counts as failed.
    constexpr int attempts = 1000;
    QPointer<ADBManager> adb = m_adb;
    for (int number = 1; number <= attempts && adb; ++number) {
        const QString candidate = joinPhonePath(folder, LocalDestination::numberedName(name, number));
        // With -d, ls looks up the entry itself and does not list what a folder holds. Exit code 0
        // means the name is taken: if the first two candidates exist, the third is returned.
        QStringList arguments = {QStringLiteral("-s"), serial, QStringLiteral("shell"), QStringLiteral("ls"),
                                 QStringLiteral("-d"), PhoneShell::quote(candidate)};
        const auto probe = co_await adb->run(std::move(arguments));
        // A command that could not run says nothing about the name, so the search ends instead of
        // taking it as free.
        if (!probe)
            co_return std::nullopt;
        if (probe->exitCode != 0)
            co_return candidate;
    }
    co_return std::nullopt;
}

QCoro::Task<> FileBrowserStore::download(QString name, QString serial)
{
    const auto entry = listedEntry(name);
    // Folders and links are never pulled as files.
    if (!entry || entry->isDirectory || entry->isLink)
        co_return;
    // Fixed before the pull starts, so opening another folder meanwhile does not change which file
    // is fetched.
    const QString remote = listedChildPath(name);
    const QString downloads = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
    QPointer<FileBrowserStore> self(this);
    // Starts as an error: without a Downloads folder the pull is skipped and the failure toast
    // below still appears.
    tl::expected<QString, QString> saved = tl::unexpected(QStringLiteral("no Downloads folder"));
    if (!downloads.isEmpty() && QDir().mkpath(downloads))
        saved = co_await PhoneFilePull::intoFolder(*m_adb, serial, remote, downloads, name);
    if (!self)
        co_return;
    if (!saved)
        qCWarning(Log::adb()) << "download failed:" << saved.error();
    const QString shownName = FileName::withoutBidiControls(name);
    showToast(saved ? tr("‘%1’ 다운로드 폴더에 저장했어요").arg(shownName) : tr("‘%1’ 저장에 실패했어요").arg(shownName));
}

std::unique_ptr<PhoneFileMimeData> FileBrowserStore::dragData(const QString &name, const QString &serial) const
{
    const auto entry = listedEntry(name);
    if (!entry || entry->isDirectory || entry->isLink || !m_adb)
        return nullptr;
    return std::make_unique<PhoneFileMimeData>(*m_adb, serial, listedChildPath(name), name);
}

void FileBrowserStore::refresh()
{
    if (hasPhone())
        load(phoneSerial());
}

void FileBrowserStore::open(const QString &name)
{
    const auto entry = listedEntry(name);
    if (!entry || !entry->isDirectory || !hasPhone())
        return;
    // load() reads m_path, so the path has to be set first.
    setPath(listedChildPath(name));
    load(phoneSerial());
}

void FileBrowserStore::jumpTo(const QString &path)
{
    // Jumping to the folder already shown does nothing; refresh() is what lists it again.
    if (path == m_path || !hasPhone())
        return;
    setPath(path);
    load(phoneSerial());
}

void FileBrowserStore::save(const QString &name)
{
    if (hasPhone())
        download(name, phoneSerial());
}

void FileBrowserStore::send(const QList<QUrl> &files)
{
    if (hasPhone())
        upload(files, phoneSerial());
}

void FileBrowserStore::pickAndUpload()
{
    // Read before the dialog opens, so the files go to the phone connected then, even if another
    // takes its place during the choice.
    const QString serial = phoneSerial();
    if (serial.isEmpty())
        return;
    QList<QUrl> files;
    for (const QString &path : FileChooser::chooseFiles(uploadPrompt(), tr("업로드"), true, FileChooser::downloadsFolder()))
        files.append(QUrl::fromLocalFile(path));
    if (!files.isEmpty())
        upload(files, serial);
}

void FileBrowserStore::startDrag(const QString &name)
{
    auto data = dragData(name, phoneSerial());
    if (!data)
        return;
    auto *drag = new QDrag(this);
    // QDrag takes ownership of the mime data, hence release().
    drag->setMimeData(data.release());
    drag->exec(Qt::CopyAction);
    drag->deleteLater();
}

// Returns a copy, since the next listing replaces m_entries. A name that is no longer listed gives
// nothing, and the row actions then do nothing.
std::optional<ADBManager::DirEntry> FileBrowserStore::listedEntry(const QString &name) const
{
    for (const DirEntry &entry : m_entries) {
        if (entry.name == name)
            return entry;
    }
    return std::nullopt;
}

// Rows act on the folder they were listed from, even while another folder's listing runs.
QString FileBrowserStore::listedChildPath(const QString &name) const
{
    return joinPhonePath(m_listedPath, name);
}

void FileBrowserStore::setEntries(QList<DirEntry> entries, const QString &listedPath)
{
    // Set before the comparison: two folders can have equal listings, both empty for instance, and
    // the row actions still need the new folder. The model is then left alone and no signal is
    // sent.
    m_listedPath = listedPath;
    if (entries == m_entries)
        return;
    m_entries = std::move(entries);
    refreshVisibleModel();
}

void FileBrowserStore::setLoading(bool loading)
{
    if (loading == m_loading)
        return;
    m_loading = loading;
    emit loadingChanged();
}

void FileBrowserStore::showToast(const QString &text)
{
    m_toast.show(text);
}

// New entries and the system folder switch both end up here. The signal comes after setRows()
// because visibleCount() reads the model.
void FileBrowserStore::refreshVisibleModel()
{
    QList<QVariantMap> rows;
    for (const DirEntry &entry : visibleEntries())
        rows.append(entryRow(entry));
    m_visibleModel.setRows(std::move(rows));
    emit visibleEntriesChanged();
}
