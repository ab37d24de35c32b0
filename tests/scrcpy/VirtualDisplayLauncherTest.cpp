/*
 * Checks how scrcpy's virtual displays are found in the phone's display dump, how an app's
 * launcher activity is read, and how the app is started on a chosen display. The parsers get fixed
 * texts; the coroutines are run to their end against a simulated phone, with canned answers or a
 * real session of its mirroring server. The last test shows the order a caller needs: note the
 * displays, start the session, wait for a display that was not there, launch on it.
 */
#include "SimulatedPhone.h"

#include "scrcpy/ScrcpyServer.h"
#include "scrcpy/VirtualDisplayLauncher.h"

#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

using namespace VirtualDisplayLauncher;

namespace {

// Display 0 is internal and 5 is virtual but belongs to the screen recorder, so only 3, 9 and 12
// count. The isActive and valid fields are missing from some entries and must not matter.
const char *const dumpsys =
    "Display Devices: size=2\n"
    "  mViewports=[DisplayViewport{type=INTERNAL, valid=true, isActive=true, displayId=0, uniqueId='local:1'}, "
    "DisplayViewport{type=VIRTUAL, valid=true, isActive=true, displayId=3, uniqueId='virtual:scrcpy,1'}, "
    "DisplayViewport{type=VIRTUAL, valid=true, displayId=5, uniqueId='virtual:com.android.systemui:ScreenRecorder'}, "
    "DisplayViewport{type=VIRTUAL, displayId=9, uniqueId='virtual:scrcpy,2'}, "
    "DisplayViewport{type=VIRTUAL, displayId=12, uniqueId='virtual:scrcpy,3'}]\n";

} // namespace

TEST(VirtualDisplayLauncher, FindsTheScrcpyVirtualDisplays)
{
    EXPECT_EQ(parseVirtualDisplays(QString::fromLatin1(dumpsys)), QSet<int>({3, 9, 12}));
    // The entries touch without a separator, and the internal display must not inherit the
    // "scrcpy" of its neighbour.
    EXPECT_EQ(parseVirtualDisplays("DisplayViewport{type=VIRTUAL, displayId=7, scrcpy}DisplayViewport{type=INTERNAL, displayId=0}"),
              QSet<int>{7});
    // An entry without digits after displayId= is left out rather than read as 0.
    EXPECT_TRUE(parseVirtualDisplays("DisplayViewport{type=VIRTUAL, displayId=, scrcpy}").isEmpty());
    // Only the first displayId of an entry counts.
    EXPECT_EQ(parseVirtualDisplays("DisplayViewport{type=VIRTUAL, displayId=12, scrcpy displayId=4}"), QSet<int>{12});
}

TEST(VirtualDisplayLauncher, ReadsTheLauncherActivity)
{
    // The component is found on the second line, and the spaces and tabs around it are stripped.
    EXPECT_EQ(parseLauncherActivity("priority=0 preferredOrder=0 match=0x108000\n \tcom.example/.MainActivity \t\n"),
              "com.example/.MainActivity");
    EXPECT_FALSE(parseLauncherActivity("priority=0 preferredOrder=0 match=0x108000 specificIndex=-1\n").has_value());
    EXPECT_FALSE(parseLauncherActivity("No activity found\n").has_value());
    // Phone output is never taken as shell words.
    EXPECT_FALSE(parseLauncherActivity("com.example/.Main;reboot\n").has_value());
    EXPECT_FALSE(parseLauncherActivity("com.example/$(reboot)\n").has_value());
}

TEST(VirtualDisplayLauncher, WaitsForADisplayThatWasNotThereBefore)
{
    SimulatedPhone phone;
    phone.simulator().setFault(QStringLiteral("-s R58M shell dumpsys display"), 0, QString::fromLatin1(dumpsys), {});
    const QString serial = QString::fromLatin1(SimulatedPhone::serial);
    EXPECT_EQ(QCoro::waitFor(virtualDisplayIDs(serial)), QSet<int>({3, 9, 12}));
    // With 3 known, both 9 and 12 are new; 12, the highest, is the one expected.
    EXPECT_EQ(QCoro::waitFor(waitForNewDisplay(serial, {3}, 5.0)), 12);

    QElapsedTimer timer;
    timer.start();
    // All displays are known, so the call uses up its whole second before it gives no value. The
    // upper bound leaves room for a slow adb run.
    EXPECT_FALSE(QCoro::waitFor(waitForNewDisplay(serial, {3, 9, 12}, 1.0)).has_value());
    EXPECT_GE(timer.elapsed(), 1000);
    EXPECT_LT(timer.elapsed(), 3000);
    // With no time to wait there is no result, even though each listed display would be new.
    EXPECT_FALSE(QCoro::waitFor(waitForNewDisplay(serial, {}, 0)).has_value());

    // The same text comes with a failing exit code, so it must not be parsed.
    phone.simulator().setFault(QStringLiteral("-s R58M shell dumpsys display"), 1, QString::fromLatin1(dumpsys), {});
    EXPECT_TRUE(QCoro::waitFor(virtualDisplayIDs(serial)).isEmpty());
}

