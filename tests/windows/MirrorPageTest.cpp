/*
 * Loads the mirroring page and its pop-out view from inline QML and drives them against a
 * simulated phone. Page tests configure the phone's server, refresh the device list so the page
 * starts a session by itself, then wait on the page's contentState and click items by name.
 * Results are read back from the engine, from item visibility and from the control messages the
 * phone recorded. MirrorWindowState carries the detached flag between page and pop-out. Server
 * settings have to be in place before the refresh, because that is what sets the session off.
 */
#include "SimulatedPhone.h"
#include "adb/DeviceManager.h"
#include "adb/Printers.h"
#include "platform/UserDefaults.h"
#include "engine/ScrcpyEngine.h"
#include "windows/MirrorWindowState.h"
#include "support/QuickItemSearch.h"

#include <QDir>
#include <QFile>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <gtest/gtest.h>

// Statically linked QML modules have to be imported by name like this, or the QML engine cannot
// load their types.
Q_IMPORT_QML_PLUGIN(Quorvanta_UiPlugin)
Q_IMPORT_QML_PLUGIN(Quorvanta_EnginePlugin)
Q_IMPORT_QML_PLUGIN(Quorvanta_WindowsPlugin)

namespace {

// The alias lets C++ reach the page as a property of the window, and visible has to be true for
// SetUp's wait for exposure to end.
const char *pageWindow = R"(
import QtQuick
import QtQuick.Window
import Quorvanta.Windows
Window {
    width: 1000
    height: 800
    visible: true
    property alias page: page
    MirrorView { id: page; anchors.fill: parent }
}
)";

// Thresholds instead of an exact colour leave room for shifts from video coding: (20, 200, 30)
// passes, while a pale (100, 200, 100) does not.
bool isGreen(QColor colour) { return colour.green() > 180 && colour.red() < 60 && colour.blue() < 60; }

// The mirroring page in a window on a private X server, with the simulated phone.
class MirrorPageTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        phone.configureServer({{"width", 540}, {"height", 1170}, {"fps", 30}, {"frames", 30}, {"loop", true},
                               {"audio", "unavailable"}});
        qml.addImportPath(QStringLiteral("qrc:/"));
        qml.loadData(pageWindow);
        // QML that fails to load leaves no root object, so this stops SetUp before first() is
        // called on an empty list.
        ASSERT_EQ(qml.rootObjects().size(), 1);
        window = qobject_cast<QQuickWindow *>(qml.rootObjects().first());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        page = window->property("page").value<QQuickItem *>();
        engine = page->property("engine").value<ScrcpyEngine *>();
        // The device list has not been refreshed yet, so each test begins without a phone until it
        // calls connectPhone.
        page->setProperty("deviceManager", QVariant::fromValue<QObject *>(&devices));
    }
    void TearDown() override { engine->stop(); }

    void connectPhone() { devices.refresh(); }
    QString contentState() const { return page->property("contentState").toString(); }
    // Polls for up to 20 seconds and returns false on timeout, so callers wrap it in ASSERT_TRUE
    // when later steps depend on the state.
    bool showsState(const char *state) { return waitUntil([&] { return contentState() == QLatin1String(state); }, 20000); }
    // findChild follows QObject ownership, which an item created by QML need not share with its
    // visual parent; findQuickItem is the second try for those.
    QQuickItem *find(const char *name) const
    {
        QQuickItem *item = page->findChild<QQuickItem *>(QLatin1String(name));
        return item ? item : findQuickItem(page, QString::fromLatin1(name));
    }
    // isVisible is also false when an ancestor is hidden. A missing item counts as not shown, so
    // EXPECT_FALSE(shown(...)) holds for items that were never created.
    bool shown(const char *name) const
    {
        QQuickItem *item = find(name);
        return item && item->isVisible();
    }
    // QDir::Time sorts newest first, so this reads the latest session. Before any session exists
    // it returns an empty list, which lets a test poll it.
    QStringList controlMessages()
    {
        const QString sessions = phone.simulator().stateDir() + QStringLiteral("/phones/R58M/scrcpy");
        QStringList ids = QDir(sessions).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Time);
        return ids.isEmpty() ? QStringList() : phone.controlMessages(ids.first());
    }
    // A missing item ends only this helper, not the calling test, though the failure is recorded.
    void click(const char *name)
    {
        QQuickItem *item = find(name);
        ASSERT_NE(item, nullptr) << name;
        window->grabWindow();  // lays out the items that just appeared, as a frame would
        QTest::mouseClick(window, Qt::LeftButton, {}, item->mapToScene(item->boundingRect().center()).toPoint());
    }

    // Members are destroyed in reverse order, so the QML page goes before the window state,
    // devices and phone it works with.
    SimulatedPhone phone;
    DeviceManager devices;
    // Never handed to the page, yet a click on popOutItem changes it; it is constructed before
    // SetUp loads the page.
    MirrorWindowState mirrorState{nullptr};
    QQmlApplicationEngine qml;
    QQuickWindow *window = nullptr;
    QQuickItem *page = nullptr;
    ScrcpyEngine *engine = nullptr;
};

