#include "SimulatedPhone.h"
#include "adb/DeviceManager.h"
#include "engine/ScrcpyEngine.h"
#include "platform/UserDefaults.h"
#include "support/QuickItemSearch.h"
#include "windows/WebcamController.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <gtest/gtest.h>

Q_IMPORT_QML_PLUGIN(Quorvanta_UiPlugin)
Q_IMPORT_QML_PLUGIN(Quorvanta_EnginePlugin)
Q_IMPORT_QML_PLUGIN(Quorvanta_WindowsPlugin)
Q_IMPORT_QML_PLUGIN(Quorvanta_OnboardingPlugin)
Q_IMPORT_QML_PLUGIN(Quorvanta_PairingPlugin)

namespace {

const char *pageWindow = R"(
import QtQuick
import QtQuick.Window
import Quorvanta.Windows
Window {
    width: 1000
    height: 800
    visible: true
    property alias page: loader.item
    property bool shown: true
    Loader { id: loader; anchors.fill: parent; active: shown; sourceComponent: WebcamView {} }
}
)";

const char *cameraDumpsys = "== Camera device 0 ==\n  Facing: BACK\n  Orientation: 90\n"
                            "== Camera device 1 ==\n  Facing: FRONT\n  Orientation: 270\n";

// The webcam page in a window on a private X server, with the simulated phone. Neither
// PipeWire nor the camera program runs here, so the virtual camera is not installed.
class WebcamPageTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        phone.configureServer({{"width", 640}, {"height", 360}, {"fps", 30}, {"frames", 30}, {"loop", true},
                               {"audio", "unavailable"}});
        phone.simulator().setFault(QStringLiteral("-s R58M shell dumpsys media.camera"), 0,
                                   QString::fromLatin1(cameraDumpsys), {});
        qml.addImportPath(QStringLiteral("qrc:/"));
        qml.loadData(pageWindow);
        ASSERT_EQ(qml.rootObjects().size(), 1);
        window = qobject_cast<QQuickWindow *>(qml.rootObjects().first());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        page = window->property("page").value<QQuickItem *>();
        engine = page->property("engine").value<ScrcpyEngine *>();
        page->setProperty("deviceManager", QVariant::fromValue<QObject *>(&devices));
    }
    void TearDown() override
    {
        if (engine)
            engine->stop();
    }

    QStringList sessions()
    {
        const QString folder = phone.simulator().stateDir() + QStringLiteral("/phones/R58M/scrcpy");
        QStringList ids = QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Time);
        return ids;
    }
    QJsonObject newestOptions()
    {
        const QStringList ids = sessions();
        return ids.isEmpty() ? QJsonObject() : phone.serverOptions(ids.first()).value("options").toObject();
    }
    bool shown(const char *name) const
    {
        QQuickItem *item = findQuickItem(page, QString::fromLatin1(name));
        return item && item->isVisible();
    }
    QString previewState() const { return page->property("previewState").toString(); }
    QString loadingText() const
    {
        QQuickItem *item = findQuickItem(page, QStringLiteral("loadingText"));
        return item ? item->property("text").toString() : QString();
    }

    SimulatedPhone phone;
    DeviceManager devices;
    QQmlApplicationEngine qml;
    QQuickWindow *window = nullptr;
    QQuickItem *page = nullptr;
    ScrcpyEngine *engine = nullptr;
};

TEST_F(WebcamPageTest, WithoutAPhoneShowsTheEmptyStateAndNoToolbar)
{
    EXPECT_TRUE(shown("noDeviceState"));
    EXPECT_FALSE(shown("settingsItem"));
    EXPECT_FALSE(shown("rotateItem"));
    EXPECT_EQ(engine->state(), ScrcpyEngine::State::idle);
}

// The camera session asks the phone for its stored facing, size and rate, upright by the
// sensor's angle, and the set-up card offers the virtual camera, which is not there yet.
TEST_F(WebcamPageTest, OpensThePhoneCameraWithTheStoredSettings)
{
    devices.refresh();
    ASSERT_TRUE(waitUntil([&] { return previewState() == "surface"; }, 20000)) << engine->failureMessage().toStdString();
    const QJsonObject options = newestOptions();
    EXPECT_EQ(options.value("video_source").toString(), "camera");
    EXPECT_EQ(options.value("camera_facing").toString(), "front");
    EXPECT_EQ(options.value("camera_size").toString(), "1920x1080");
    EXPECT_EQ(options.value("camera_fps").toInt(), 30);
    EXPECT_EQ(options.value("max_fps").toInt(), 30);
    EXPECT_EQ(options.value("video_bit_rate").toInt(), 12000000);
    EXPECT_EQ(options.value("capture_orientation").toVariant().toString(), "270") << QJsonDocument(options).toJson().toStdString();
    // The microphone is neither monitored nor installed: not captured.
    EXPECT_FALSE(options.value("audio").toBool());
    EXPECT_TRUE(shown("setupCard"));
    EXPECT_FALSE(shown("sendingPill"));
    EXPECT_TRUE(shown("settingsItem"));
    // The card stands above the picture, not over it.
    const auto sceneRect = [&](const char *name) {
        QQuickItem *item = findQuickItem(page, QString::fromLatin1(name));
        return item ? item->mapRectToScene(item->boundingRect()) : QRectF();
    };
    EXPECT_FALSE(sceneRect("setupCard").intersects(sceneRect("video")))
        << "card bottom " << sceneRect("setupCard").bottom() << ", picture top " << sceneRect("video").top();
}

