/*
 * Runs the screenshot loop of DeviceScreenStore against simulated phones. setScreen() writes the
 * file that a phone's screencap answers with; the store fetches it through ADBManager, shrinks it
 * and emits imageChanged when there is something new to show. captureFinished comes after each
 * attempt, including failed and dropped ones, so the tests use it to know that the loop has moved
 * on. Most tests steer the loop with start(), stop() and setShownSize() while a delay or fault
 * holds up the simulated command.
 */
#include "PhoneSimulator.h"
#include "adb/ADBManager.h"
#include "home/DeviceScreenStore.h"

#include <QBuffer>
#include <QDir>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace std::chrono_literals;

// PNG keeps colours exactly, so a test can recognise a picture later by comparing one pixel with
// the colour it was filled with.
QByteArray png(const QSize &size, const QColor &colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

class DeviceScreenStoreTest : public ::testing::Test
{
protected:
    // Both phones have a screen before the store exists, so a first capture succeeds unless a test
    // sets a fault. The colours, red for alpha and blue for beta, tell whose picture was
    // published.
    DeviceScreenStoreTest()
    {
        simulator.setTransports({{QStringLiteral("A1"), QStringLiteral("device"), QStringLiteral("alpha"), {}},
                                 {QStringLiteral("B2"), QStringLiteral("device"), QStringLiteral("beta"), {}}});
        setScreen(QStringLiteral("alpha"), png({1080, 2400}, Qt::red));
        setScreen(QStringLiteral("beta"), png({1080, 2400}, Qt::blue));
        store = std::make_unique<DeviceScreenStore>(adb, pause);
    }

    // Replaces the phone's screen, also while the loop runs; the next capture picks it up.
    // Truncating matters because a shorter picture would otherwise keep the tail of the one
    // before. The file is closed when the function returns.
    void setScreen(const QString &phone, const QByteArray &bytes)
    {
        const QString folder = simulator.stateDir() + QStringLiteral("/phones/") + phone;
        QDir().mkpath(folder);
        QFile file(folder + QStringLiteral("/screen.png"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }

    // The screencap command lines run so far, by serial, with their start times.
    QList<PhoneSimulator::Invocation> captures(const QString &serial = {}) const
    {
        // Without a serial the captures of both phones are counted.
        QList<PhoneSimulator::Invocation> found;
        for (const auto &invocation : simulator.invocations()) {
            if (invocation.argv.contains(QStringLiteral("screencap"))
                && (serial.isEmpty() || invocation.argv.contains(serial)))
                found.append(invocation);
        }
        return found;
    }

    // Each capture runs the simulated adb, which takes seconds on a loaded machine.
    bool waitForCaptures(qsizetype count, int milliseconds = 30000)
    {
        // The spy starts at zero here, so earlier captures do not count, but one already running
        // does. Waiting for two therefore guarantees that at least one capture began after the
        // call, and so saw whatever the test changed just before.
        QSignalSpy finished(store.get(), &DeviceScreenStore::captureFinished);
        return QTest::qWaitFor([&] { return finished.size() >= count; }, milliseconds);
    }

    // Needs a picture to be there, so tests wait for hasImage() or a first publication before
    // using it.
    static QRgb centre(const QImage &image) { return image.pixel(image.width() / 2, image.height() / 2); }

    // Short enough for several rounds of the loop within a test, long enough to check that nothing
    // runs during a pause.
    static constexpr std::chrono::milliseconds pause{300};
    PhoneSimulator simulator;
    ADBManager adb;
    // Declared last so that it is destroyed first, before the adb manager and the simulator it
    // works with. As a pointer it can also be destroyed in the middle of a test.
    std::unique_ptr<DeviceScreenStore> store;
};

TEST_F(DeviceScreenStoreTest, ShrinksScreenshotsSoTheLongerEdgeIsAtMost720)
{
    struct Case
    {
        QSize screen;
        QSize preview;
    };
    // The factor is 720 divided by the longer edge: 720 / 2400 = 0.3 makes 1080 wide into 324, and
    // 720 / 1600 = 0.45 makes 720 into 324. For 300 x 500 it would be 1.44, so the picture stays
    // as it is.
    const Case cases[] = {
        {{1080, 2400}, {324, 720}},
        {{2400, 1080}, {720, 324}},
        {{720, 1600}, {324, 720}},
        {{300, 500}, {300, 500}},  // never enlarged
    };
    for (const Case &c : cases) {
        const auto preview = DeviceScreenStore::downscale(png(c.screen, Qt::green), DeviceScreenStore::maxEdge);
        ASSERT_TRUE(preview) << c.screen.width() << "x" << c.screen.height();
        EXPECT_EQ(preview->size(), c.preview) << c.screen.width() << "x" << c.screen.height();
    }
    EXPECT_FALSE(DeviceScreenStore::downscale("not a picture", 720));
    EXPECT_FALSE(DeviceScreenStore::downscale({}, 720));
    // The first 200 bytes still hold the PNG header with the size, but not all the pixels. A
    // picture cut off like this must be refused, not shown in part.
    EXPECT_FALSE(DeviceScreenStore::downscale(png({1080, 2400}, Qt::green).left(200), 720));
}

TEST_F(DeviceScreenStoreTest, ShowsThePhoneScreenAndRefreshesAfterEachPause)
{
    QSignalSpy images(store.get(), &DeviceScreenStore::imageChanged);
    store->start(QStringLiteral("A1"));
    EXPECT_TRUE(store->isRunning());
    EXPECT_EQ(store->currentSerial(), QStringLiteral("A1"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return store->hasImage(); }, 10000));
    EXPECT_EQ(store->image().size(), QSize(324, 720));
    EXPECT_EQ(centre(store->image()), QColor(Qt::red).rgb());

    setScreen(QStringLiteral("alpha"), png({1080, 2400}, Qt::yellow));
    ASSERT_TRUE(QTest::qWaitFor([&] { return centre(store->image()) == QColor(Qt::yellow).rgb(); }, 10000));
    // One capture at a time, each after the pause that followed the one before.
    const auto runs = captures();
    ASSERT_GE(runs.size(), 2);
    // Times are in seconds and taken at the start of each command. They are at least the 300 ms
    // pause apart, with 10 ms allowed for timer inaccuracy.
    for (qsizetype i = 1; i < runs.size(); ++i)
        EXPECT_GE(runs[i].time - runs[i - 1].time, 0.29) << i;
}

// A still screen sends the same bytes each time: published once, so views redraw nothing. Only a
// phone's first picture moves the revision that views fade in.
TEST_F(DeviceScreenStoreTest, StillScreenIsPublishedOnceAndOnlyAPhonesFirstPictureMovesTheRevision)
{
    QSignalSpy images(store.get(), &DeviceScreenStore::imageChanged);
    store->start(QStringLiteral("A1"));
    ASSERT_TRUE(waitForCaptures(4));
    // Four captures brought the same red screen, yet there was one publication.
    EXPECT_EQ(images.size(), 1);
    EXPECT_EQ(store->phoneRevision(), 1);

    setScreen(QStringLiteral("alpha"), png({1080, 2400}, Qt::yellow));
    ASSERT_TRUE(QTest::qWaitFor([&] { return centre(store->image()) == QColor(Qt::yellow).rgb(); }, 10000));
    // Two more captures of the yellow screen have to pass before the count is checked, to show
    // that it is not published again.
    ASSERT_TRUE(waitForCaptures(2));
    EXPECT_EQ(images.size(), 2);
    EXPECT_EQ(store->phoneRevision(), 1);

    // Another phone whose screen shows the same bytes still gets its first picture.
    setScreen(QStringLiteral("beta"), png({1080, 2400}, Qt::yellow));
    store->start(QStringLiteral("B2"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return store->phoneRevision() == 2; }, 10000));
    // Red, yellow, and yellow again for beta: the comparison with the last bytes must not reach
    // across phones, or beta would stay without a picture.
    EXPECT_EQ(images.size(), 3);
}

// The page says how large it draws the picture: screenshots are shrunk to just cover that, and a
// new size is applied at the next capture even when the screen stands still.
TEST_F(DeviceScreenStoreTest, ShrinksToTheShownSizeAndAgainWhenItChanges)
{
    QSignalSpy images(store.get(), &DeviceScreenStore::imageChanged);
    store->setShownSize({114, 265});
    store->start(QStringLiteral("A1"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return store->hasImage(); }, 10000));
    // To cover 114 x 265 the larger factor wins: 114 / 1080 is about 0.106 and 265 / 2400 about
    // 0.110, so the width becomes 1080 × 0.110 = 119 and the height 265. The smaller factor would
    // leave a gap at the top or bottom.
    EXPECT_EQ(store->image().size(), QSize(119, 265));
    EXPECT_EQ(centre(store->image()), QColor(Qt::red).rgb());

    store->setShownSize({228, 530});
    // 530 / 2400 × 1080 is 238.5, which ends up as 238.
    ASSERT_TRUE(QTest::qWaitFor([&] { return store->image().size() == QSize(238, 530); }, 10000));
    ASSERT_TRUE(waitForCaptures(2));
    // One picture for each size. The captures after the second one bring the same bytes at the
    // same size and publish nothing.
    EXPECT_EQ(images.size(), 2);

    // No size: the longest edge alone bounds it.
    store->setShownSize({});
    ASSERT_TRUE(QTest::qWaitFor([&] { return store->image().size() == QSize(324, 720); }, 10000));

    // Other pictures than PNG are shrunk the same way.
    QImage photo(1080, 2400, QImage::Format_RGB32);
    photo.fill(Qt::magenta);
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    photo.save(&buffer, "JPEG");
    const auto shrunk = DeviceScreenStore::downscale(jpeg, DeviceScreenStore::maxEdge, {114, 265});
    ASSERT_TRUE(shrunk);
    EXPECT_EQ(shrunk->size(), QSize(119, 265));
}

