/*
 * Drives FileBrowserStore against a simulated phone whose files live in a local folder, so that
 * each result can be read back from disk. The fixture fills the phone, polls the devices and hands
 * them to the store, which then lists the storage root. Tests change the phone or the store, wait
 * for the listing or the coroutine to end, and compare entries, toasts, files and the log of adb
 * calls. That log shows what the visible state cannot: whether a pull or a listing ran at all, and
 * how often.
 */
#include "adb/DeviceManager.h"
#include "support/DevicePoll.h"
#include "files/FileBrowserStore.h"
#include "files/PhoneFileMimeData.h"
#include "files/PrivateFolders.h"
#include "platform/RecordListModel.h"

#include "PhoneSimulator.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <utime.h>

namespace {

using namespace std::chrono_literals;

const QString serial = QStringLiteral("R58M");
const QString phone = QStringLiteral("galaxy");
const QString root = QStringLiteral("/storage/emulated/0");

// Awkward names a phone really can hold; the newline one cannot be listed faithfully and
// must not show at all.
const QString blanks = QStringLiteral("  two  blanks .txt");
const QString quotes = QStringLiteral("it's \"quoted\" `tick`.txt");
// If a shell read this name instead of taking it as text, it would run the touch and leave a file
// called pwned, which the browsing test looks for.
const QString dollar = QStringLiteral("$HOME $(touch pwned) ;x.txt");
const QString newline = QStringLiteral("new\nline.txt");
const QString korean = QStringLiteral("한글 폴더");
const QString shellFolder = QStringLiteral("it's $dir");
// 253 bytes: its numbered form must give up a syllable to stay within 255.
const QString longName = QString(83, QChar(u'가')) + QStringLiteral(".txt");

// A file that cannot be opened reads as empty, so comparing with expected content that is not
// empty also fails when the file is missing.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Creates the parent folders first, which lets a test write "album/b.jpg" in one call. A failed
// assertion here leaves only this helper; the test itself runs on.
void writeFile(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
}

// Hidden and system entries count too, so a partial file left under a dotted name would show up in
// the comparison. Folders are left out.
QStringList filesIn(const QString &folder)
{
    QStringList names = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
    names.sort();
    return names;
}

class FileBrowserStoreTest : public ::testing::Test
{
protected:
    // The order matters: the phone and its files must exist before the devices are polled, and the
    // devices must be known before the store gets them, because the first listing is what each
    // test starts from.
    FileBrowserStoreTest()
    {
        simulator.setTransports({{serial, QStringLiteral("device"), phone, {}}});
        for (const QString &name : {blanks, quotes, dollar, newline, longName})
            simulator.writePhoneFile(phone, root + '/' + name, "content of " + name.toUtf8());
        simulator.writePhoneFile(phone, root + "/DCIM/Camera/a.jpg", "jpeg");
        simulator.writePhoneFile(phone, root + '/' + korean + "/메모.txt", "메모");
        simulator.writePhoneFile(phone, root + '/' + shellFolder + "/inner.txt", "inner");
        simulator.makePhoneFolder(phone, root + "/Android");
        const QString phoneRoot = simulator.localPathOf(phone, root);
        // The targets are relative, so they resolve inside the simulated storage: one link leads
        // to a folder, the other to a file.
        QFile::link(QStringLiteral("DCIM"), phoneRoot + "/link to DCIM");
        QFile::link(blanks, phoneRoot + "/link.txt");

        // The download folder lies outside the simulator and outlives a test. A file left from an
        // earlier one would shift the numbered names, such as "(2)" to "(3)".
        QDir(downloads()).removeRecursively();
        pollDevices(devices);
        // Short enough that a test can wait for the toast to vanish, but it also means a toast
        // must be read soon after its action.
        store.setToastLifetime(100ms);
        store.setDeviceManager(&devices);
        waitForListing();
    }

    static QString downloads() { return QStandardPaths::writableLocation(QStandardPaths::DownloadLocation); }

    // Returns at once when nothing is loading, so it has to follow a call that has already set the
    // loading flag. After 10 seconds it records a failure, and the calling test goes on.
    void waitForListing()
    {
        ASSERT_TRUE(QTest::qWaitFor([&] { return !store.loading(); }, 10000));
    }

    // Keeps the order of the visible entries, which the sorting checks depend on.
    QStringList names() const
    {
        QStringList result;
        for (const auto &entry : store.visibleEntries())
            result.append(entry.name);
        return result;
    }