TEST(VirtualDisplayLauncher, LaunchesOnTheDisplayOrFallsBackToMonkey)
{
    SimulatedPhone phone;
    const QString serial = QString::fromLatin1(SimulatedPhone::serial);
    // The canned answer is tied to this command line, so the text has to change together with the
    // command that launchApp sends.
    const QString resolve = QStringLiteral("-s R58M shell cmd package resolve-activity --brief -c android.intent.category.LAUNCHER com.example");
    phone.simulator().setFault(resolve, 0, QStringLiteral("priority=0 match=0x108000\ncom.example/.MainActivity\n"), {});
    QCoro::waitFor(launchApp(serial, QStringLiteral("com.example"), 12));
    // The resolve command was recorded first; the start command is the last one.
    EXPECT_EQ(phone.commandLines().last(),
              "-s R58M shell am start --display 12 -a android.intent.action.MAIN -c android.intent.category.LAUNCHER "
              "-n com.example/.MainActivity");

    // The parser refuses this component, so launchApp falls back to monkey, which is given the
    // package but no display.
    phone.simulator().setFault(resolve, 0, QStringLiteral("com.example/.Main;reboot\n"), {});
    QCoro::waitFor(launchApp(serial, QStringLiteral("com.example"), 12));
    EXPECT_EQ(phone.commandLines().last(), "-s R58M shell monkey -p com.example -c android.intent.category.LAUNCHER 1");

    // The earlier commands must go first, or the list could not be empty. A package name with
    // shell characters stops launchApp before any adb command, even the resolve step.
    phone.simulator().clearInvocations();
    QCoro::waitFor(launchApp(serial, QStringLiteral("com.example; reboot"), 12));
    EXPECT_TRUE(phone.commandLines().isEmpty());
}

TEST(VirtualDisplayLauncher, StartsTheAppOnTheDisplayOfANewSession)
{
    SimulatedPhone phone;
    phone.configureServer({{"width", 320}, {"height", 240}, {"frames", 5}});
    const QString phoneFolder = phone.simulator().stateDir() + QStringLiteral("/phones/R58M");
    QFile launchers(phoneFolder + QStringLiteral("/launchers.json"));
    ASSERT_TRUE(launchers.open(QIODevice::WriteOnly));
    launchers.write(R"({"com.example.notes": "com.example.notes/.NotesActivity"})");
    // Closing the file writes out its buffer, so the launcher entry is on disk before launchApp
    // asks for it.
    launchers.close();
    const QString serial = QString::fromLatin1(SimulatedPhone::serial);

    // This has to come before the session starts: a display already in the set would never count
    // as new.
    const QSet<int> before = QCoro::waitFor(virtualDisplayIDs(serial));
    ScrcpyServer::Options options;
    options.serial = serial;
    options.newDisplay = QStringLiteral("720x1280/320");
    auto session = std::move(*ScrcpyServer::create(options));
    session->start();
    const auto display = QCoro::waitFor(waitForNewDisplay(serial, before, 8.0));
    ASSERT_TRUE(display.has_value());
    EXPECT_FALSE(before.contains(*display));
    QCoro::waitFor(launchApp(serial, QStringLiteral("com.example.notes"), *display));

    QFile launches(phoneFolder + QStringLiteral("/launches.jsonl"));
    ASSERT_TRUE(launches.open(QIODevice::ReadOnly));
    // The file holds one JSON object per line, and the first line is the only launch of this test.
    // The tool "am" shows that the activity was resolved and monkey was not needed.
    const QJsonObject launch = QJsonDocument::fromJson(launches.readLine()).object();
    EXPECT_EQ(launch["tool"].toString(), "am");
    EXPECT_EQ(launch["display"].toString(), QString::number(*display));
    EXPECT_EQ(launch["component"].toString(), "com.example.notes/.NotesActivity");

    QCoro::waitFor(session->stop());
    // The display may outlast stop() for a moment, so the dump is asked again for up to five
    // seconds.
    EXPECT_TRUE(waitUntil([&] { return QCoro::waitFor(virtualDisplayIDs(serial)).isEmpty(); }, 5000));
}
