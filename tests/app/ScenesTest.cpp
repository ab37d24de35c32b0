/*
 * Drives the application's QML windows through their menu actions, the scene router and the
 * notifier, with fakes in place of the phone bridge and the other parts. Every test gets a fresh
 * fixture: the delegate is built first around fakes that mostly share one CallLog, then SetUp
 * loads the main QML, and the tests look up windows and actions by object name. What a command did
 * is read from its traces, such as log entries, the device manager's phase, a signal or a window's
 * visibility.
 */
#include "AppFakes.h"
#include "MainQml.h"

#include "adb/DeviceManager.h"
#include "app/AppDelegate.h"
#include "platform/notifier/SystemNotifier.h"
#include "support/QuickItemSearch.h"

#include <QAccessible>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include "app/AppQmlModules.h"

namespace {

class ScenesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The delegate already exists at this point, as members are built before SetUp runs. A
        // failed assertion here keeps the test body from running, so the tests use mainWindow
        // without checking it.
        mainWindow = loadMainQml(engine);
        ASSERT_TRUE(mainWindow);
    }

    // Hidden windows are found too, which lets a test hold a window before it is first shown or
    // after it closed. Gives null when no top-level window has the name.
    QQuickWindow *window(const QString &name) const
    {
        for (QWindow *candidate : QGuiApplication::topLevelWindows()) {
            if (candidate->objectName() == name)
                return qobject_cast<QQuickWindow *>(candidate);
        }
        return nullptr;
    }

    QObject *action(const QString &name) const { return mainWindow->findChild<QObject *>(name); }

    // Runs while the fixture's members are still being initialised, so it uses only the log handed
    // to it. The clipboard factory keeps a reference to that log for when the delegate calls it.
    static AppDelegate::Parts parts(CallLog &log)
    {
        AppDelegate::Parts parts;
        parts.makePhoneFinder = [](const DeviceManager &) { return std::make_unique<FakePhones>(); };
        parts.bridge = std::make_unique<FakeBridge>(log);
        parts.scheduleStore = std::make_unique<FakeScheduleStore>(log);
        parts.makeClipboardSync = [&log](PhoneBridge &) { return std::make_unique<FakeClipboardSync>(log); };
        parts.photoImporter = std::make_unique<FakePhotoImporter>(log);
        parts.reconnector = std::make_unique<FakeReconnector>(log);
        return parts;
    }

    // The order of these members matters: the log and the notifier must exist before the delegate
    // that takes them, and the references below need the finished delegate. Destruction runs
    // backwards, so the engine goes before the objects its QML works with.
    CallLog log;
    // Naming a connection does not open one, so this notifier has no bus and the tests raise its
    // signals themselves.
    SystemNotifier notifier{QDBusConnection(QStringLiteral("no bus"))};
    AppDelegate delegate{parts(log), notifier};
    // The cast holds because parts() always supplies a FakeBridge; through it a test sets the
    // connection state.
    FakeBridge &bridge = static_cast<FakeBridge &>(*delegate.bridge());
    DeviceManager &deviceManager = *delegate.deviceManager();
    SceneRouter &scenes = *delegate.scenes();
    QQmlApplicationEngine engine;
    QQuickWindow *mainWindow = nullptr;
};

TEST_F(ScenesTest, MainWindowOpensAtStartWithTheSectionsAndKeepsItsMinimumSize)
{
    EXPECT_TRUE(mainWindow->isVisible());
    for (const char *name : {"sidebar", "row-devices", "row-settings", "statusChip"})
        EXPECT_TRUE(findQuickItem(mainWindow->contentItem(), QString::fromLatin1(name))) << name;
    // The devices section opens first, on its page.
    EXPECT_TRUE(QTest::qWaitFor([&] { return findQuickItem(mainWindow->contentItem(), QStringLiteral("devicesToolbar")); }, 5000));
    EXPECT_EQ(mainWindow->objectName(), QStringLiteral("main"));
    EXPECT_EQ(mainWindow->minimumSize(), QSize(940, 620));
}