TEST_F(MirrorPageTest, WithoutAPhoneShowsTheEmptyStateAndNoStartItem)
{
    EXPECT_EQ(contentState(), "noDevice");
    EXPECT_TRUE(shown("noDeviceState"));
    EXPECT_FALSE(shown("startItem"));
    EXPECT_EQ(engine->state(), ScrcpyEngine::State::idle);
}

TEST_F(MirrorPageTest, StartsByItselfAndShowsTheLivePhoneWithItsControls)
{
    // Replaces SetUp's settings; the connection delay keeps the starting state up long enough to
    // be seen and checked.
    phone.configureServer({{"width", 540}, {"height", 1170}, {"fps", 30}, {"frames", 30}, {"loop", true},
                           {"audio", "unavailable"}, {"connect_delay", 1.5}});
    connectPhone();
    ASSERT_TRUE(showsState("starting"));
    EXPECT_TRUE(shown("startingState"));
    ASSERT_TRUE(showsState("streaming")) << engine->failureMessage().toStdString();
    ASSERT_TRUE(waitUntil([&] { return shown("liveBadge") && shown("mirrorControlBar"); }));
    for (const char *item : {"controlsPositionItem", "popOutItem", "stopItem"})
        EXPECT_TRUE(shown(item)) << item;
    EXPECT_FALSE(shown("startItem"));

    // The picture is on screen, inside the phone frame.
    QQuickItem *surface = find("mirrorSurface");
    ASSERT_NE(surface, nullptr);
    const QRectF screen = surface->mapRectToScene(surface->boundingRect());
    // The surface must have the stream's shape, about 0.4615, not that of the 1000 by 800 window.
    EXPECT_NEAR(screen.width() / screen.height(), 540.0 / 1170.0, 0.01);
    // Each poll grabs a fresh frame and samples every fourth pixel of one row, 20 pixels below the
    // top edge; a single green one is enough.
    EXPECT_TRUE(waitUntil([&] {
        const QImage shot = window->grabWindow();
        for (int x = int(screen.left()); x < int(screen.right()); x += 4)
            if (isGreen(shot.pixelColor(x, int(screen.top() + 20))))
                return true;
        return false;
    }, 5000));

    // The control bar drives the phone: HOME down and up; the sound button flips its symbol.
    click("homeButton");
    // The two messages differ only in their second byte, 00 and 01. Both must be present, but
    // their order is not checked.
    EXPECT_TRUE(waitUntil([&] {
        return controlMessages().contains("0000000000030000000000000000") && controlMessages().contains("0001000000030000000000000000");
    }, 5000)) << controlMessages().join(' ').toStdString();
    QQuickItem *mute = find("muteButton");
    // The help text names what the next press does, so it changes together with the symbol.
    EXPECT_EQ(mute->property("help").toString(), QStringLiteral("음소거"));
    click("muteButton");
    EXPECT_TRUE(engine->audioMuted());
    EXPECT_EQ(mute->property("symbol").toString(), QStringLiteral("speaker.slash.fill"));
    EXPECT_EQ(mute->property("help").toString(), QStringLiteral("소리 켜기"));
}

