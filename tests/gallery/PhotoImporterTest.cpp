#include "adb/ADBManager.h"
#include "gallery/PhotoImporter.h"
#include "platform/UserDefaults.h"

#include "PhoneSimulator.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

// A pass runs the simulated adb several times, seconds apiece on a loaded machine.
constexpr int importWaitMs = 30000;

const QString serial = QStringLiteral("R58M");
const QString phone = QStringLiteral("galaxy");
const QString camera = QStringLiteral("/sdcard/DCIM/Camera/");
const qint64 base = 1700000000;

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class PhotoImporterTest : public ::testing::Test
{
protected:
    PhotoImporterTest() { simulator.setTransports({{serial, QStringLiteral("device"), phone, {}}}); }

    void addPicture(const QString &name, qint64 secondsAfterBase)
    {
        simulator.writePhoneFile(phone, camera + name, "picture " + name.toUtf8(),
                                 QDateTime::fromSecsSinceEpoch(base + secondsAfterBase));
    }

    std::unique_ptr<PhotoImporter> makeImporter(PhotoImporter::Timing timing = {})
    {
        return std::make_unique<PhotoImporter>(ADBManager::shared(), defaults, destination, [this] { return now; },
                                               timing);
    }

    void setWatermark(double value)
    {
        defaults.set(QString::fromLatin1(PhotoImporter::watermarkKey), value);
        defaults.synchronize();
    }

    // The watermark as a new process would read it from disk.
    double storedWatermark() const
    {
        return UserDefaults(config.filePath(QStringLiteral("defaults.json")))
            .doubleValue(QString::fromLatin1(PhotoImporter::watermarkKey));
    }

    QStringList imported() const
    {
        QStringList names = QDir(destination).entryList(QDir::Files | QDir::Hidden);
        names.sort();
        return names;
    }

    PhoneSimulator simulator;
    QTemporaryDir config;
    QTemporaryDir pictures;
    QString destination = pictures.filePath(QStringLiteral("Quorvanta"));
    UserDefaults defaults{config.filePath(QStringLiteral("defaults.json"))};
    double now = base + 100.5;
};

TEST_F(PhotoImporterTest, TheFirstStartImportsNothingThatWasAlreadyOnThePhone)
{
    addPicture(QStringLiteral("before.jpg"), 50);
    auto importer = makeImporter(PhotoImporter::Timing{1h});
    QSignalSpy passes(importer.get(), &PhotoImporter::passFinished);

    importer->start(serial);

    EXPECT_EQ(storedWatermark(), base + 100.5);
    ASSERT_TRUE(passes.wait(importWaitMs));
    EXPECT_EQ(passes.first().first().toInt(), 0);
    EXPECT_TRUE(imported().isEmpty());
}

// The loop with a short pause stands in for the 20 s clock: a picture taken after a pass arrives
// at the next one, under a free name beside an existing file, and a second start changes nothing.
TEST_F(PhotoImporterTest, NewPicturesArriveAtTheNextPassUnderFreeNames)
{
    setWatermark(base + 100);
    QDir().mkpath(destination);
    {
        QFile mine(QDir(destination).filePath(QStringLiteral("a.jpg")));
        ASSERT_TRUE(mine.open(QIODevice::WriteOnly));
        mine.write("mine");
    }
    auto importer = makeImporter(PhotoImporter::Timing{150ms});
    QSignalSpy passes(importer.get(), &PhotoImporter::passFinished);
    importer->start(serial);
    ASSERT_TRUE(passes.wait(importWaitMs));

    addPicture(QStringLiteral("a.jpg"), 102);
    addPicture(QStringLiteral("b.jpg"), 101);
    importer->start(QStringLiteral("OTHER"));
    const QStringList expected{QStringLiteral("a (2).jpg"), QStringLiteral("a.jpg"), QStringLiteral("b.jpg")};
    ASSERT_TRUE(QTest::qWaitFor([&] { return imported() == expected; }, importWaitMs));
    importer->stop();

    EXPECT_EQ(readFile(QDir(destination).filePath(QStringLiteral("a.jpg"))), "mine");
    EXPECT_EQ(readFile(QDir(destination).filePath(QStringLiteral("a (2).jpg"))), "picture a.jpg");
    EXPECT_EQ(storedWatermark(), base + 102);
    for (const auto &invocation : simulator.invocations())
        EXPECT_EQ(invocation.argv.value(1), serial);
}

TEST_F(PhotoImporterTest, PicturesNotNewerThanTheWatermarkStayOnThePhone)
{
    setWatermark(base + 100);
    addPicture(QStringLiteral("same.jpg"), 100);
    addPicture(QStringLiteral("older.jpg"), 10);
    addPicture(QStringLiteral("newer.jpg"), 101);
    auto importer = makeImporter();
    EXPECT_EQ(QCoro::waitFor(importer->poll(serial)), 1);
    EXPECT_EQ(imported(), QStringList{QStringLiteral("newer.jpg")});
}

