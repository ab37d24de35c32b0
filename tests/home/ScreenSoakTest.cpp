// A day of a phone screen that changes at every capture, accelerated: several hundred captures of
// a 1440 x 3088 screen through the real adb path and store, against the same store's figure for a
// still screen in the same run. As in the application, other work keeps threads of the shared
// pool busy meanwhile.
#include "ChangingScreen.h"
#include "PhoneSimulator.h"
#include "adb/ADBManager.h"
#include "home/DeviceScreenStore.h"

#include <QFile>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>

#include <gtest/gtest.h>

#include <iostream>

namespace {

using namespace std::chrono_literals;

qint64 residentBytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong() * 1024;
    }
    return 0;
}

// The highest resident memory seen at the end of each of `count` captures.
qint64 peakOverCaptures(DeviceScreenStore &store, int count)
{
    QSignalSpy finished(&store, &DeviceScreenStore::captureFinished);
    qint64 peak = 0;
    for (int seen = 0; seen < count; ++seen) {
        if (finished.size() <= seen && !QTest::qWaitFor([&] { return finished.size() > seen; }, 20000))
            return -1;
        peak = std::max(peak, residentBytes());
    }
    return peak;
}

TEST(ScreenSoakTest, AChangingScreenLeavesResidentMemoryWhereAStillOneDoes)
{
    PhoneSimulator simulator;
    simulator.setTransports({{QStringLiteral("A1"), QStringLiteral("device"), QStringLiteral("alpha"), {}}});
    ChangingScreen screen(simulator.stateDir(), QStringLiteral("alpha"));

    // Short tasks on the shared pool, a few at a time, as the rest of the application runs them.
    QTimer otherWork;
    QObject::connect(&otherWork, &QTimer::timeout, [] { (void)QtConcurrent::run([] { QThread::msleep(60); }); });
    otherWork.start(25);

    ADBManager adb;
    DeviceScreenStore store(adb, 0ms);
    // The card's screen at a device pixel ratio of 2.
    store.setShownSize({228, 530});
    QSignalSpy images(&store, &DeviceScreenStore::imageChanged);
    store.start(QStringLiteral("A1"));
    ASSERT_GE(peakOverCaptures(store, 10), 0);
    const qint64 still = peakOverCaptures(store, 30);
    ASSERT_GT(still, 0);
    ASSERT_EQ(images.size(), 1);

    // From now on every capture brings another screen.
    ASSERT_TRUE(screen.on());
    const qint64 changingPeak = peakOverCaptures(store, 200);
    ASSERT_GT(changingPeak, 0);
    std::cout << "resident memory: still screen " << still / (1 << 20) << " MB, changing screen at most "
              << changingPeak / (1 << 20) << " MB over " << images.size() - 1 << " new pictures\n";
    EXPECT_GE(images.size(), 195);
    EXPECT_LE(changingPeak - still, qint64(20) << 20);
}

} // namespace