// A size given while a capture runs: that capture's picture shows, and the still screen's next
// capture is shrunk again to the new size.
TEST_F(DeviceScreenStoreTest, ASizeGivenDuringACaptureIsAppliedToTheNextOne)
{
    store->setShownSize({114, 265});
    simulator.setDelay(QStringLiteral("-s A1 exec-out screencap"), 0.6);
    store->start(QStringLiteral("A1"));
    // The command is listed as soon as it starts, so at this point the capture is still inside its
    // 0.6 second delay.
    ASSERT_TRUE(QTest::qWaitFor([&] { return captures().size() == 1; }, 10000));
    store->setShownSize({228, 530});
    ASSERT_TRUE(waitForCaptures(1));
    // The running capture keeps the size that was set when it began.
    EXPECT_EQ(store->image().size(), QSize(119, 265));
    ASSERT_TRUE(QTest::qWaitFor([&] { return store->image().size() == QSize(238, 530); }, 10000));
}

TEST_F(DeviceScreenStoreTest, StartingTheSamePhoneTwiceKeepsOneLoop)
{
    store->start(QStringLiteral("A1"));
    store->start(QStringLiteral("A1"));
    ASSERT_TRUE(waitForCaptures(1));
    store->start(QStringLiteral("A1"));
    // Half a pause after a capture the loop is idle. A second loop, or a restart by the third
    // start(), would have captured at once and raised the count.
    QTest::qWait(150);
    EXPECT_EQ(captures().size(), 1);
}

