/*
 * Exercises GalleryStore with two simulated phones, a settings file and a cache folder, each made
 * anew for a test. A load lists the pictures and then pulls into the cache those without a current
 * copy; saving copies from the cache under free names. Every simulated picture contains its own
 * path, so its bytes tell where a file came from. The adb log shows which pulls ran and when, and
 * injected faults and delays bring about failures and overlapping loads.
 */
#include "adb/ADBManager.h"
#include "gallery/GalleryCacheKey.h"
#include "gallery/GalleryStore.h"
#include "platform/UserDefaults.h"

#include "PhoneSimulator.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

const QString serial = QStringLiteral("R58M");
const QString phone = QStringLiteral("galaxy");
const QString camera = QStringLiteral("/sdcard/DCIM/Camera/");

// A missing file reads as empty and so never equals the picture content a test expects.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class GalleryStoreTest : public ::testing::Test
{
protected:
    // Both phones are connected from the start; a test picks one by passing its serial to the
    // store.
    GalleryStoreTest()
    {
        simulator.setTransports({{serial, QStringLiteral("device"), phone, {}},
                                 {QStringLiteral("P2"), QStringLiteral("device"), QStringLiteral("pixel"), {}}});
    }

    // The seconds are added to a fixed base, so a higher number means a newer picture, and newer
    // pictures come first in the gallery.
    void addPicture(const QString &path, int secondsAfterBase, const QString &onPhone = phone)
    {
        simulator.writePhoneFile(onPhone, path, "picture " + path.toUtf8(), base.addSecs(secondsAfterBase));
    }

    // Derives the name with the same function as the cache itself, so a test can place or look for
    // a copy without asking the store.
    QString cachePath(const QString &remote) const { return QDir(cache.path()).filePath(galleryCacheFileName(remote)); }

    // The arguments are "-s", the serial, "pull" and the remote path, so the path has index 3.
    // Failed pulls are listed too, which lets tests count retries.
    QStringList pulledPaths() const
    {
        QStringList pulled;
        for (const auto &invocation : simulator.invocations())
            if (invocation.argv.size() > 3 && invocation.argv[2] == QLatin1String("pull"))
                pulled.append(invocation.argv[3]);
        return pulled;
    }

    // A copy an earlier load left, carrying the picture's time on the phone then.
    void writeCachedCopy(const QString &remote, const QByteArray &bytes, const QDateTime &phoneTime) const
    {
        QFile cached(cachePath(remote));
        ASSERT_TRUE(cached.open(QIODevice::WriteOnly));
        cached.write(bytes);
        // The bytes must be written out before the time is set; a write on closing would move the
        // modification time to now, and the copy would no longer match the phone.
        ASSERT_TRUE(cached.flush());
        ASSERT_TRUE(cached.setFileTime(phoneTime, QFileDevice::FileModificationTime));
    }

    // Temporary files of unfinished pulls start with a dot, so they are found only when hidden
    // files are included.
    QStringList leftovers() const
    {
        return QDir(cache.path()).entryList({QStringLiteral(".pull-*")}, QDir::Files | QDir::Hidden);
    }

    // Later members are built from earlier ones: the cache path needs its temporary folder, and
    // the store needs the settings and that path. Keep this order.
    PhoneSimulator simulator;
    QTemporaryDir config;
    QTemporaryDir cacheRoot;
    QString cacheFolder = cacheRoot.filePath(QStringLiteral("gallery"));
    UserDefaults defaults{config.filePath(QStringLiteral("defaults.json"))};
    GalleryStore store{ADBManager::shared(), defaults, cacheFolder};
    QDir cache{cacheFolder};
    const QDateTime base = QDateTime::fromSecsSinceEpoch(1700000000);
};

