#include "../bridge/BridgeTestBench.h"
#include "AppFakes.h"

#include "adb/DeviceManager.h"
#include "app/AppDelegate.h"
#include "app/CompanionBridge.h"
#include "app/SceneRouter.h"
#include "platform/notifier/SystemNotifier.h"
#include "support/QuickItemSearch.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>

#include <gtest/gtest.h>

Q_IMPORT_QML_PLUGIN(Quorvanta_UiPlugin)
Q_IMPORT_QML_PLUGIN(Quorvanta_AppPlugin)
Q_IMPORT_QML_PLUGIN(Quorvanta_EnginePlugin)
Q_IMPORT_QML_PLUGIN(Quorvanta_WindowsPlugin)
Q_IMPORT_QML_PLUGIN(Quorvanta_SettingsPlugin)
Q_IMPORT_QML_PLUGIN(Quorvanta_FilesPlugin)
Q_IMPORT_QML_PLUGIN(Quorvanta_NotificationsPlugin)
Q_IMPORT_QML_PLUGIN(Quorvanta_PhotoEditPlugin)
Q_IMPORT_QML_PLUGIN(Quorvanta_HomePlugin)
Q_IMPORT_QML_PLUGIN(Quorvanta_ClipboardPlugin)

namespace {

const QString serial = QStringLiteral("R58M");
const QString code = QStringLiteral("ABCD2345EFGH");

// The application's windows with the real companion bridge, against a simulated phone whose
// companion app answers.
class PhoneActionsWindowTest : public ::testing::Test, public BridgeTestBench
{
protected:
    void SetUp() override
    {
        QGuiApplication::setQuitOnLastWindowClosed(false);
        simulator.setTransports({{serial, QStringLiteral("device"), {}, {}}});
        simulator.setProperties(serial, {{QStringLiteral("ro.product.model"), QStringLiteral("SM-S918N")},
                                         {QStringLiteral("ro.product.manufacturer"), QStringLiteral("samsung")}});
        defaults.set(QStringLiteral("galleryFolder"), folder.filePath(QStringLiteral("gallery")));
        companion.install();
        companion.setCode(code);
        companion.start();

        auto manager = std::make_unique<BridgeManager>(
            BridgeManager::Services{ADBManager::shared(), std::make_unique<MemoryTokenStore>(std::nullopt), defaults},
            fastTiming());
        realBridge = manager.get();
        BridgeManager::setQmlInstance(realBridge);
        AppDelegate::Parts parts;
        parts.makePhoneFinder = [](const DeviceManager &) { return std::make_unique<FakePhones>(); };
        parts.bridge = std::make_unique<CompanionBridge>(std::move(manager));
        parts.scheduleStore = std::make_unique<FakeScheduleStore>(log);
        parts.makeClipboardSync = [this](PhoneBridge &) { return std::make_unique<FakeClipboardSync>(log); };
        parts.photoImporter = std::make_unique<FakePhotoImporter>(log);
        parts.reconnector = std::make_unique<FakeReconnector>(log);
        delegate = std::make_unique<AppDelegate>(std::move(parts), notifier);

        engine.addImportPath(QStringLiteral("qrc:/"));
        engine.load(QUrl(QStringLiteral("qrc:/Quorvanta/App/Main.qml")));
        ASSERT_EQ(engine.rootObjects().size(), 1);
        mainWindow = qobject_cast<QQuickWindow *>(engine.rootObjects().first());
        ASSERT_TRUE(mainWindow);
        // The devices page, shown first, connects the bridge to the ready phone.
        delegate->deviceManager()->refresh();
        ASSERT_TRUE(waitUntil([&] { return realBridge->isConnected(); })) << realBridge->failureMessage().toStdString();
        simulator.clearInvocations();
    }
    void TearDown() override
    {
        for (QWindow *window : QGuiApplication::topLevelWindows())
            window->close();
        engine.clearComponentCache();
    }
    ~PhoneActionsWindowTest() override { BridgeManager::setQmlInstance(nullptr); }

    QQuickItem *item(QQuickWindow *window, const QString &name) const { return findQuickItem(window->contentItem(), name); }
    bool shown(QQuickWindow *window, const QString &name) const
    {
        QQuickItem *found = item(window, name);
        return found && found->isVisible();
    }
    static void press(QQuickItem *button) { QMetaObject::invokeMethod(button, "clicked"); }
    qsizetype adbCommandsWith(const QString &word) const
    {
        qsizetype count = 0;
        for (const auto &invocation : simulator.invocations())
            count += invocation.argv.contains(word) ? 1 : 0;
        return count;
    }

    CompanionSimulator companion{simulator, serial};
    CallLog log;
    SystemNotifier notifier{QDBusConnection(QStringLiteral("no bus"))};
    BridgeManager *realBridge = nullptr;
    std::unique_ptr<AppDelegate> delegate;
    QQmlApplicationEngine engine;
    QQuickWindow *mainWindow = nullptr;
};

// The mirroring section's toolbar offers screenshots and recordings of the connected phone and
// takes the screenshot through the bridge.
TEST_F(PhoneActionsWindowTest, MirrorToolbarOffersScreenshotAndRecordingOfTheConnectedPhone)
{
    QQuickItem *row = item(mainWindow, QStringLiteral("row-mirror"));
    ASSERT_TRUE(row);
    press(row);
    ASSERT_TRUE(waitUntil([&] { return shown(mainWindow, QStringLiteral("screenshotItem")); }, 10000));
    QQuickItem *recording = item(mainWindow, QStringLiteral("recordingItem"));
    ASSERT_TRUE(recording && recording->isVisible());
    EXPECT_EQ(item(mainWindow, QStringLiteral("screenshotItem"))->property("text").toString(), QStringLiteral("스크린샷"));
    EXPECT_EQ(recording->property("text").toString(), QStringLiteral("화면 녹화"));

    press(item(mainWindow, QStringLiteral("screenshotItem")));
    EXPECT_TRUE(waitUntil([&] { return adbCommandsWith(QStringLiteral("screencap")) > 0; }, 10000));
}

// An app window that could not open offers the phone's own screen: the app is launched there
// through the bridge, and the window closes.
TEST_F(PhoneActionsWindowTest, FailedAppWindowOpensTheAppOnThePhoneAndCloses)
{
    simulator.setFault(QStringLiteral("-s R58M push"), 1, {}, QStringLiteral("adb: error: failed to copy\n"));
    delegate->scenes()->openAppWindow({{"serial", serial}, {"package", "com.example.notes"}, {"label", "Notes"},
                                       {"width", 1080}, {"height", 2340}, {"dpi", 420}});
    QQuickWindow *appWindow = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        for (QWindow *candidate : QGuiApplication::topLevelWindows())
            if (candidate->objectName() == QStringLiteral("appWindow") && candidate->isVisible())
                appWindow = qobject_cast<QQuickWindow *>(candidate);
        return appWindow && shown(appWindow, QStringLiteral("openOnPhoneButton"));
    }, 20000));
    QPointer<QQuickWindow> watched(appWindow);
    press(item(appWindow, QStringLiteral("openOnPhoneButton")));
    EXPECT_TRUE(waitUntil([&] { return adbCommandsWith(QStringLiteral("monkey")) == 1; }, 10000));
    for (const auto &invocation : simulator.invocations()) {
        if (invocation.argv.contains(QStringLiteral("monkey")))
            EXPECT_TRUE(invocation.argv.contains(QStringLiteral("com.example.notes"))) << invocation.argv.join(u' ').toStdString();
    }
    EXPECT_TRUE(waitUntil([&] { return !watched || !watched->isVisible(); }, 5000));
}

} // namespace
