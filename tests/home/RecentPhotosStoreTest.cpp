/*
 * Tests the photo strip and the notification list of the home dashboard against a simulated adb.
 * Loading a phone's photos lists the camera folder, publishes the rows, copies missing pictures
 * into a cache folder and then fills in the thumbnails row by row. The tests check this from
 * outside, through the store's rows, the recorded pull commands and the files left in the cache.
 * Most cases concern interruption: failed, hanging or overtaken copies must not spoil the rest of
 * the list. The notification tests need no phone and feed rows straight into a source model.
 */
#include "adb/ADBManager.h"
#include "gallery/GalleryCacheKey.h"
#include "home/HomeDashboardModel.h"
#include "home/RecentNotificationsModel.h"
#include "home/RecentPhotosStore.h"
#include "platform/RecordListModel.h"

#include "PhoneSimulator.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <qcoro/qcorotask.h>

#include <gtest/gtest.h>

namespace {

const QString serial = QStringLiteral("R58M");
const QString camera = QStringLiteral("/sdcard/DCIM/Camera/");

// Each picture its own colour, so thumbnails tell them apart.
QByteArray pngBytes(int width, int height, int shade)
{
    QImage image(width, height, QImage::Format_RGB32);
    // Colour parts must lie within 0 to 255, hence the remainder: a shade of 360 becomes 104.
    image.fill(QColor(shade % 256, 80, 160));
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return buffer.data();
}

// Fixture with two attached phones and a store that works on an empty temporary cache, so no test
// finds copies made by another.
class RecentPhotosStoreTest : public ::testing::Test
{
protected:
    RecentPhotosStoreTest()
    {
        simulator.setTransports({{serial, QStringLiteral("device"), QStringLiteral("galaxy"), {}},
                                 {QStringLiteral("P8"), QStringLiteral("device"), QStringLiteral("pixel"), {}}});
    }

    void addPicture(const QString &name, int secondsAfterBase, const QString &phone = QStringLiteral("galaxy"))
    {
        // The offset sets both the file time and the colour. A larger offset means a newer
        // picture, which is listed earlier.
        simulator.writePhoneFile(phone, camera + name, pngBytes(400, 300, 40 * secondsAfterBase), base.addSecs(secondsAfterBase));
    }

    QStringList pulledPaths() const
    {
        QStringList pulled;
        // A pull reads "-s", serial, "pull", remote path, so the command is at index 2 and the
        // path at index 3. value() gives an empty string for shorter command lines.
        for (const auto &invocation : simulator.invocations())
            if (invocation.argv.value(2) == QLatin1String("pull"))
                pulled.append(invocation.argv.value(3));
        return pulled;
    }

    QStringList remotes() const
    {
        QStringList paths;
        for (const RecentPhotosStore::Item &item : store.items())
            paths.append(item.remote);
        return paths;
    }

    // Counts the rows whose thumbnail has arrived; a row can exist without one.
    int withImage() const
    {
        return int(std::count_if(store.items().cbegin(), store.items().cend(),
                                 [](const RecentPhotosStore::Item &item) { return !item.image.isNull(); }));
    }