TEST_F(DeviceScreenStoreTest, StopEndsCapturingButKeepsThePicture)
{
    store->start(QStringLiteral("A1"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return store->hasImage(); }, 10000));
    store->stop();
    EXPECT_FALSE(store->isRunning());
    EXPECT_FALSE(store->currentSerial());
    const auto before = captures().size();
    // Three pauses are enough for a loop that was still alive to capture again.
    QTest::qWait(int(pause.count()) * 3);
    EXPECT_EQ(captures().size(), before);
    EXPECT_TRUE(store->hasImage());

    // A start after a stop, for the same phone, captures again at once.
    QSignalSpy finished(store.get(), &DeviceScreenStore::captureFinished);
    // The spy is set up before this call so that the signal cannot be missed. The count must rise
    // by exactly one.
    store->start(QStringLiteral("A1"));
    ASSERT_TRUE(finished.wait(10000));
    EXPECT_EQ(captures().size(), before + 1);
}

TEST_F(DeviceScreenStoreTest, FailedCapturesKeepThePictureAndAreRetried)
{
    store->start(QStringLiteral("A1"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return store->hasImage(); }, 10000));
    const QImage good = store->image();

    struct Fault
    {
        const char *name;
        std::function<void()> apply;
    };
    // The order matters, as each case starts from the state the one before left. "not a picture"
    // first clears the fault, which would otherwise answer in place of the screen file. "hung
    // phone" delays the answer by 5 seconds, far beyond the 400 ms deadline, so the capture ends
    // by timing out.
    const Fault faults[] = {
        {"error exit", [&] { simulator.setFault(QStringLiteral("-s A1 exec-out screencap"), 1, {}, QStringLiteral("fail")); }},
        {"empty output", [&] { simulator.setFault(QStringLiteral("-s A1 exec-out screencap"), 0, {}, {}); }},
        {"not a picture", [&] { simulator.clearFaults(); setScreen(QStringLiteral("alpha"), "garbage bytes"); }},
        {"hung phone", [&] {
             simulator.clearFaults();
             adb.setQuickDeadline(400ms);
             simulator.setDelay(QStringLiteral("-s A1 exec-out screencap"), 5);
         }},
    };
    for (const Fault &fault : faults) {
        fault.apply();
        QSignalSpy images(store.get(), &DeviceScreenStore::imageChanged);
        // The first of the two may have begun before the fault was applied; the second surely ran
        // into it.
        ASSERT_TRUE(waitForCaptures(2)) << fault.name;
        EXPECT_TRUE(images.isEmpty()) << fault.name;
        EXPECT_EQ(store->image(), good) << fault.name;
        EXPECT_TRUE(store->isRunning()) << fault.name;
    }

    // The phone answers again: the loop never gave up.
    simulator.clearFaults();
    // The short deadline belongs to the last case alone and has to go before a normal capture is
    // expected again.
    adb.setQuickDeadline(ADBManager::quickDeadline);
    setScreen(QStringLiteral("alpha"), png({1080, 2400}, Qt::cyan));
    ASSERT_TRUE(QTest::qWaitFor([&] { return centre(store->image()) == QColor(Qt::cyan).rgb(); }, 10000));
}