TEST_F(MirrorPageTest, StoppedAndFailedSessionsOfferAStartAgain)
{
    connectPhone();
    ASSERT_TRUE(showsState("streaming"));
    click("stopItem");
    ASSERT_TRUE(showsState("stopped"));
    EXPECT_TRUE(shown("stoppedState"));
    EXPECT_TRUE(shown("startButton"));
    EXPECT_TRUE(shown("startItem"));

    // Without the server file the start fails and names the command that fetches it.
    ASSERT_TRUE(QFile::remove(phone.simulator().resourceDir() + QStringLiteral("/scrcpy-server-v4.0")));
    click("startButton");
    ASSERT_TRUE(showsState("failed"));
    EXPECT_TRUE(shown("failedState"));
    EXPECT_TRUE(engine->failureMessage().contains(QStringLiteral("Quorvanta를 다시 설치해 주세요"))) << engine->failureMessage().toStdString();
}

// A starting session shows its one state and its one action: cancel, which stops it.
TEST_F(MirrorPageTest, WhileStartingOnlyCancelIsOffered)
{
    // With no connection the session stays in its starting state, so the checks below cannot be
    // overtaken by streaming.
    phone.configureServer({{"connect", false}});
    connectPhone();
    ASSERT_TRUE(waitUntil([&] { return engine->state() == ScrcpyEngine::State::starting; }, 20000));
    EXPECT_TRUE(shown("startingState"));
    EXPECT_TRUE(shown("cancelStartButton"));
    for (const char *item : {"startItem", "stopItem", "startButton", "stoppedState", "failedState"})
        EXPECT_FALSE(shown(item)) << item;
    click("cancelStartButton");
    ASSERT_TRUE(showsState("stopped"));
    EXPECT_TRUE(shown("startButton"));
    EXPECT_FALSE(shown("cancelStartButton"));
}

TEST_F(MirrorPageTest, InputHintShowsOnTheFirstStreamingOnly)
{
    // The flag lives in the user defaults, outside the fixture, so it is reset here to keep
    // earlier tests from deciding the result.
    UserDefaults::standard().set(QStringLiteral("mirrorHintShown"), false);
    connectPhone();
    ASSERT_TRUE(showsState("streaming"));
    EXPECT_TRUE(waitUntil([&] { return shown("inputHint"); }, 3000));
    // The flag is already set while the hint is still open, before the close button is pressed.
    EXPECT_TRUE(UserDefaults::standard().boolValue(QStringLiteral("mirrorHintShown")));
    click("hintCloseButton");
    EXPECT_TRUE(waitUntil([&] { return !shown("inputHint"); }, 3000));

    click("stopItem");
    ASSERT_TRUE(showsState("stopped"));
    click("startItem");
    ASSERT_TRUE(showsState("streaming"));
    // Gives a wrongly shown hint time to appear, since an immediate check could pass too early.
    QTest::qWait(500);
    EXPECT_FALSE(shown("inputHint"));
}

