/*
 * Runs the start sequence of app windows against a simulated phone, without a screen, and checks
 * what the phone recorded. The fixture reads the simulator's state folder, where displays,
 * launches and sessions show up as files, so the tests see effects on the phone as well as the
 * engine's own state. They start a controller, poll until the files show the awaited step, and
 * then look at what closing or a failure leaves behind. The last test needs no phone and pins the
 * JSON form of a window request.
 */
#include "SimulatedPhone.h"
#include "adb/Printers.h"
#include "engine/ScrcpyEngine.h"
#include "windows/AppWindowController.h"
#include "windows/AppWindowRequest.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

const QString phoneFolder = QStringLiteral("/phones/R58M");

QVariantMap notesRequest()
{
    // The serial must be the simulated phone's own. Size and density come back in the session's
    // options as "1080x2340/420", and the height again as max_size 2340.
    return {{"serial", QString::fromLatin1(SimulatedPhone::serial)}, {"package", "com.example.notes"},
            {"label", "Notes"}, {"width", 1080}, {"height", 2340}, {"dpi", 420}};
}

// One app window without its screen: the engine and the start sequence it owns.
struct AppWindow
{
    AppWindow()
    {
        controller.setEngine(&engine);
        controller.setRequest(notesRequest());
    }
    // Declared before the controller, so it is destroyed after it: the controller holds a pointer
    // to this engine.
    ScrcpyEngine engine;
    AppWindowController controller;
};

class AppWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The simulated stream is half the requested size each way, 540x1170 against 1080x2340.
        phone.configureServer({{"width", 540}, {"height", 1170}, {"fps", 30}, {"frames", 10}, {"loop", true}});
        // Maps the package to the component that the launch test expects in the launch record. It
        // is written before a window starts; if it cannot be opened, the fatal assertion in SetUp
        // keeps the test body from running.
        QFile launchers(state() + phoneFolder + QStringLiteral("/launchers.json"));
        ASSERT_TRUE(launchers.open(QIODevice::WriteOnly));
        launchers.write(R"({"com.example.notes": "com.example.notes/.NotesActivity"})");
    }

    QString state() { return phone.simulator().stateDir(); }
    // A missing file reads as an empty list, so an empty result alone does not prove that a
    // display has gone away.
    QJsonArray displays()
    {
        QFile file(state() + phoneFolder + QStringLiteral("/displays.json"));
        return file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll()).array() : QJsonArray();
    }
    // Reads the file anew on each call, so a poll sees lines added since the last one. The split
    // leaves an empty piece after a final line break, which is skipped.
    QList<QJsonObject> launches()
    {
        QList<QJsonObject> found;
        QFile file(state() + phoneFolder + QStringLiteral("/launches.jsonl"));
        if (file.open(QIODevice::ReadOnly))
            for (const QByteArray &line : file.readAll().split('\n'))
                if (!line.isEmpty())
                    found << QJsonDocument::fromJson(line).object();
        return found;
    }
    QStringList sessions()
    {
        return QDir(state() + phoneFolder + QStringLiteral("/scrcpy")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    }

    SimulatedPhone phone;
};

TEST_F(AppWindowTest, LaunchesTheAppOnTheNewVirtualDisplayItsSessionMade)
{
    AppWindow window;
    window.controller.start();
    // Fatal on failure, because first() below must not be called on an empty list.
    ASSERT_TRUE(waitUntil([&] { return launches().size() == 1; }, 20000)) << window.engine.failureMessage().toStdString();
    ASSERT_EQ(displays().size(), 1);
    const QJsonObject launch = launches().first();
    EXPECT_EQ(launch.value("tool").toString(), "am");
    // Going through QVariant accepts an id stored as a number or as text; QJsonValue::toInt()
    // would turn text into 0.
    EXPECT_EQ(launch.value("display").toVariant().toInt(), displays().first().toObject().value("id").toInt());
    EXPECT_EQ(launch.value("component").toString(), "com.example.notes/.NotesActivity");

    const QJsonObject options = phone.serverOptions(sessions().first()).value("options").toObject();
    EXPECT_EQ(options.value("new_display").toString(), "1080x2340/420");
    EXPECT_EQ(options.value("max_size").toInt(), 2340);
    EXPECT_EQ(options.value("video_bit_rate").toInt(), 12000000);
    EXPECT_FALSE(options.value("audio").toBool());
    EXPECT_TRUE(waitUntil([&] { return window.engine.state() == ScrcpyEngine::State::streaming; }));

    window.controller.close();
    EXPECT_TRUE(waitUntil([&] { return displays().isEmpty(); })) << "the virtual display outlived its window";
}