TEST_F(GalleryStoreTest, PicturesArriveSixAtATimeIntoTheCache)
{
    // The index is padded to two digits and also serves as the time, so IMG_12 is the newest of
    // the thirteen.
    for (int i = 0; i < 13; ++i)
        addPicture(camera + QStringLiteral("IMG_%1.jpg").arg(i, 2, 10, QLatin1Char('0')), i);
    // Makes each pull last long enough for the start times to show which pulls ran together.
    simulator.setDelay(QStringLiteral("-s R58M pull"), 0.4);

    QCoro::waitFor(store.load(serial));

    ASSERT_EQ(store.photos().size(), 13);
    EXPECT_FALSE(store.isLoading());
    EXPECT_EQ(store.photos().first().fileName(), QStringLiteral("IMG_12.jpg"));  // newest first
    for (const GalleryPhoto &photo : store.photos()) {
        EXPECT_EQ(photo.localPath, cachePath(photo.remote));
        EXPECT_EQ(readFile(photo.localPath), "picture " + photo.remote.toUtf8());
    }
    QList<double> starts;
    for (const auto &invocation : simulator.invocations())
        if (invocation.argv.value(2) == QLatin1String("pull"))
            starts.append(invocation.time);
    ASSERT_EQ(starts.size(), 13);
    // Pulls of one batch may be logged in any order, so the times are sorted before they are
    // compared by position.
    std::sort(starts.begin(), starts.end());
    // The seventh pull waits for the first six, the thirteenth for the second six; the six of a
    // batch run together: one after the other they could not start within 5 x 0.4 s, however
    // quickly or slowly the machine starts the simulator's processes.
    EXPECT_GE(starts[6] - starts[0], 0.4);
    EXPECT_GE(starts[12] - starts[6], 0.4);
    EXPECT_LT(starts[5] - starts[0], 2.0);
    EXPECT_TRUE(leftovers().isEmpty());
}

TEST_F(GalleryStoreTest, CachedCopiesAreReusedAndAFailedPullLeavesNoFile)
{
    const QString a = camera + QStringLiteral("a.jpg");
    const QString b = camera + QStringLiteral("b.jpg");
    addPicture(a, 2);
    addPicture(b, 1);
    // The copy has the same time as the picture on the phone, base + 2, and therefore counts as
    // current. Its different content proves later that it was not pulled again. The wrapper is
    // needed because a failed assertion inside the helper would not end the test.
    ASSERT_NO_FATAL_FAILURE(writeCachedCopy(a, "cached earlier", base.addSecs(2)));
    // The fault includes the path, so only the pull of b fails.
    simulator.setFault(QStringLiteral("-s R58M pull ") + b, 1, QString(), QStringLiteral("adb: error: failed to copy\n"));

    QCoro::waitFor(store.load(serial));

    ASSERT_EQ(store.photos().size(), 2);
    EXPECT_EQ(store.photos()[0].localPath, cachePath(a));
    EXPECT_EQ(readFile(cachePath(a)), "cached earlier");
    // The picture stays in the gallery without a file; a failed pull does not remove it from the
    // list.
    EXPECT_FALSE(store.photos()[1].hasFile());
    EXPECT_FALSE(QFile::exists(cachePath(b)));
    EXPECT_EQ(pulledPaths(), QStringList{b});
    EXPECT_TRUE(leftovers().isEmpty());

    simulator.clearFaults();
    QCoro::waitFor(store.load(serial));
    EXPECT_EQ(store.photos()[1].localPath, cachePath(b));
    // The second load tries b again, because no copy was left, and still does not ask for a.
    EXPECT_EQ(pulledPaths(), (QStringList{b, b}));
}

// An edit saved over the picture on the phone changes its time there: the old copy is replaced,
// and the new one serves the next load. While the new one cannot be pulled, the old one shows.
TEST_F(GalleryStoreTest, APictureChangedOnThePhoneIsPulledAgain)
{
    const QString a = camera + QStringLiteral("a.jpg");
    addPicture(a, 60);
    // The cached time is 60 seconds older than the picture's, which marks the copy as outdated.
    ASSERT_NO_FATAL_FAILURE(writeCachedCopy(a, "before the edit", base));

    simulator.setFault(QStringLiteral("-s R58M pull ") + a, 1, QString(), QStringLiteral("adb: error: failed to copy\n"));
    QCoro::waitFor(store.load(serial));
    ASSERT_EQ(store.photos().size(), 1);
    EXPECT_EQ(store.photos()[0].localPath, cachePath(a));
    EXPECT_EQ(readFile(cachePath(a)), "before the edit");

    simulator.clearFaults();
    QCoro::waitFor(store.load(serial));
    EXPECT_EQ(store.photos()[0].localPath, cachePath(a));
    EXPECT_EQ(readFile(cachePath(a)), "picture " + a.toUtf8());
    EXPECT_TRUE(leftovers().isEmpty());

    QCoro::waitFor(store.load(serial));
    // Three loads make two pulls: one that failed and one that replaced the copy. The third finds
    // a copy with the matching time.
    EXPECT_EQ(pulledPaths(), (QStringList{a, a})) << "the new copy serves the next load";
}

