// The whole main window against a simulated phone and its companion app: what a screen feeds
// (the devices page's screen preview, the media page's status polls) stops while the window is
// closed to the tray and starts again when it shows.
#include "AppFakes.h"
#include "CompanionSimulator.h"
#include "MemoryTokenStore.h"
#include "PhoneSimulator.h"

#include "adb/ADBManager.h"
#include "adb/DeviceManager.h"
#include "app/AppDelegate.h"
#include "app/CompanionBridge.h"
#include "app/DeviceManagerPhoneFinder.h"
#include "bridge/BridgeManager.h"
#include "platform/UserDefaults.h"
#include "platform/notifier/SystemNotifier.h"
#include "support/QuickItemSearch.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include "app/AppQmlModules.h"

namespace {

const QString phone = QStringLiteral("galaxy");

// The application's parts as main() makes them for the phone and the bridge; the neighbours this
// test does not look at are stand-ins.
class WindowClosedWorkTest : public ::testing::Test
{
protected:
    WindowClosedWorkTest()
    {
        QGuiApplication::setQuitOnLastWindowClosed(false);
        simulator.setProperties(phone, {{QStringLiteral("ro.serialno"), QStringLiteral("HW-GALAXY")},
                                        {QStringLiteral("ro.product.model"), QStringLiteral("SM-S918N")},
                                        {QStringLiteral("ro.product.manufacturer"), QStringLiteral("samsung")}});
        simulator.setTransports({{QStringLiteral("R58M"), QStringLiteral("device"), phone, {}}});
        companion.install();
        companion.setCode(QStringLiteral("ABCD2345EFGH"));
        companion.start();
        defaults.set(QStringLiteral("otpAutofill"), false);
    }

    void SetUp() override
    {
        delegate = std::make_unique<AppDelegate>(parts(), notifier);
        BridgeManager::setQmlInstance(bridge);
        engine.addImportPath(QStringLiteral("qrc:/"));
        engine.load(QUrl(QStringLiteral("qrc:/Quorvanta/App/Main.qml")));
        ASSERT_EQ(engine.rootObjects().size(), 1);
        mainWindow = qobject_cast<QQuickWindow *>(engine.rootObjects().first());
        ASSERT_TRUE(mainWindow);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(mainWindow));
        delegate->deviceManager()->startPolling();
        delegate->startCoordinator();
        ASSERT_TRUE(QTest::qWaitFor([&] { return bridge->isConnected(); }, 20000));
    }

    void TearDown() override
    {
        for (QObject *root : engine.rootObjects())
            delete root;
        BridgeManager::setQmlInstance(nullptr);
    }

    AppDelegate::Parts parts()
    {
        AppDelegate::Parts parts;
        parts.makePhoneFinder = [](const DeviceManager &devices) {
            return std::make_unique<DeviceManagerPhoneFinder>(devices);
        };
        auto manager = std::make_unique<BridgeManager>(
            BridgeManager::Services{ADBManager::shared(), std::make_unique<MemoryTokenStore>(std::nullopt), defaults});
        bridge = manager.get();
        parts.bridge = std::make_unique<CompanionBridge>(std::move(manager));
        parts.scheduleStore = std::make_unique<FakeScheduleStore>(log);
        parts.makeClipboardSync = [this](PhoneBridge &) { return std::make_unique<FakeClipboardSync>(log); };
        parts.photoImporter = std::make_unique<FakePhotoImporter>(log);
        parts.reconnector = std::make_unique<FakeReconnector>(log);
        return parts;
    }

    QQuickItem *find(const QString &name) const { return findQuickItem(mainWindow->contentItem(), name); }

    void openSection(const QString &section)
    {
        QQuickItem *row = find(QStringLiteral("row-") + section);
        ASSERT_TRUE(row);
        QTest::mouseClick(mainWindow, Qt::LeftButton, Qt::NoModifier,
                          row->mapToScene(QPointF(row->width() / 2, row->height() / 2)).toPoint());
        ASSERT_TRUE(QTest::qWaitFor([&] { return find(QStringLiteral("screen-") + section); }, 5000));
    }

    qsizetype screencaps() const
    {
        qsizetype count = 0;
        for (const auto &invocation : simulator.invocations())
            count += invocation.argv.contains(QStringLiteral("screencap"));
        return count;
    }
    qsizetype mediaPolls() const { return companion.receivedPayloads(QStringLiteral("media.status")).size(); }

    // Closes the window as its close button does; what was under way when it closed may still end.
    void closeWindowAndLetRunningWorkEnd()
    {
        mainWindow->close();
        ASSERT_FALSE(mainWindow->isVisible());
        QTest::qWait(1500);
    }

    template<typename Count>
    static bool growsWithin(Count count, int milliseconds)
    {
        const qsizetype before = count();
        return QTest::qWaitFor([&] { return count() > before; }, milliseconds);
    }

    PhoneSimulator simulator;
    CompanionSimulator companion{simulator, phone};
    QTemporaryDir folder;
    UserDefaults defaults{folder.filePath(QStringLiteral("defaults.json"))};
    CallLog log;
    SystemNotifier notifier{QDBusConnection(QStringLiteral("no bus"))};
    BridgeManager *bridge = nullptr;
    std::unique_ptr<AppDelegate> delegate;
    QQmlApplicationEngine engine;
    QQuickWindow *mainWindow = nullptr;
};

TEST_F(WindowClosedWorkTest, ScreenPreviewCapturesNothingWhileTheWindowIsClosed)
{
    // The devices page opens first; its preview shows the phone's screen.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        QQuickItem *picture = find(QStringLiteral("heroPicture"));
        return picture && picture->isVisible();
    }, 20000));
    ASSERT_TRUE(growsWithin([&] { return screencaps(); }, 10000));

    closeWindowAndLetRunningWorkEnd();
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

    closeWindowAndLetRunningWorkEnd();
    const qsizetype whileClosed = mediaPolls();
    QTest::qWait(5000);  // more than two pauses of the poll
    EXPECT_EQ(mediaPolls(), whileClosed);

    delegate->scenes()->openWindow(QStringLiteral("main"));
    EXPECT_TRUE(growsWithin([&] { return mediaPolls(); }, 5000));
}

} // namespace