TEST_F(AppWindowTest, TwoWindowsOpenedTogetherEachLaunchOnTheirOwnDisplay)
{
    AppWindow first;
    AppWindow second;
    first.controller.start();
    second.controller.start();
    ASSERT_TRUE(waitUntil([&] { return launches().size() == 2; }, 30000));
    QSet<int> launchedOn;
    for (const QJsonObject &launch : launches())
        launchedOn.insert(launch.value("display").toVariant().toInt());
    QSet<int> made;
    for (const QJsonValue &display : displays())
        made.insert(display.toObject().value("id").toInt());
    // Launches on displays 5 and 5 would give a set of size 1, so this rules out a shared display.
    // The comparison after it rules out a launch on a display that no session made.
    EXPECT_EQ(launchedOn.size(), 2);
    EXPECT_EQ(launchedOn, made);
}

TEST_F(AppWindowTest, ClosingDuringStartUpLeavesNoSessionAndNoDisplay)
{
    // Closed while the phone's displays are being listed: no session ever starts.
    {
        AppWindow early;
        early.controller.start();
        // Follows start() without a return to the event loop, so no answer from the phone has been
        // handled yet.
        early.controller.close();
        // The absence of a session cannot be polled for, so the test gives a late one a fixed time
        // to appear.
        QTest::qWait(1500);
        EXPECT_TRUE(sessions().isEmpty());
    }
    // Closed while its session starts and the new display is awaited.
    auto late = std::make_unique<AppWindow>();
    late->controller.start();
    ASSERT_TRUE(waitUntil([&] { return !displays().isEmpty(); }));
    late->controller.close();
    // Destroys controller and engine right after close(), so the clean-up on the phone cannot
    // count on the window living on.
    late.reset();
    EXPECT_TRUE(waitUntil([&] { return displays().isEmpty(); })) << "the virtual display outlived its window";
    QTest::qWait(1000);
    EXPECT_TRUE(launches().isEmpty());
}

TEST_F(AppWindowTest, NoNewDisplayInTimeIsAFailureNotAnEmptyPicture)
{
    // The display listing still answers, but with no viewports in it. The start therefore fails
    // for want of a new display, although the session has begun.
    phone.simulator().setFault(QStringLiteral("-s R58M shell dumpsys display"), 0, QStringLiteral("mViewports=[]\n"), {});
    AppWindow window;
    window.controller.start();
    ASSERT_TRUE(waitUntil([&] { return !window.controller.failureMessage().isEmpty(); }, 15000));
    EXPECT_NE(window.engine.state(), ScrcpyEngine::State::streaming);
    EXPECT_NE(window.engine.state(), ScrcpyEngine::State::starting);
    EXPECT_TRUE(waitUntil([&] { return displays().isEmpty(); })) << "the session of the failed window still runs";
    EXPECT_TRUE(launches().isEmpty());
}

TEST(AppWindowRequestTest, EncodesItsFieldsInOrderAndNeedsThemAll)
{
    AppWindowRequest request{QUuid::fromString(QStringLiteral("{6f1c1b1e-2a43-4c8e-9d1e-0b5f3a7c9e21}")),
                             QStringLiteral("R58M"), QStringLiteral("com.example.notes"), QStringLiteral("메모 \"1\""),
                             1080, 2340, 420};
    const QByteArray json = request.toJson();
    // Compares the exact text: field order, an upper-case id without braces, unescaped Korean
    // letters and escaped quotes.
    EXPECT_EQ(json, R"({"id":"6F1C1B1E-2A43-4C8E-9D1E-0B5F3A7C9E21","serial":"R58M","package":"com.example.notes",)"
                    R"("label":"메모 \"1\"","width":1080,"height":2340,"dpi":420})");
    EXPECT_EQ(AppWindowRequest::fromJson(json), request);
    // Both edits leave valid JSON, one without a field and one with a number given as text, and
    // neither may yield a request. The copy is needed because replace() changes its object.
    EXPECT_EQ(AppWindowRequest::fromJson(QByteArray(json).replace(",\"dpi\":420", "")), std::nullopt);
    EXPECT_EQ(AppWindowRequest::fromJson(QByteArray(json).replace("\"width\":1080", "\"width\":\"1080\"")), std::nullopt);
}

} // namespace