TEST_F(ScenesTest, PushClipboardCommandIsEnabledOnlyWhileTheBridgeIsConnected)
{
    QObject *push = action(QStringLiteral("pushClipboardAction"));
    ASSERT_TRUE(push);
    EXPECT_EQ(push->property("shortcut").toString(), QStringLiteral("Ctrl+Shift+V"));
    EXPECT_FALSE(push->property("enabled").toBool());
    // Triggering while disabled must leave the log empty, so the state is more than a greyed-out
    // entry.
    QMetaObject::invokeMethod(push, "trigger");
    EXPECT_TRUE(log.filter(QStringLiteral("bridge.")).isEmpty());

    bridge.setConnected(true);
    EXPECT_TRUE(push->property("enabled").toBool());
    QMetaObject::invokeMethod(push, "trigger");
    // The whole filtered list is compared, so a second push or any other bridge call would fail
    // here as well.
    EXPECT_EQ(log.filter(QStringLiteral("bridge.")), CallLog{QStringLiteral("bridge.pushClipboardAndSay")});

    bridge.setConnected(false);
    EXPECT_FALSE(push->property("enabled").toBool());
}

// A screen reader presses a menu entry through its accessibility action: the command runs once.
TEST_F(ScenesTest, MenuEntryPressedByAScreenReaderRunsItsCommandOnce)
{
    QObject *push = action(QStringLiteral("pushClipboardAction"));
    ASSERT_TRUE(push);
    QQuickItem *entry = nullptr;
    // The menu entry is recognised by the action it carries, not by a name of its own.
    for (QQuickItem *item : mainWindow->findChildren<QQuickItem *>()) {
        if (item->property("action").value<QObject *>() == push)
            entry = item;
    }
    ASSERT_TRUE(entry);
    // The command is disabled until the bridge connects, so this has to come before the press.
    bridge.setConnected(true);
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(entry);
    ASSERT_TRUE(accessible && accessible->actionInterface());
    accessible->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(log.filter(QStringLiteral("bridge.")), CallLog{QStringLiteral("bridge.pushClipboardAndSay")});
}

TEST_F(ScenesTest, RefreshCommandPollsTheDevicesAtOnce)
{
    QObject *refresh = action(QStringLiteral("refreshDevicesAction"));
    ASSERT_TRUE(refresh);
    EXPECT_EQ(refresh->property("shortcut").toString(), QStringLiteral("Ctrl+R"));
    // The bridge is not connected here: unlike pushing the clipboard, refreshing does not depend
    // on it.
    EXPECT_TRUE(refresh->property("enabled").toBool());
    QMetaObject::invokeMethod(refresh, "trigger");
    // No adb is carried in this test, so the poll ends failed.
    EXPECT_TRUE(QTest::qWaitFor([&] { return deviceManager.phase() == DeviceManager::Phase::Failed; }, 5000));
}

TEST_F(ScenesTest, QuitCommandEndsTheApplication)
{
    QObject *quit = action(QStringLiteral("quitAction"));
    ASSERT_TRUE(quit);
    EXPECT_EQ(quit->property("text").toString(), QStringLiteral("Quorvanta 종료"));
    EXPECT_EQ(quit->property("shortcut").toString(), QStringLiteral("Ctrl+Q"));
    QSignalSpy quitRequested(&engine, &QQmlEngine::quit);
    QMetaObject::invokeMethod(quit, "trigger");
    // The signal may already have come during the trigger, and wait() only notices a new one, so
    // the count is checked first.
    EXPECT_TRUE(quitRequested.size() == 1 || quitRequested.wait(2000));
}