TEST_F(MirrorPageTest, PoppingOutStopsThePageAndDockingStartsItAgain)
{
    connectPhone();
    ASSERT_TRUE(showsState("streaming"));
    // The spy has to exist before the click, as it counts only signals sent after its
    // construction.
    QSignalSpy opened(&mirrorState, &MirrorWindowState::popoutWindowRequested);
    click("popOutItem");
    EXPECT_EQ(opened.count(), 1);
    EXPECT_TRUE(mirrorState.detached());
    EXPECT_TRUE(mirrorState.userRequested());
    ASSERT_TRUE(showsState("detached"));
    EXPECT_EQ(engine->state(), ScrcpyEngine::State::stopped);
    EXPECT_FALSE(shown("stopItem"));

    mirrorState.openPopout();  // already detached: nothing, not even the window brought forward
    EXPECT_EQ(opened.count(), 1);

    click("dockButton");
    EXPECT_FALSE(mirrorState.detached());
    EXPECT_TRUE(showsState("streaming"));
}

} // namespace

namespace {

// The window only counts dismiss signals and stays open, so the test can go on using the view
// after each one.
const char *popoutWindow = R"(
import QtQuick
import QtQuick.Window
import Quorvanta.Windows
Window {
    id: window
    width: 380
    height: 800
    visible: true
    property alias view: view
    property int dismissed: 0
    PopoutMirrorView { id: view; anchors.fill: parent; onDismiss: window.dismissed++ }
}
)";

TEST(PopoutMirrorTest, MirrorsOnlyWhenAskedForAndHandsTheSessionBackAsItCloses)
{
    SimulatedPhone phone;
    phone.configureServer({{"width", 540}, {"height", 1170}, {"frames", 30}, {"loop", true}, {"audio", "unavailable"}});
    DeviceManager devices;
    MirrorWindowState mirrorState{nullptr};
    QQmlApplicationEngine qml;
    qml.addImportPath(QStringLiteral("qrc:/"));
    qml.loadData(popoutWindow);
    ASSERT_EQ(qml.rootObjects().size(), 1);
    auto *window = qobject_cast<QQuickWindow *>(qml.rootObjects().first());
    auto *view = window->property("view").value<QQuickItem *>();
    auto *engine = view->property("engine").value<ScrcpyEngine *>();
    view->setProperty("deviceManager", QVariant::fromValue<QObject *>(&devices));
    devices.refresh();
    const auto dismissed = [&] { return window->property("dismissed").toInt(); };

    // Shown while nobody asked for it: it closes at once and starts nothing.
    QMetaObject::invokeMethod(view, "appear");
    EXPECT_EQ(dismissed(), 1);
    EXPECT_FALSE(mirrorState.detached());
    // A start that came late would show up within this pause.
    QTest::qWait(300);
    EXPECT_EQ(engine->state(), ScrcpyEngine::State::idle);

    // The request has to come before appear; without it the view dismisses itself, as just
    // checked.
    mirrorState.openPopout();
    QMetaObject::invokeMethod(view, "appear");
    EXPECT_TRUE(mirrorState.detached());
    // The intro shows for a moment from the appearance on, however long the phone takes to stream.
    EXPECT_TRUE(view->property("introVisible").toBool());
    ASSERT_TRUE(waitUntil([&] { return engine->state() == ScrcpyEngine::State::streaming; }, 20000))
        << engine->failureMessage().toStdString();
    const double a = 540.0 / 1170.0;
    // For a of about 0.4615 the divisor is about 0.9623, giving 0.4796, slightly wider than the
    // picture alone.
    EXPECT_NEAR(view->property("windowAspect").toDouble(), a / (0.93 + 0.07 * a), 1e-6);

    // Back to the main window: the window dismisses itself, and closing hands the session back.
    mirrorState.setDetached(false);
    // One dismissal came from the unrequested appearance, the second from clearing the detached
    // flag.
    EXPECT_EQ(dismissed(), 2);
    QObject *controller = view->property("controller").value<QObject *>();
    // Dismissing did not close anything here, so the test calls the controller's close itself to
    // end the session.
    QMetaObject::invokeMethod(controller, "close");
    EXPECT_EQ(engine->state(), ScrcpyEngine::State::stopped);
    EXPECT_FALSE(mirrorState.detached());
    EXPECT_FALSE(mirrorState.userRequested());
}

} // namespace