// "따라하기" opens the camera lesson in a sheet over the page; closing the sheet, by its button
// or by Escape, clears it, and the next showing starts the lesson from its first step again.
TEST_F(WebcamPageTest, FollowAlongOpensTheCameraLessonInASheet)
{
    devices.refresh();
    ASSERT_TRUE(waitUntil([&] { return shown("setupCard"); }, 20000));
    QQuickItem *followAlong = findQuickItem(findQuickItem(page, QStringLiteral("setupCard")),
                                            QStringLiteral("secondaryButton"));
    ASSERT_TRUE(followAlong);
    EXPECT_EQ(followAlong->property("text").toString(), QStringLiteral("따라하기"));
    const auto lesson = [&] { return findQuickItem(window->contentItem(), QStringLiteral("chromedTutorial")); };
    for (const bool byEscape : {false, true}) {
        const QPointF centre = followAlong->mapToScene(QPointF(followAlong->width() / 2, followAlong->height() / 2));
        QTest::mouseClick(window, Qt::LeftButton, {}, centre.toPoint());
        ASSERT_TRUE(waitUntil([&] { return lesson() != nullptr; }, 3000)) << "escape " << byEscape;
        EXPECT_EQ(page->property("tutorial").toString(), QStringLiteral("cameraExtension"));
        QQuickItem *title = findQuickItem(lesson(), QStringLiteral("chromeTitle"));
        ASSERT_TRUE(title);
        EXPECT_EQ(title->property("text").toString(), QStringLiteral("폰을 웹캠으로 켜기"));
        QQuickItem *flow = findQuickItem(lesson(), QStringLiteral("cameraApprovalTutorial"));
        ASSERT_TRUE(flow);
        EXPECT_EQ(flow->property("step").toInt(), 0) << "escape " << byEscape;
        flow->setProperty("step", 2);
        if (byEscape) {
            // The sheet's Escape is a shortcut of the active window.
            window->requestActivate();
            ASSERT_TRUE(QTest::qWaitForWindowActive(window));
            QTest::keyClick(window, Qt::Key_Escape);
        } else {
            QQuickItem *close = findQuickItem(lesson(), QStringLiteral("chromeCloseButton"));
            ASSERT_TRUE(close);
            QTest::mouseClick(window, Qt::LeftButton, {},
                              close->mapToScene(QPointF(close->width() / 2, close->height() / 2)).toPoint());
        }
        ASSERT_TRUE(waitUntil([&] { return lesson() == nullptr; }, 3000)) << "escape " << byEscape;
        EXPECT_EQ(page->property("tutorial").toString(), QString());
    }
}

// A setting of the session restarts it with the new options, keeping the picture meanwhile;
// the orientation of the other camera comes from the same (cached) answer.
TEST_F(WebcamPageTest, ASettingChangeRestartsTheRunningSession)
{
    devices.refresh();
    ASSERT_TRUE(waitUntil([&] { return engine->state() == ScrcpyEngine::State::streaming; }, 20000));
    const qsizetype before = sessions().size();
    UserDefaults::standard().set(QStringLiteral("webcamFacing"), QStringLiteral("back"));
    EXPECT_TRUE(page->property("controller").value<WebcamController *>()->reconfiguring());
    EXPECT_EQ(previewState(), "surface");
    ASSERT_TRUE(waitUntil([&] { return sessions().size() == before + 1 && engine->state() == ScrcpyEngine::State::streaming; }, 20000));
    EXPECT_FALSE(page->property("controller").value<WebcamController *>()->reconfiguring());
    EXPECT_EQ(newestOptions().value("camera_facing").toString(), "back");
    EXPECT_EQ(newestOptions().value("capture_orientation").toVariant().toString(), "90");
    EXPECT_EQ(phone.commandLinesContaining("media.camera").size(), 2);
    UserDefaults::standard().remove(QStringLiteral("webcamFacing"));
}

// A server that cannot stream: three reconnects 1.5 s apart with their counts, then the error.
// The camera never opened, so no lost connection is spoken of.
TEST_F(WebcamPageTest, ReconnectsThreeTimesThenShowsTheFailure)
{
    phone.configureServer({{"width", 640}, {"height", 360}, {"audio", "unavailable"}, {"video_codec_id", 0x61763120}});
    devices.refresh();
    QStringList texts;
    ASSERT_TRUE(waitUntil([&] {
        const QString text = loadingText();
        if (shown("loadingText") && (texts.isEmpty() || texts.last() != text))
            texts.append(text);
        return previewState() == "failed";
    }, 30000));
    EXPECT_TRUE(texts.contains(QStringLiteral("카메라를 다시 여는 중… (1/3)"))) << texts.join(", ").toStdString();
    EXPECT_TRUE(texts.contains(QStringLiteral("카메라를 다시 여는 중… (3/3)"))) << texts.join(", ").toStdString();
    EXPECT_EQ(sessions().size(), 4);
    EXPECT_TRUE(shown("failedState"));
}

// Leaving the page while a reconnect waits ends it: the phone's camera never opens for a
// page that is gone.
TEST_F(WebcamPageTest, LeavingThePageCancelsAPendingReconnect)
{
    phone.configureServer({{"width", 640}, {"height", 360}, {"audio", "unavailable"}, {"video_codec_id", 0x61763120}});
    devices.refresh();
    ASSERT_TRUE(waitUntil([&] { return page->property("controller").value<WebcamController *>()->reconnecting(); }, 20000));
    const qsizetype launched = sessions().size();
    engine = nullptr;
    window->setProperty("shown", false);
    QTest::qWait(2500);
    EXPECT_EQ(sessions().size(), launched);
}

} // namespace