// A failed pull holds the watermark back instead of passing over the picture for good; the
// pictures after it wait for it, and a picture that keeps failing is given up after a few passes.
TEST_F(PhotoImporterTest, AFailedPullIsRetriedAndOnlyGivenUpAfterSeveralPasses)
{
    setWatermark(base + 100);
    addPicture(QStringLiteral("first.jpg"), 101);
    addPicture(QStringLiteral("broken.jpg"), 102);
    addPicture(QStringLiteral("last.jpg"), 103);
    simulator.setFault(QStringLiteral("-s R58M pull ") + camera + QStringLiteral("broken.jpg"), 1, QString(),
                       QStringLiteral("adb: error: remote read failed\n"));
    auto importer = makeImporter();

    EXPECT_EQ(QCoro::waitFor(importer->poll(serial)), 1);
    EXPECT_EQ(imported(), QStringList{QStringLiteral("first.jpg")});
    EXPECT_EQ(storedWatermark(), base + 101);

    simulator.clearFaults();
    EXPECT_EQ(QCoro::waitFor(importer->poll(serial)), 2);
    EXPECT_EQ(imported(), (QStringList{QStringLiteral("broken.jpg"), QStringLiteral("first.jpg"), QStringLiteral("last.jpg")}));
    EXPECT_EQ(storedWatermark(), base + 103);

    addPicture(QStringLiteral("never.jpg"), 104);
    addPicture(QStringLiteral("after.jpg"), 105);
    simulator.setFault(QStringLiteral("-s R58M pull ") + camera + QStringLiteral("never.jpg"), 1, QString(), QString());
    for (int pass = 1; pass < PhotoImporter::attemptsPerPicture; ++pass) {
        EXPECT_EQ(QCoro::waitFor(importer->poll(serial)), 0);
        EXPECT_EQ(storedWatermark(), base + 103);
    }
    EXPECT_EQ(QCoro::waitFor(importer->poll(serial)), 1);
    EXPECT_EQ(storedWatermark(), base + 105);
    EXPECT_TRUE(imported().contains(QStringLiteral("after.jpg")));
    EXPECT_FALSE(imported().contains(QStringLiteral("never.jpg")));
}

// Pictures of one second move the watermark together, so one that fails holds back the others of
// its second; those that arrived are still never pulled again, by this process or the next.
TEST_F(PhotoImporterTest, APictureBesideAFailedOneOfTheSameSecondIsImportedOnce)
{
    setWatermark(base + 100);
    addPicture(QStringLiteral("A.jpg"), 101);
    addPicture(QStringLiteral("B.jpg"), 101);
    simulator.setFault(QStringLiteral("-s R58M pull ") + camera + QStringLiteral("B.jpg"), 1, QString(),
                       QStringLiteral("adb: error: remote read failed\n"));
    auto importer = makeImporter();
    EXPECT_EQ(QCoro::waitFor(importer->poll(serial)), 1);
    EXPECT_EQ(QCoro::waitFor(importer->poll(serial)), 0);
    EXPECT_EQ(imported(), QStringList{QStringLiteral("A.jpg")});
    EXPECT_EQ(storedWatermark(), base + 100);

    importer.reset();
    simulator.clearFaults();
    importer = makeImporter();
    EXPECT_EQ(QCoro::waitFor(importer->poll(serial)), 1);
    EXPECT_EQ(imported(), (QStringList{QStringLiteral("A.jpg"), QStringLiteral("B.jpg")}));
    EXPECT_EQ(storedWatermark(), base + 101);
}

// The watermark is on disk after each picture: a process that ends mid-pass neither pulls the
// pictures it already has again nor skips the ones it had not reached.
TEST_F(PhotoImporterTest, TheWatermarkIsOnDiskAfterEveryPicture)
{
    setWatermark(base + 100);
    addPicture(QStringLiteral("one.jpg"), 101);
    addPicture(QStringLiteral("two.jpg"), 102);
    simulator.setDelay(QStringLiteral("-s R58M pull ") + camera + QStringLiteral("two.jpg"), 4.0);
    auto importer = makeImporter();
    auto pass = importer->poll(serial);
    ASSERT_TRUE(QTest::qWaitFor([&] { return imported().contains(QStringLiteral("one.jpg")); }, importWaitMs));
    ASSERT_TRUE(QTest::qWaitFor([&] { return storedWatermark() == double(base + 101); }, 1500));
    QCoro::waitFor(std::move(pass));
    EXPECT_EQ(storedWatermark(), base + 102);
    // No half-pulled file is left in the folder by the pass.
    EXPECT_EQ(imported(), (QStringList{QStringLiteral("one.jpg"), QStringLiteral("two.jpg")}));
}

// More new pictures than one listing holds are all imported instead of the older ones being
// passed over; pictures of the same second are imported together.
TEST_F(PhotoImporterTest, ABurstLargerThanTheListingIsImportedWhole)
{
    setWatermark(base + 100);
    for (int i = 0; i < 20; ++i)
        addPicture(QStringLiteral("burst_%1.jpg").arg(i, 2, 10, QLatin1Char('0')), 101 + i / 2);
    auto importer = makeImporter();
    EXPECT_EQ(QCoro::waitFor(importer->poll(serial)), 20);
    EXPECT_EQ(imported().size(), 20);
    EXPECT_EQ(storedWatermark(), base + 110);
    EXPECT_EQ(QCoro::waitFor(importer->poll(serial)), 0);
}

TEST_F(PhotoImporterTest, NamesThatCannotBeLocalFilesAreSkippedAndListingFailuresChangeNothing)
{
    setWatermark(base + 100);
    addPicture(QStringLiteral("esc\x1b[1m.jpg"), 101);
    addPicture(QStringLiteral("it's $(touch pwned).jpg"), 102);
    auto importer = makeImporter();

    simulator.setFault(QStringLiteral("-s R58M shell"), 1, QString(), QStringLiteral("error: device offline\n"));
    EXPECT_EQ(QCoro::waitFor(importer->poll(serial)), 0);
    EXPECT_EQ(storedWatermark(), base + 100);

    simulator.clearFaults();
    EXPECT_EQ(QCoro::waitFor(importer->poll(serial)), 1);
    EXPECT_EQ(imported(), QStringList{QStringLiteral("it's $(touch pwned).jpg")});
    EXPECT_FALSE(QFile::exists(simulator.localPathOf(phone, QStringLiteral("/pwned"))));
    EXPECT_EQ(storedWatermark(), base + 102);
}

} // namespace