    // Joins the arguments with blanks and compares only the beginning, so "-s R58M pull" counts
    // each pull from that phone, whichever file it asks for.
    int countOf(const QString &commandWords) const
    {
        int count = 0;
        for (const auto &invocation : simulator.invocations())
            count += invocation.argv.join(QLatin1Char(' ')).startsWith(commandWords) ? 1 : 0;
        return count;
    }

    // Runs the task to its end and reads the toast straight away, before the 100 ms lifetime set
    // in the constructor can clear it.
    QString lastToastAfter(QCoro::Task<> &&task)
    {
        QCoro::waitFor(std::move(task));
        return store.toast();
    }

    // Members are built from top to bottom and destroyed in reverse, so the simulator is there
    // before the store and its devices and outlasts them.
    PhoneSimulator simulator;
    ADBManager &adb = ADBManager::shared();
    DeviceManager devices{adb};
    FileBrowserStore store{adb};
};

TEST_F(FileBrowserStoreTest, BrowsesFoldersWhoseNamesTheShellWouldReadOtherwise)
{
    EXPECT_EQ(store.path(), root);
    const QStringList listed = names();
    // Folders first, by their labels; the newline name is dropped, the system folder hidden.
    QStringList folders = listed.mid(0, 3);
    // Sorting by raw name makes the check independent of label order: "D" comes before "i", and
    // both before the Korean syllable.
    folders.sort();
    EXPECT_EQ(folders, QStringList({"DCIM", shellFolder, korean}));
    for (const QString &name : {blanks, quotes, dollar, longName, QStringLiteral("link.txt"), korean, shellFolder,
                                QStringLiteral("DCIM")})
        EXPECT_TRUE(listed.contains(name)) << name.toStdString();
    EXPECT_FALSE(listed.contains(newline));
    // Reading the listing line by line would cut the newline name in two, and "new" would then
    // appear as a file of its own.
    EXPECT_FALSE(listed.contains(QStringLiteral("new")));
    EXPECT_FALSE(listed.contains(QStringLiteral("Android")));
    // Only Android is counted. The dropped newline name is not reported as hidden.
    EXPECT_EQ(store.hiddenCount(), 1);
    for (const auto &entry : store.entries()) {
        if (entry.name.startsWith(QStringLiteral("link"))) {
            EXPECT_TRUE(entry.isLink) << entry.name.toStdString();
        }
    }

    store.open(shellFolder);
    EXPECT_EQ(store.path(), root + '/' + shellFolder);
    waitForListing();
    EXPECT_EQ(names(), QStringList({"inner.txt"}));

    store.jumpTo(root);
    waitForListing();
    store.open(korean);
    waitForListing();
    EXPECT_EQ(names(), QStringList({"메모.txt"}));
    // An executed touch would leave its file in the shell's working folder, so both the phone's
    // top folder and the storage root are checked.
    EXPECT_FALSE(QFile::exists(simulator.localPathOf(phone, "/pwned")));
    EXPECT_FALSE(QFile::exists(simulator.localPathOf(phone, root + "/pwned")));
}

TEST_F(FileBrowserStoreTest, VisibleEntriesSortFoldersFirstByTheirLabels)
{
    const QString sorting = root + "/sorting";
    for (const char *folder : {"Camera", "DCIM", "Music", "zeta", "Alpha", "Android", "android", ".thumbnails"})
        simulator.makePhoneFolder(phone, sorting + '/' + folder);
    for (const char *file : {"b.txt", "A.txt", "log", ".nomedia"})
        simulator.writePhoneFile(phone, sorting + '/' + file);
    // The root was listed in the constructor, before this folder existed, so it is listed again
    // before the folder is opened.
    store.refresh();
    waitForListing();
    store.open(QStringLiteral("sorting"));
    waitForListing();

    // Music reads 음악 and sorts before 카메라 (DCIM, Camera: equal labels, listing order); only
    // folders are hidden, by their exact name.
    const QStringList hidden = names();
    // The two are Android and .thumbnails. The lower-case android folder and the file .nomedia
    // stay visible.
    EXPECT_EQ(store.hiddenCount(), 2);
    EXPECT_EQ(hidden.indexOf("Alpha") < hidden.indexOf("zeta"), true);
    EXPECT_LT(hidden.indexOf("Music"), hidden.indexOf("Camera"));
    EXPECT_EQ(hidden.indexOf("DCIM"), hidden.indexOf("Camera") + 1);  // ls lists Camera first
    EXPECT_TRUE(hidden.contains("android"));
    EXPECT_FALSE(hidden.contains(".thumbnails"));
    // The files follow the last folder, so the final four names are exactly the files, with the
    // dotted one first.
    EXPECT_EQ(hidden.mid(hidden.size() - 4), QStringList({".nomedia", "A.txt", "b.txt", "log"}));

    store.setShowSystem(true);
    EXPECT_EQ(store.hiddenCount(), 0);
    // Showing system folders adds back just the two that were counted as hidden.
    EXPECT_EQ(names().size(), hidden.size() + 2);
}

TEST_F(FileBrowserStoreTest, DownloadsNeverReplaceAFileAndAFailedPullLeavesNothing)
{
    // Takes the plain name before any download, so the two downloads of the same file below must
    // become "(2)" and "(3)".
    writeFile(QDir(downloads()).filePath(dollar), "the user's own file");

    // Each download is awaited before the next begins, which makes the numbering predictable. The
    // toast checked afterwards belongs to the last one.
    for (const QString &name : {dollar, dollar, quotes, blanks, longName, longName})
        QCoro::waitFor(store.download(name, serial));
    EXPECT_EQ(store.toast(), QStringLiteral("‘%1’ 다운로드 폴더에 저장했어요").arg(longName));
    EXPECT_EQ(readFile(QDir(downloads()).filePath(dollar)), "the user's own file");
    EXPECT_EQ(readFile(QDir(downloads()).filePath("$HOME $(touch pwned) ;x (2).txt")), "content of " + dollar.toUtf8());
    EXPECT_EQ(readFile(QDir(downloads()).filePath("$HOME $(touch pwned) ;x (3).txt")), "content of " + dollar.toUtf8());
    EXPECT_EQ(readFile(QDir(downloads()).filePath(blanks)), "content of " + blanks.toUtf8());
    EXPECT_EQ(readFile(QDir(downloads()).filePath(longName)), "content of " + longName.toUtf8());
    // With all 83 syllables the numbered name would need 249 + 4 + 4 = 257 bytes. With 82 it is
    // 246 + 4 + 4 = 254, which fits the limit of 255.
    EXPECT_EQ(readFile(QDir(downloads()).filePath(QString(82, QChar(u'가')) + " (2).txt")), "content of " + longName.toUtf8());
    const QStringList before = filesIn(downloads());

    // The phone refuses, or the file was deleted on the phone since it was listed.
    simulator.setFault(QStringLiteral("-s R58M pull"), 1, QString(), QStringLiteral("adb: error: failed to copy\n"));
    EXPECT_EQ(lastToastAfter(store.download(quotes, serial)), QStringLiteral("‘%1’ 저장에 실패했어요").arg(quotes));
    // Without this the next failure would come from the fault again and not from the file missing
    // on the phone.
    simulator.clearFaults();
    QFile::remove(simulator.localPathOf(phone, root + '/' + blanks));
    EXPECT_EQ(lastToastAfter(store.download(blanks, serial)), QStringLiteral("‘%1’ 저장에 실패했어요").arg(blanks));
    // Both names were saved earlier, so a failed pull that left something would add a numbered or
    // partial file. An equal list rules out both.
    EXPECT_EQ(filesIn(downloads()), before);

    // The toast goes by itself.
    EXPECT_TRUE(QTest::qWaitFor([&] { return store.toast().isEmpty(); }, 2000));
}

// A name whose marks would show "evilexe.jpg" reads and lands in the order of its letters; the
// phone's file is still the one asked for.
TEST_F(FileBrowserStoreTest, ANameThatTurnsItsTextAroundIsShownAndSavedInTheOrderItReads)
{
    // U+202E makes the text after it run from right to left, so the stored letters "gpj.exe" would
    // be drawn as "exe.jpg".
    const QString turned = QString::fromUtf16(u"evil\u202Egpj.exe");
    simulator.writePhoneFile(phone, root + '/' + turned, "not a picture");
    store.refresh();
    waitForListing();
    // The row is found by the raw name: the entry keeps the mark, and only the display name loses
    // it.
    const int row = int(names().indexOf(turned));
    ASSERT_GE(row, 0);
    auto *rows = qobject_cast<RecordListModel *>(store.visibleEntryModel());
    ASSERT_NE(rows, nullptr);
    EXPECT_EQ(rows->get(row).value(QStringLiteral("displayName")), QStringLiteral("evilgpj.exe"));

    QCoro::waitFor(store.download(turned, serial));
    EXPECT_EQ(store.toast(), QStringLiteral("‘evilgpj.exe’ 다운로드 폴더에 저장했어요"));
    EXPECT_EQ(filesIn(downloads()), QStringList({"evilgpj.exe"}));
    EXPECT_EQ(readFile(QDir(downloads()).filePath("evilgpj.exe")), "not a picture");
}

TEST_F(FileBrowserStoreTest, FoldersLinksAndUnlistedNamesAreNeverPulled)
{
    // Clears the log so that the count of zero below covers only the attempts in this test.
    simulator.clearInvocations();
    for (const QString &name : {QStringLiteral("link.txt"), QStringLiteral("link to DCIM"), QStringLiteral("DCIM"),
                                QStringLiteral("../../.bashrc"), QStringLiteral("new")}) {
        QCoro::waitFor(store.download(name, serial));
        // Drag data is refused as well, since a drag would otherwise pull the file later, at the
        // drop.
        EXPECT_EQ(store.dragData(name, serial), nullptr) << name.toStdString();
    }
    EXPECT_EQ(countOf(QStringLiteral("-s R58M pull")), 0);
    // The refusal is silent: no failure toast appears for a name that cannot be pulled.
    EXPECT_TRUE(store.toast().isEmpty());
    EXPECT_TRUE(filesIn(downloads()).isEmpty());
}

TEST_F(FileBrowserStoreTest, AnUploadBatchStaysInItsFolderAndNeverReplacesAPhoneFile)
{
    QTemporaryDir local;
    const QString existing = local.filePath("a.txt");
    writeFile(existing, "new a");
    const QString awkward = local.filePath(dollar);
    writeFile(awkward, "new dollar");
    // The upper-case extension checks that an app package is recognised whatever the case of its
    // letters.
    const QString apk = local.filePath("app.APK");
    writeFile(apk, "apk");
    simulator.writePhoneFile(phone, root + "/a.txt", "phone's a");
    writeFile(local.filePath("album/b.jpg"), "album b");
    simulator.writePhoneFile(phone, root + "/album/b.jpg", "phone's album");

    QStringList toasts;
    // Each toast replaces the one before it, so they are collected as they change. The empty value
    // is only the toast being cleared and is skipped.
    QObject::connect(&store, &FileBrowserStore::toastChanged, [&] {
        if (!store.toast().isEmpty())
            toasts.append(store.toast());
    });
    // The missing file stands second in the batch, so the toasts of the three after it show that
    // one failure does not stop the rest.
    auto upload = store.upload({QUrl::fromLocalFile(existing), QUrl::fromLocalFile(local.filePath("missing.txt")),
                                QUrl::fromLocalFile(awkward), QUrl::fromLocalFile(apk),
                                QUrl::fromLocalFile(local.filePath("album"))},
                               serial);
    // The user moves on while the batch runs.
    store.setPath(root + "/DCIM");
    // Forgets the calls made up to here, so the listing count at the end covers the remainder of
    // the batch.
    simulator.clearInvocations();
    QCoro::waitFor(std::move(upload));

    EXPECT_EQ(toasts, QStringList({"‘a.txt’ 업로드됨", "‘missing.txt’ 업로드 실패", "‘" + dollar + "’ 업로드됨",
                                   "‘app.APK’ 설치됨", "‘album’ 업로드됨"}));
    EXPECT_EQ(readFile(simulator.localPathOf(phone, root + "/album/b.jpg")), "phone's album");
    // A folder that is already there gets a number as a whole: its file keeps the name b.jpg
    // inside "album (2)" and is not merged into the phone's album.
    EXPECT_EQ(readFile(simulator.localPathOf(phone, root + "/album (2)/b.jpg")), "album b");
    EXPECT_EQ(readFile(simulator.localPathOf(phone, root + "/a.txt")), "phone's a");
    EXPECT_EQ(readFile(simulator.localPathOf(phone, root + "/a (2).txt")), "new a");
    EXPECT_EQ(readFile(simulator.localPathOf(phone, root + "/$HOME $(touch pwned) ;x (2).txt")), "new dollar");
    EXPECT_EQ(readFile(simulator.localPathOf(phone, root + '/' + dollar)), "content of " + dollar.toUtf8());
    EXPECT_FALSE(QFile::exists(simulator.localPathOf(phone, root + "/DCIM/a.txt")));
    // The package is installed and not copied, so it shows up in the phone's package list and not
    // among its files.
    EXPECT_FALSE(QFile::exists(simulator.localPathOf(phone, root + "/app.APK")));
    EXPECT_TRUE(readFile(simulator.stateDir() + "/phones/galaxy/packages.txt").contains("app.APK"));
    // One listing at the end, of the folder then shown.
    EXPECT_EQ(countOf(QStringLiteral("-s R58M shell ls -lA")), 1);
    EXPECT_EQ(store.listedPath(), root + "/DCIM");
}

TEST_F(FileBrowserStoreTest, AnOutdatedListingIsDroppedAndAnotherPhoneEmptiesTheList)
{
    simulator.makePhoneFolder(phone, root + "/slow");
    simulator.writePhoneFile(phone, root + "/slow/late.txt");
    // Holds back only the listing of this one folder; the root still answers quickly and overtakes
    // it.
    simulator.setDelay(QStringLiteral("-s R58M shell ls -lA '/storage/emulated/0/slow'"), 1.0);
    store.refresh();
    waitForListing();
    store.open(QStringLiteral("slow"));
    store.jumpTo(root);
    waitForListing();
    // Longer than the one-second delay, so the late answer has arrived by the time the list is
    // checked.
    QTest::qWait(1500);
    EXPECT_EQ(store.listedPath(), root);
    EXPECT_FALSE(names().contains(QStringLiteral("late.txt")));
    EXPECT_TRUE(names().contains(dollar));

    simulator.writePhoneFile(QStringLiteral("pixel"), root + "/other phone.txt");
    simulator.setTransports({{QStringLiteral("PIXEL"), QStringLiteral("device"), QStringLiteral("pixel"), {}}});
    // The spy must exist before the poll, because the old phone's entries are dropped during the
    // poll and the check right after it does not wait.
    QSignalSpy emptied(&store, &FileBrowserStore::visibleEntriesChanged);
    pollDevices(devices);
    ASSERT_FALSE(emptied.isEmpty());
    waitForListing();
    EXPECT_EQ(names(), QStringList({"other phone.txt"}));
    EXPECT_EQ(store.phoneSerial(), QStringLiteral("PIXEL"));

    // With no phone left there is nothing to list, so the entries must be empty right after the
    // poll, without waiting.
    simulator.setTransports({});
    pollDevices(devices);
    EXPECT_FALSE(store.hasPhone());
    EXPECT_TRUE(store.entries().isEmpty());
}

TEST_F(FileBrowserStoreTest, ADraggedFileIsPulledOnceWhenDroppedIntoAPrivateFolder)
{
    const auto staleRoot = PrivateFolders::dragRoot();
    ASSERT_TRUE(staleRoot.has_value());
    const QString stale = QDir(*staleRoot).filePath("quorvanta-drag-OLD");
    ASSERT_TRUE(QDir().mkpath(stale));
    const struct utimbuf twoHoursAgo = {std::time(nullptr) - 7200, std::time(nullptr) - 7200};
    // Making the folder gives it the current time, so its age is set by hand to 7200 seconds. The
    // test later expects it to be gone.
    ASSERT_EQ(::utime(QFile::encodeName(stale).constData(), &twoHoursAgo), 0);

    simulator.clearInvocations();
    const auto data = store.dragData(quotes, serial);
    ASSERT_NE(data, nullptr);
    EXPECT_TRUE(data->hasUrls());
    // Creating the drag data pulls nothing yet; a drag that is never dropped costs no transfer.
    EXPECT_EQ(countOf(QStringLiteral("-s R58M pull")), 0);

    // Asking for the URLs is what starts the pull, and the file is complete when the call returns.
    const QList<QUrl> urls = data->urls();
    ASSERT_EQ(urls.size(), 1);
    const QFileInfo pulled(urls.first().toLocalFile());
    EXPECT_EQ(pulled.fileName(), quotes);
    EXPECT_EQ(readFile(pulled.filePath()), "content of " + quotes.toUtf8());
    EXPECT_TRUE(pulled.path().startsWith(QStandardPaths::writableLocation(QStandardPaths::CacheLocation)));
    EXPECT_TRUE(QFileInfo(pulled.path()).fileName().startsWith("quorvanta-drag-"));
    struct stat folder {};
    ASSERT_EQ(::stat(QFile::encodeName(pulled.path()).constData(), &folder), 0);
    // The mask keeps only the permission bits: the owner has full access, while the group and
    // others have none.
    EXPECT_EQ(folder.st_mode & 0777, 0700u);
    EXPECT_FALSE(QFile::exists(stale));

    // The raw format a drop target may ask for names the same file, and the pull count stays at
    // one because the first result is used again.
    EXPECT_EQ(data->data("text/uri-list"), urls.first().toEncoded() + "\r\n");
    EXPECT_EQ(countOf(QStringLiteral("-s R58M pull")), 1);

    simulator.setFault(QStringLiteral("-s R58M pull"), 1, QString(), QStringLiteral("adb: error\n"));
    const auto failing = store.dragData(dollar, serial);
    EXPECT_TRUE(failing->urls().isEmpty());
    // Only the folder of the successful drag is left: the stale one was removed, and the failed
    // pull left none behind.
    EXPECT_EQ(QDir(*staleRoot).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(), 1);
}

} // namespace