TEST_F(GalleryStoreTest, AFailedListingGivesAnEmptyGalleryWithoutAToast)
{
    addPicture(camera + QStringLiteral("a.jpg"), 0);
    // Matches any shell command for this phone, so the listing itself fails before a pull can
    // begin.
    simulator.setFault(QStringLiteral("-s R58M shell"), 1, QString(), QStringLiteral("error: closed\n"));
    QCoro::waitFor(store.load(serial));
    EXPECT_TRUE(store.photos().isEmpty());
    EXPECT_FALSE(store.isLoading());
    EXPECT_TRUE(store.toast().isEmpty());
}

TEST_F(GalleryStoreTest, AnotherPhoneReplacesTheListingAndLateResultsAreDropped)
{
    addPicture(camera + QStringLiteral("galaxy.jpg"), 0);
    addPicture(camera + QStringLiteral("pixel.jpg"), 0, QStringLiteral("pixel"));
    // Only the first phone is slow, so its pull is still running when the second phone takes over.
    simulator.setDelay(QStringLiteral("-s R58M pull"), 0.6);

    store.showPhone(phone, serial);
    // The picture is listed before its file arrives, so the switch below happens in the middle of
    // the load.
    ASSERT_TRUE(QTest::qWaitFor([&] { return store.photos().size() == 1; }, 20000));
    store.showPhone(QStringLiteral("pixel"), QStringLiteral("P2"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !store.isLoading() && store.photos().size() == 1 && store.photos()[0].hasFile(); }, 20000));
    EXPECT_EQ(store.photos()[0].fileName(), QStringLiteral("pixel.jpg"));
    EXPECT_EQ(store.serial(), QStringLiteral("P2"));

    // The first phone's pull ends later; it must not touch the new listing.
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(cachePath(camera + QStringLiteral("galaxy.jpg"))); }, 20000));
    // The file appears in the cache slightly before the store learns of it. The pause lets that
    // late result arrive, so that ignoring it is really tested.
    QTest::qWait(100);
    ASSERT_EQ(store.photos().size(), 1);
    EXPECT_EQ(store.photos()[0].localPath, cachePath(camera + QStringLiteral("pixel.jpg")));

    // The same phone again, with its photos shown: no new listing.
    simulator.clearInvocations();
    store.showPhone(QStringLiteral("pixel"), QStringLiteral("P2"));
    // A new listing would start an adb call within this pause.
    QTest::qWait(50);
    EXPECT_TRUE(simulator.invocations().isEmpty());
}

TEST_F(GalleryStoreTest, HostileNamesArePulledAndSavedIntactAndControlCharactersAreLeftOut)
{
    // Covers quotes, command substitution, Korean letters, a leading blank and a name of 204
    // characters. Each must pass unchanged through the listing, the pull and the save.
    const QStringList names = {QStringLiteral("it's $(touch pwned); `id`.jpg"), QString::fromUtf8("사진 \"1\".jpg"),
                               QStringLiteral(" lead.jpg"), QString(200, QLatin1Char('l')) + QStringLiteral(".png")};
    for (int i = 0; i < names.size(); ++i)
        addPicture(camera + names[i], i);
    // The escape character could control a terminal. The count after the load equals the four
    // names above, so this fifth picture is not listed.
    addPicture(camera + QStringLiteral("bad\x1b[2J.jpg"), 10);

    QCoro::waitFor(store.load(serial));
    ASSERT_EQ(store.photos().size(), names.size());

    QTemporaryDir folder;
    for (const GalleryPhoto &photo : store.photos())
        store.toggle(photo.id);
    store.saveSelected(folder.path());

    QStringList saved = QDir(folder.path()).entryList(QDir::Files | QDir::Hidden);
    QStringList expected = names;
    saved.sort();
    expected.sort();
    EXPECT_EQ(saved, expected);
    // Checks the phone's top folder and the camera folder, the places where an executed touch
    // would have left its file.
    EXPECT_FALSE(QFile::exists(simulator.localPathOf(phone, QStringLiteral("/pwned"))));
    EXPECT_FALSE(QFile::exists(simulator.localPathOf(phone, QStringLiteral("/sdcard/DCIM/Camera/pwned"))));
}

