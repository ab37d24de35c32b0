// The whole main window against a simulated phone and its companion app: what a screen feeds
// (the devices page's screen preview, the media page's status polls) stops while the window is
// closed to the tray and starts again when it shows.
#include "MainWindowBench.h"

#include "app/SceneRouter.h"
#include "home/DeviceScreenStore.h"
#include "home/NowPlayingPoller.h"

#include <QTest>

#include <algorithm>

#include <gtest/gtest.h>

namespace {

const QString phone = QStringLiteral("galaxy");

class WindowClosedWorkTest : public ::testing::Test, public MainWindowBench
{
protected:
    WindowClosedWorkTest()
        : MainWindowBench(phone)
    {
        plugInPhoneWithCompanion();
    }

    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(loadMainWindow());
        startLookingForPhones();
        ASSERT_TRUE(bridgeConnects(20000));
    }

    void TearDown() override
    {
        for (QObject *root : engine.rootObjects())
            delete root;
    }

    qsizetype screencaps() const { return adbCommandsWith(QStringLiteral("screencap")); }
    qsizetype mediaPolls() const { return companion.receivedPayloads(QStringLiteral("media.status")).size(); }

    // Closes the window as its close button does, then waits until the screen's workers of this
    // kind have ended what was under way when it closed.
    template<typename Worker>
    void closeWindowAndLetRunningWorkEnd(bool (Worker::*busy)() const)
    {
        const QList<Worker *> workers = mainWindow->findChildren<Worker *>();
        ASSERT_FALSE(workers.isEmpty());
        mainWindow->close();
        ASSERT_FALSE(mainWindow->isVisible());
        ASSERT_TRUE(QTest::qWaitFor([&] {
            return std::none_of(workers.begin(), workers.end(), [&](Worker *worker) { return (worker->*busy)(); });
        }, 15000));
    }

    template<typename Count>
    static bool growsWithin(Count count, int milliseconds)
    {
        const qsizetype before = count();
        return QTest::qWaitFor([&] { return count() > before; }, milliseconds);
    }
};

TEST_F(WindowClosedWorkTest, ScreenPreviewCapturesNothingWhileTheWindowIsClosed)
{
    // The devices page opens first; its preview shows the phone's screen.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        QQuickItem *picture = find(QStringLiteral("heroPicture"));
        return picture && picture->isVisible();
    }, 20000));
    ASSERT_TRUE(growsWithin([&] { return screencaps(); }, 10000));

    ASSERT_NO_FATAL_FAILURE(closeWindowAndLetRunningWorkEnd(&DeviceScreenStore::isCapturing));
    const qsizetype whileClosed = screencaps();
    QTest::qWait(7500);  // more than two pauses of the preview
    EXPECT_EQ(screencaps(), whileClosed);

    delegate->scenes()->openWindow(QStringLiteral("main"));
    EXPECT_TRUE(growsWithin([&] { return screencaps(); }, 5000));
}

TEST_F(WindowClosedWorkTest, MediaPageAsksForNothingWhileTheWindowIsClosed)
{
    openSection(QStringLiteral("media"));
    ASSERT_TRUE(growsWithin([&] { return mediaPolls(); }, 10000));
    ASSERT_TRUE(growsWithin([&] { return mediaPolls(); }, 10000));

    ASSERT_NO_FATAL_FAILURE(closeWindowAndLetRunningWorkEnd(&NowPlayingPoller::isPolling));
    const qsizetype whileClosed = mediaPolls();
    QTest::qWait(5000);  // more than two pauses of the poll
    EXPECT_EQ(mediaPolls(), whileClosed);

    delegate->scenes()->openWindow(QStringLiteral("main"));
    EXPECT_TRUE(growsWithin([&] { return mediaPolls(); }, 5000));
}

} // namespace
