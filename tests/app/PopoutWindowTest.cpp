// The pop-out mirror window opened from the real main window's mirroring section, against a
// simulated phone that streams: how the phone comes back into the main window.
#include "MainWindowBench.h"

#include "support/QuickItemSearch.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

namespace {

const QString phone = QStringLiteral("galaxy");

QPoint centreOf(QQuickItem *item)
{
    return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
}

class PopoutWindowTest : public ::testing::Test, public MainWindowBench
{
protected:
    PopoutWindowTest()
        : MainWindowBench(phone)
    {
        plugInPhoneWithCompanion();
        simulator.setMirroringServer(phone, {{"width", 540}, {"height", 1170}, {"fps", 30}, {"frames", 30},
                                             {"loop", true}, {"audio", "unavailable"}});
    }

    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(loadMainWindow());
        startLookingForPhones();
        ASSERT_TRUE(bridgeConnects(20000));
    }

    void TearDown() override
    {
        for (QWindow *window : QGuiApplication::topLevelWindows())
            window->close();
        engine.clearComponentCache();
    }

    static QQuickWindow *popout() { return shownWindow(QStringLiteral("mirror")); }

    // Mirrors the phone in the section, then moves it into the pop-out window.
    void popOut()
    {
        ASSERT_NO_FATAL_FAILURE(openSection(QStringLiteral("mirror")));
        // The button shows once the phone streams.
        ASSERT_TRUE(waitUntil([&] { return shown(QStringLiteral("popOutItem")); }, 30000)) << "the phone never showed";
        ASSERT_NO_FATAL_FAILURE(click(find(QStringLiteral("popOutItem"))));
        ASSERT_TRUE(waitUntil([&] { return popout() && QTest::qWaitForWindowExposed(popout()); }, 10000));
        ASSERT_TRUE(waitUntil([&] { return shown(QStringLiteral("detachedPlaceholder")); }, 10000));
    }

    // The main window mirrors the phone again, and the pop-out is gone.
    bool backInTheMainWindow()
    {
        return !popout() && !shown(QStringLiteral("detachedPlaceholder")) && shown(QStringLiteral("popOutItem"));
    }
};

// The way back sits in the top right corner. It shows while the pointer is near the bottom, goes
// while the pointer crosses the middle, and is there again as the pointer reaches its corner, so
// a click brings the phone back into the main window.
TEST_F(PopoutWindowTest, TheWayBackIsThereWhereThePointerGoesForIt)
{
    ASSERT_NO_FATAL_FAILURE(popOut());
    QQuickWindow *window = popout();
    QQuickItem *dock = find(QStringLiteral("dockButton"), window);
    ASSERT_TRUE(dock);
    // The controls show as the window appears and fade a moment later. The window appears only
    // after it was shown: before that, the way back is not drawn yet either.
    ASSERT_TRUE(waitUntil([&] { return dock->isVisible(); }, 8000)) << "no way back as the window appears";
    ASSERT_TRUE(waitUntil([&] { return !dock->isVisible(); }, 8000));
    QTest::mouseMove(window, QPoint(window->width() / 2, window->height() - 20));
    EXPECT_TRUE(waitUntil([&] { return dock->isVisible(); }, 3000)) << "no way back near the bottom";
    QTest::mouseMove(window, QPoint(window->width() / 2, window->height() / 2));
    EXPECT_TRUE(waitUntil([&] { return !dock->isVisible(); }, 3000));
    QTest::mouseMove(window, centreOf(dock));
    EXPECT_TRUE(waitUntil([&] { return dock->opacity() == 1.0; }, 3000)) << "the way back was gone where it is drawn";
    QTest::mouseClick(window, Qt::LeftButton, {}, centreOf(dock));
    EXPECT_TRUE(waitUntil([&] { return backInTheMainWindow(); }, 20000));
}

// The keyboard brings the phone back too: Escape while the phone does not have the keyboard, and
// the desktop's close keys.
TEST_F(PopoutWindowTest, TheKeyboardBringsThePhoneBack)
{
    const std::pair<Qt::Key, Qt::KeyboardModifiers> presses[] = {{Qt::Key_W, Qt::ControlModifier},
                                                                 {Qt::Key_Escape, Qt::NoModifier}};
    for (const auto &[key, modifiers] : presses) {
        ASSERT_NO_FATAL_FAILURE(popOut());
        QQuickWindow *window = popout();
        window->requestActivate();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        QTest::keyClick(window, key, modifiers);
        EXPECT_TRUE(waitUntil([&] { return backInTheMainWindow(); }, 20000)) << QKeySequence(key | modifiers).toString().toStdString();
    }
}

// Once the phone has the keyboard (after a click on it), Escape is the phone's: the window stays.
TEST_F(PopoutWindowTest, EscapeIsThePhonesOnceItHasTheKeyboard)
{
    ASSERT_NO_FATAL_FAILURE(popOut());
    QQuickWindow *window = popout();
    window->requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    QQuickItem *phone = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        phone = find(QStringLiteral("mirrorSurface"), window);
        return phone && phone->isVisible() && phone->width() > 0;
    }, 20000));
    waitForDrawnFrame(window);
    QTest::mouseClick(window, Qt::LeftButton, {}, centreOf(phone));
    ASSERT_EQ(window->activeFocusItem(), phone) << "the click did not give the phone the keyboard";
    QTest::keyClick(window, Qt::Key_Escape);
    QTest::qWait(1500);
    EXPECT_TRUE(popout()) << "Escape meant for the phone closed its window";
    EXPECT_TRUE(shown(QStringLiteral("detachedPlaceholder")));
}

// A phone held sideways pops out into a wide window: on a screen with no room beside the main
// window it stands whole on the screen at its wide size, below the main window's toolbar.
TEST_F(PopoutWindowTest, AWidePopOutStandsWholeOnTheScreen)
{
    mainWindow->setPosition(0, 0);
    simulator.setMirroringServer(phone, {{"width", 1280}, {"height", 720}, {"fps", 30}, {"frames", 30},
                                         {"loop", true}, {"audio", "unavailable"}});
    ASSERT_NO_FATAL_FAILURE(popOut());
    ASSERT_TRUE(waitUntil([&] { return popout()->width() > popout()->height(); }, 10000)) << "the window never took the phone's ratio";
    QTest::qWait(300);

    const QRect screen = mainWindow->screen()->availableGeometry();
    const QRect placed = popout()->frameGeometry();
    EXPECT_TRUE(screen.contains(placed)) << placed.x() << "," << placed.y() << " " << placed.width() << "x" << placed.height();
    QQuickItem *toolbar = find(QStringLiteral("mirrorToolbar"));
    const QRect toolbarShown(toolbar->mapToGlobal(QPointF(0, 0)).toPoint(), toolbar->size().toSize());
    EXPECT_FALSE(placed.intersects(toolbarShown)) << "the pop-out covers the main window's toolbar";
}

} // namespace
