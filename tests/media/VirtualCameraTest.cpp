#include "media/VirtualCamera.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QThreadPool>

#include <gtest/gtest.h>

#include <atomic>

// The registry answer of a probe made before an install (the one at start-up) arrives after the
// install has found its node: it is out of date and must not undo the install.
TEST(VirtualCamera, probeOvertakenByAnInstallLeavesTheInstallsOutcome)
{
    std::atomic<int> probes{0};
    std::atomic<bool> releaseFirstProbe{false};
    VirtualCamera::Device device;
    device.find = [&]() -> tl::expected<bool, QString> {
        if (probes++ > 0)
            return true;
        while (!releaseFirstProbe)
            QThread::msleep(5);
        return false;
    };
    device.launch = []() -> tl::expected<void, QString> { return {}; };
    device.socketPath = [] { return QString(); };
    device.pollIntervalMs = 20;
    QTemporaryDir folder;
    VirtualCamera camera(device, folder.filePath(QStringLiteral("vcam.log")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return probes == 1; }, 2000));

    camera.install();
    ASSERT_TRUE(QTest::qWaitFor([&] { return camera.status() == VirtualCamera::Status::installed; }, 5000));
    releaseFirstProbe = true;
    // The stale answer is given and its continuation queued for the main thread: deliver it.
    ASSERT_TRUE(QThreadPool::globalInstance()->waitForDone(2000));
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(camera.status(), VirtualCamera::Status::installed);
}