TEST_F(GalleryStoreTest, SavingTheSelectionCopiesCachedPhotosUnderFreeNamesAndEndsSelecting)
{
    addPicture(camera + QStringLiteral("a.jpg"), 3);
    addPicture(camera + QStringLiteral("b.jpg"), 2);
    addPicture(camera + QStringLiteral("c.jpg"), 1);
    // Leaves c.jpg without a cached copy, so the selection below mixes pictures that can be saved
    // with one that cannot.
    simulator.setFault(QStringLiteral("-s R58M pull ") + camera + QStringLiteral("c.jpg"), 1, QString(), QString());
    QCoro::waitFor(store.load(serial));

    QTemporaryDir root;
    const QString folder = root.filePath(QStringLiteral("Saved"));
    QDir().mkpath(folder);
    // With "a.jpg" and "a (2).jpg" taken, the saved picture has to become "a (3).jpg", and the
    // user's files keep their content.
    for (const char *taken : {"a.jpg", "a (2).jpg"}) {
        QFile file(QDir(folder).filePath(QString::fromLatin1(taken)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("mine");
    }
    store.setSelecting(true);
    for (const GalleryPhoto &photo : store.photos())
        store.toggle(photo.id);
    store.saveSelected(folder);

    EXPECT_EQ(readFile(QDir(folder).filePath(QStringLiteral("a.jpg"))), "mine");
    EXPECT_EQ(readFile(QDir(folder).filePath(QStringLiteral("a (3).jpg"))), "picture " + (camera + QStringLiteral("a.jpg")).toUtf8());
    EXPECT_TRUE(QFile::exists(QDir(folder).filePath(QStringLiteral("b.jpg"))));
    EXPECT_FALSE(QFile::exists(QDir(folder).filePath(QStringLiteral("c.jpg"))));
    // Only the two pictures with a file are counted; c.jpg is left out without an error of its
    // own.
    EXPECT_EQ(store.toast(), QString::fromUtf8("사진 2장을 ‘Saved’ 폴더에 저장했어요"));
    EXPECT_FALSE(store.isSelecting());
    EXPECT_EQ(store.selectedCount(), 0);
    // Two files were there before, and a (3).jpg and b.jpg were added.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden).size(), 4);

    // The third photo is c.jpg, the oldest. With nothing else to save, the whole action counts as
    // failed and the toast says so.
    store.save({store.photos()[2]}, folder);
    EXPECT_EQ(store.toast(), QString::fromUtf8("저장하지 못했어요. 다시 시도해 주세요."));
}

TEST_F(GalleryStoreTest, TheSaveFolderSettingCountsOnlyWhileItsFolderExists)
{
    QTemporaryDir chosen;
    defaults.set(QStringLiteral("galleryFolder"), chosen.path());
    EXPECT_EQ(store.defaultSaveFolder(), chosen.path());
    // The folder is named in the settings but was never created, as when the user deletes it or
    // unplugs its drive.
    defaults.set(QStringLiteral("galleryFolder"), chosen.filePath(QStringLiteral("gone")));
    EXPECT_EQ(store.defaultSaveFolder(), QStandardPaths::writableLocation(QStandardPaths::DownloadLocation));
    // Falling back to the download folder leaves the setting alone, so the user's choice counts
    // again if the folder returns.
    EXPECT_EQ(defaults.stringValue(QStringLiteral("galleryFolder")), chosen.filePath(QStringLiteral("gone")));
}

TEST_F(GalleryStoreTest, TheCacheFolderIsPrivate)
{
    // The mask covers the group and other permission bits, and none of them may be set. The
    // owner's bits are left out of the comparison.
    EXPECT_EQ(QFileInfo(cacheFolder).permissions() & 0x0077, QFile::Permissions());
}

} // namespace