TEST_F(DeviceScreenStoreTest, AnotherPhoneWaitsForTheRunningCaptureAndTheOldPictureIsDropped)
{
    QList<QRgb> shown;
    // Collects the colour of each published picture, so that a red one from the first phone would
    // show up even if blue replaced it at once.
    QObject::connect(store.get(), &DeviceScreenStore::imageChanged, store.get(),
                     [&] { shown.append(centre(store->image())); });
    // The first phone's screenshot is slow; the page switches phones while it runs.
    simulator.setDelay(QStringLiteral("-s A1 exec-out screencap"), 1.0);
    store->start(QStringLiteral("A1"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return captures(QStringLiteral("A1")).size() == 1; }, 10000));
    store->start(QStringLiteral("B2"));
    // The serial changes at once, although the first phone's capture is still running.
    EXPECT_EQ(store->currentSerial(), QStringLiteral("B2"));

    ASSERT_TRUE(QTest::qWaitFor([&] { return !shown.isEmpty(); }, 10000));
    EXPECT_EQ(shown, QList<QRgb>{QColor(Qt::blue).rgb()});
    const auto first = captures(QStringLiteral("A1"));
    const auto second = captures(QStringLiteral("B2"));
    ASSERT_EQ(first.size(), 1);
    // The first command takes 1.0 second, so a second one that waited for it starts about that
    // much later; 0.95 leaves room for timing.
    ASSERT_GE(second.size(), 1);
    // No overlap: the second phone's capture began after the first one's answer.
    EXPECT_GE(second.first().time - first.first().time, 0.95);
}

TEST_F(DeviceScreenStoreTest, StopDuringACaptureDropsItsPicture)
{
    simulator.setDelay(QStringLiteral("-s A1 exec-out screencap"), 0.6);
    store->start(QStringLiteral("A1"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return captures().size() == 1; }, 10000));
    store->stop();
    // The capture is not cut short by stop(): it still runs to its end and reports it, but its
    // picture is thrown away.
    ASSERT_TRUE(waitForCaptures(1));
    EXPECT_FALSE(store->hasImage());
    QTest::qWait(int(pause.count()) * 2);
    EXPECT_EQ(captures().size(), 1);
}

TEST_F(DeviceScreenStoreTest, StoreGoingAwayDuringACaptureIsHarmless)
{
    simulator.setDelay(QStringLiteral("-s A1 exec-out screencap"), 0.5);
    store->start(QStringLiteral("A1"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return captures().size() == 1; }, 10000));
    store.reset();
    // Waits well past the 0.5 second delay, so the answer arrives when the store is already gone.
    // Getting through this wait without a crash is the main check; the count shows that no further
    // capture was started.
    QTest::qWait(1200);
    EXPECT_EQ(captures().size(), 1);
}

} // namespace