    // The order of these members matters: the cache path is made from cacheRoot and the store from
    // that path. Destruction runs the other way, so the store is gone before its folder is
    // removed.
    PhoneSimulator simulator;
    QTemporaryDir cacheRoot;
    QString cacheFolder = cacheRoot.filePath(QStringLiteral("gallery"));
    RecentPhotosStore store{ADBManager::shared(), cacheFolder};
    // A fixed time keeps the order of the pictures the same on each run.
    const QDateTime base = QDateTime::fromSecsSinceEpoch(1700000000);
};

TEST_F(RecentPhotosStoreTest, CacheNamesAreTheGallerysNames)
{
    // Pins one name as a literal, because the comparison below would still pass if both functions
    // changed together and existing cache files no longer matched.
    EXPECT_EQ(RecentPhotosStore::cacheFileName(QStringLiteral("abc")), QStringLiteral("193485963.img"));
    EXPECT_EQ(RecentPhotosStore::cacheFileName(camera + QStringLiteral("사진.jpg")),
              galleryCacheFileName(camera + QStringLiteral("사진.jpg")));
    // The cache folder is private to the user.
    EXPECT_EQ(QFile::permissions(cacheFolder) & (QFile::ReadGroup | QFile::ReadOther | QFile::ExeOther), 0);
}

TEST_F(RecentPhotosStoreTest, TheEightNewestPicturesGetThumbnailsFromTheSharedCache)
{
    for (int i = 0; i < 10; ++i)
        addPicture(QStringLiteral("p%1.png").arg(i), i);
    QCoro::waitFor(store.load(serial));

    QStringList newest;
    // Ten pictures were added, p0 to p9. Newest first, the list runs from p9 to p2, and p0 and p1
    // fall off the end.
    for (int i = 9; i >= 2; --i)
        newest.append(camera + QStringLiteral("p%1.png").arg(i));
    EXPECT_EQ(remotes(), newest);
    EXPECT_EQ(withImage(), 8);
    // 400 by 300 scaled to a width of 220 keeps its proportions: 220 * 300 / 400 = 165.
    EXPECT_EQ(store.items().first().image.size(), QSize(220, 165));
    for (const QString &remote : newest)
        EXPECT_TRUE(QFile::exists(QDir(cacheFolder).filePath(galleryCacheFileName(remote)))) << qPrintable(remote);

    // A second load finds every copy in place and pulls nothing; the items are new ones.
    const QUuid firstId = store.items().first().id;
    simulator.clearInvocations();
    QCoro::waitFor(store.load(serial));
    EXPECT_TRUE(pulledPaths().isEmpty());
    EXPECT_EQ(withImage(), 8);
    // Each load makes new ids, even for pictures that were listed before.
    EXPECT_NE(store.items().first().id, firstId);
}

TEST_F(RecentPhotosStoreTest, AFailedCopyLeavesThatPictureWithoutThumbnailAndNoFileBehind)
{
    addPicture(QStringLiteral("good.png"), 1);
    // The failing picture is the newer one, so it takes row 0 and the good one must still be
    // handled after it.
    addPicture(QStringLiteral("bad.png"), 2);
    simulator.setFault(QStringLiteral("-s R58M pull ") + camera + QStringLiteral("bad.png"), 1, QString(),
                       QStringLiteral("adb: error: failed to copy\n"));
    QCoro::waitFor(store.load(serial));

    ASSERT_EQ(remotes(), (QStringList{camera + QStringLiteral("bad.png"), camera + QStringLiteral("good.png")}));
    EXPECT_TRUE(store.items()[0].image.isNull());
    EXPECT_FALSE(store.items()[1].image.isNull());
    // The strip shows its placeholder, not a spinner, for the picture without a thumbnail.
    EXPECT_TRUE(store.data(store.index(0), RecentPhotosStore::FailedRole).toBool());
    EXPECT_FALSE(store.data(store.index(1), RecentPhotosStore::FailedRole).toBool());
    // Hidden files are included so that a leftover partial copy, whose name begins with a dot,
    // would be noticed.
    const QStringList cached = QDir(cacheFolder).entryList(QDir::Files | QDir::Hidden);
    EXPECT_EQ(cached, QStringList{galleryCacheFileName(camera + QStringLiteral("good.png"))});

    // The next load tries the missing copy again.
    simulator.clearFaults();
    simulator.clearInvocations();
    QCoro::waitFor(store.load(serial));
    // The good picture comes from the cache this time, so the failed one is the single pull.
    EXPECT_EQ(pulledPaths(), QStringList{camera + QStringLiteral("bad.png")});
    EXPECT_EQ(withImage(), 2);
}

TEST_F(RecentPhotosStoreTest, ACopyThatHangsEndsAtItsDeadlineAndTheLoadGoesOn)
{
    addPicture(QStringLiteral("stuck.png"), 2);
    addPicture(QStringLiteral("fine.png"), 1);
    // The 30 second delay is far beyond the 2 second deadline set below, so this copy can end only
    // by being cut off.
    simulator.setDelay(QStringLiteral("-s R58M pull ") + camera + QStringLiteral("stuck.png"), 30);
    // Long enough for a loaded machine to copy the picture that does arrive.
    store.setPullDeadline(std::chrono::seconds(2));
    QCoro::waitFor(store.load(serial));
    // Had the copy waited the phone out, it would have arrived with its thumbnail.
    ASSERT_EQ(store.rowCount(), 2);
    EXPECT_TRUE(store.items()[0].image.isNull());
    EXPECT_FALSE(store.items()[1].image.isNull());
    // The strip shows its placeholder, not a spinner, for the picture without a thumbnail.
    EXPECT_TRUE(store.data(store.index(0), RecentPhotosStore::FailedRole).toBool());
    EXPECT_FALSE(store.data(store.index(1), RecentPhotosStore::FailedRole).toBool());
    // The unfinished copy must be removed too, or partial files would pile up in the cache.
    EXPECT_EQ(QDir(cacheFolder).entryList({QStringLiteral(".pull-*")}, QDir::Files | QDir::Hidden), QStringList{});
}

TEST_F(RecentPhotosStoreTest, AFailedListingOrAnEmptyPhoneEmptiesTheList)
{
    addPicture(QStringLiteral("a.png"), 1);
    QCoro::waitFor(store.load(serial));
    ASSERT_EQ(store.rowCount(), 1);

    // Attached after the first load, so just the change from one row to none is counted.
    QSignalSpy counts(&store, &RecentPhotosStore::countChanged);
    // With no phone attached the listing itself fails, and the old rows must not remain.
    simulator.setTransports({});
    QCoro::waitFor(store.load(serial));
    EXPECT_EQ(store.rowCount(), 0);
    EXPECT_EQ(counts.count(), 1);

    // Empty stays empty without telling the views again.
    QCoro::waitFor(store.load(serial));
    EXPECT_EQ(counts.count(), 1);
}

TEST_F(RecentPhotosStoreTest, AnOvertakenLoadNeverTouchesTheNewerList)
{
    addPicture(QStringLiteral("galaxy1.png"), 1);
    addPicture(QStringLiteral("galaxy2.png"), 2);
    addPicture(QStringLiteral("pixel.png"), 3, QStringLiteral("pixel"));
    // Slows the pulls of the first phone alone; those of P8 run at full speed and can overtake
    // them.
    simulator.setDelay(QStringLiteral("-s R58M pull"), 0.6);

    // The task is kept and not awaited, so this load is still running when the next one starts.
    auto older = store.load(serial);
    // Rows appear before their thumbnails, so two rows here mean that the delayed pulls are still
    // to finish.
    ASSERT_TRUE(QTest::qWaitFor([&] { return store.rowCount() == 2; }, 10000));
    QCoro::waitFor(store.load(QStringLiteral("P8")));
    ASSERT_EQ(remotes(), QStringList{camera + QStringLiteral("pixel.png")});
    ASSERT_EQ(withImage(), 1);
    const QImage pixelThumbnail = store.items().first().image;

    // Lets the overtaken load run to its end, so that a late write to the list would show up in
    // the checks below.
    QCoro::waitFor(std::move(older));
    EXPECT_EQ(remotes(), QStringList{camera + QStringLiteral("pixel.png")});
    EXPECT_EQ(store.items().first().image, pixelThumbnail);
}

TEST_F(RecentPhotosStoreTest, RowsHandTheirThumbnailsToTheViews)
{
    addPicture(QStringLiteral("a.png"), 1);
    QCoro::waitFor(store.load(serial));
    const QModelIndex row = store.index(0);
    EXPECT_TRUE(store.data(row, RecentPhotosStore::HasImageRole).toBool());
    EXPECT_EQ(store.data(row, RecentPhotosStore::ImageRole).value<QImage>().size(), QSize(220, 165));
}

TEST_F(RecentPhotosStoreTest, TheDashboardLoadsAgainOnlyForANewSerial)
{
    addPicture(QStringLiteral("a.png"), 1);
    // Has a photo store of its own, separate from the fixture's, on the same cache folder.
    HomeDashboardModel dashboard(ADBManager::shared(), cacheFolder);
    dashboard.setSerial(serial);
    // The load ends with the photo's thumbnail.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return dashboard.photoCount() == 1
               && dashboard.photos().data(dashboard.photos().index(0), RecentPhotosStore::HasImageRole).toBool();
    }, 10000));
    // Commands still trailing from the first load must be over before the record is cleared, or
    // they would look like a second load.
    QTest::qWait(300);
    simulator.clearInvocations();
    dashboard.setSerial(serial);
    QTest::qWait(300);
    EXPECT_TRUE(simulator.invocations().isEmpty());

    // No picture was added to this phone, so a count of zero shows that the new serial was loaded
    // and the old row dropped.
    dashboard.setSerial(QStringLiteral("P8"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return dashboard.photoCount() == 0; }, 10000));
}