TEST_F(ScenesTest, WindowsOpenByIdAndClosingAllKeepsTheApplication)
{
    // Nobody asked for the pop-out window: it closes itself at once.
    scenes.openWindow(QStringLiteral("mirror"));
    QQuickWindow *mirror = window(QStringLiteral("mirror"));
    ASSERT_TRUE(mirror);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !mirror->isVisible(); }, 2000));

    // Closing only hid the window, so the pointer found above still serves and the same window
    // shows again. The height stays 800 and the width follows the aspect: 800 x 0.462 = 369.6,
    // rounded to 370.
    delegate.mirrorWindowState()->openPopout();
    EXPECT_TRUE(mirror->isVisible());
    // Opened at 380 x 800, then fitted to the phone's aspect (0.462) while nothing streams.
    EXPECT_TRUE(QTest::qWaitFor([&] { return mirror->size() == QSize(370, 800); }, 2000)) << mirror->width();
    EXPECT_EQ(mirror->title(), QStringLiteral("화면 미러링"));

    // Without a request an app window starts nothing.
    scenes.openAppWindow({});
    QQuickWindow *appWindow = window(QStringLiteral("appWindow"));
    ASSERT_TRUE(appWindow);
    EXPECT_EQ(appWindow->size(), QSize(380, 800));
    // The missing view is the proof that an empty request started nothing; the window itself still
    // opens at its default size.
    EXPECT_EQ(appWindow->findChild<QQuickItem *>(QStringLiteral("appWindowView")), nullptr);

    mirror->close();
    appWindow->close();
    mainWindow->close();
    // Lets the events that follow the closing of the last window run, so that anything they would
    // end or delete shows up before the main window is opened again.
    QTest::qWait(20);
    scenes.openWindow(QStringLiteral("main"));
    EXPECT_TRUE(mainWindow->isVisible());
}

TEST_F(ScenesTest, SettingsWindowOpensFromTheMenuAndByIdAt460Wide)
{
    QQuickWindow *settings = window(QStringLiteral("settings"));
    ASSERT_TRUE(settings);
    // The settings window exists from the start, hidden, so the menu and the router both show this
    // one object.
    EXPECT_FALSE(settings->isVisible());
    QObject *menuEntry = action(QStringLiteral("settingsAction"));
    ASSERT_TRUE(menuEntry);
    QMetaObject::invokeMethod(menuEntry, "trigger");
    EXPECT_TRUE(settings->isVisible());
    EXPECT_EQ(settings->width(), 460);
    // The content may arrive after the window is already visible, hence the wait.
    EXPECT_TRUE(QTest::qWaitFor([&] { return findQuickItem(settings->contentItem(), QStringLiteral("settingsTabs")); }, 2000));
    settings->close();
    scenes.openWindow(QStringLiteral("settings"));
    EXPECT_TRUE(settings->isVisible());

    // No feed address is configured: the update command is there but cannot run.
    QObject *check = action(QStringLiteral("checkForUpdatesAction"));
    ASSERT_TRUE(check);
    EXPECT_FALSE(check->property("enabled").toBool());
}

// Sent with a click or with a screen reader's press on the send button.
TEST_F(ScenesTest, ReplyWindowHandsTheTypedTextToTheNotifier)
{
    // Each way of pressing goes through the full exchange below, so the second round also shows
    // that the reply window can be used again after it was closed.
    const QList<std::pair<const char *, std::function<void(QQuickItem *)>>> presses{
        {"click", [](QQuickItem *button) { QMetaObject::invokeMethod(button, "clicked"); }},
        {"screen reader",
         [](QQuickItem *button) {
             QAccessible::queryAccessibleInterface(button)->actionInterface()->doAction(
                 QAccessibleActionInterface::pressAction());
         }},
    };
    for (const auto &[how, press] : presses) {
        QList<QPair<QString, QString>> replies;
        // Set anew in each round, because the handler writes to that round's own list by
        // reference.
        notifier.setOnReply([&](const QString &key, const QString &text) { replies.append({key, text}); });
        // Stands in for a reply asked for on a notification; the key must come back unchanged with
        // the typed text, as it tells which chat is answered.
        emit notifier.replyRequested(QStringLiteral("chat-3"), QStringLiteral("민수"));
        QQuickWindow *reply = window(QStringLiteral("replyWindow"));
        ASSERT_TRUE(reply);
        EXPECT_TRUE(reply->isVisible());
        EXPECT_EQ(reply->title(), QStringLiteral("답장"));

        QObject *field = reply->findChild<QObject *>(QStringLiteral("replyField"));
        ASSERT_TRUE(field);
        field->setProperty("text", QStringLiteral("곧 갈게"));
        press(reply->findChild<QQuickItem *>(QStringLiteral("sendReplyButton")));
        // Exactly one reply is required before first() reads the list, which must not be empty.
        ASSERT_EQ(replies.size(), 1) << how;
        EXPECT_EQ(replies.first(), qMakePair(QStringLiteral("chat-3"), QStringLiteral("곧 갈게")));
        EXPECT_FALSE(reply->isVisible());
    }
}

} // namespace