// The recent notifications are the first three of the bridge's list, newest first.
TEST(RecentNotificationsModelTest, ShowsAtMostTheFirstThree)
{
    RecordListModel source({"key", "title"});
    RecentNotificationsModel recent;
    recent.setNotifications(&source);
    // Makes rows with the keys k0, k1 and so on, so a row's key tells its place in the source.
    const auto rows = [](int count) {
        QList<QVariantMap> list;
        for (int i = 0; i < count; ++i)
            list.append({{QStringLiteral("key"), QStringLiteral("k%1").arg(i)}, {QStringLiteral("title"), QString()}});
        return list;
    };
    struct Case
    {
        int listed;
        int shown;
    };
    // The same source is refilled each time, so the last case also checks that the list shrinks
    // from three rows to two.
    for (const Case c : {Case{0, 0}, Case{1, 1}, Case{3, 3}, Case{4, 3}, Case{9, 3}, Case{2, 2}}) {
        source.setRows(rows(c.listed));
        EXPECT_EQ(recent.rowCount(), c.shown) << c.listed;
    }
    source.setRows(rows(4));
    // The role number is looked up by name in the source, which relies on the recent model using
    // the same roles.
    EXPECT_EQ(recent.data(recent.index(0, 0), source.roleNames().key("key")).toString(), QStringLiteral("k0"));
    EXPECT_EQ(recent.data(recent.index(2, 0), source.roleNames().key("key")).toString(), QStringLiteral("k2"));
}

} // namespace
