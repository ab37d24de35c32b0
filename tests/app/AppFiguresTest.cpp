// The application's running costs against an empty Qt Quick window measured in the same run, both
// on one private X display: time to the first frame, resident memory, and processor time and
// frames drawn while nothing changes (processor time, unlike wall time, holds on a loaded machine).
// Each case prints its figures; the expectations are the goals.
#include "ChangingScreen.h"
#include "CompanionSimulator.h"
#include "MeasuredProgram.h"
#include "PhoneSimulator.h"
#include "PrivateDisplay.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>

namespace {

using namespace std::chrono_literals;

const QString phone = QStringLiteral("galaxy");

struct Idle
{
    double processorShare;  // of one core, over the wall time measured
    int frames;
};

// Processor share and frames of each program over the same stretch of wall time.
std::pair<Idle, Idle> measureIdle(MeasuredProgram &app, MeasuredProgram &reference, std::chrono::milliseconds span)
{
    const auto appTime = app.processorTime();
    const auto referenceTime = reference.processorTime();
    const int appFrames = app.framesDrawn();
    const int referenceFrames = reference.framesDrawn();
    QTest::qWait(int(span.count()));
    const double wall = double(span.count());
    return {Idle{double((app.processorTime() - appTime).count()) / wall, app.framesDrawn() - appFrames},
            Idle{double((reference.processorTime() - referenceTime).count()) / wall,
                 reference.framesDrawn() - referenceFrames}};
}

double median(QList<qint64> values)
{
    std::sort(values.begin(), values.end());
    return double(values[values.size() / 2]);
}

class AppFiguresTest : public ::testing::Test
{
protected:
    AppFiguresTest()
    {
        simulator.setProperties(phone, {{QStringLiteral("ro.serialno"), QStringLiteral("HW-GALAXY")},
                                        {QStringLiteral("ro.product.model"), QStringLiteral("SM-S918N")},
                                        {QStringLiteral("ro.product.manufacturer"), QStringLiteral("samsung")}});
        // No crash reports leave the machine, and the first-launch guide has been seen.
        const QString config = QDir(qEnvironmentVariable("XDG_CONFIG_HOME")).filePath(QStringLiteral("quorvanta"));
        QDir().mkpath(config);
        QFile defaults(config + QStringLiteral("/defaults.json"));
        if (defaults.open(QIODevice::WriteOnly | QIODevice::Truncate))
            defaults.write(R"({"crashReportDsn": "", "onboardingGuideShown": true})");
    }

    void SetUp() override { ASSERT_FALSE(display.name().isEmpty()) << "Xvfb did not start"; }

    void connectPhone()
    {
        simulator.setTransports({{QStringLiteral("R58M"), QStringLiteral("device"), phone, {}}});
        companion.install();
        companion.setCode(QStringLiteral("ABCD2345EFGH"));
        companion.start();
    }

    // A program as built, unless the environment names another (the figures of an older build).
    std::unique_ptr<MeasuredProgram> start(const char *variable, const char *built, const QStringList &arguments = {}) const
    {
        return std::make_unique<MeasuredProgram>(
            qEnvironmentVariable(variable, QString::fromUtf8(built)), arguments,
            MeasuredProgram::withFrameLines(QProcessEnvironment::systemEnvironment(), display.name()));
    }
    std::unique_ptr<MeasuredProgram> startApp(const QStringList &arguments = {}) const
    {
        return start("QUORVANTA_APP", QUORVANTA_APP, arguments);
    }
    std::unique_ptr<MeasuredProgram> startReference() const { return start("QUORVANTA_EMPTY_WINDOW", QUORVANTA_EMPTY_WINDOW); }

    bool screencapRan() const
    {
        const auto invocations = simulator.invocations();
        return std::any_of(invocations.begin(), invocations.end(),
                           [](const auto &invocation) { return invocation.argv.contains(QStringLiteral("screencap")); });
    }
    // The bridge asked the phone for its state: the companion is connected.
    bool bridgeConnected() const { return companion.receivedTypes().contains(QStringLiteral("device.status")); }

    // Both programs 8 s after the start, the app with the phone and the companion connected, the
    // devices page shown, the phone's first picture and the bridge's first answers in.
    void startSettledOnTheDevicesPage(std::unique_ptr<MeasuredProgram> &app, std::unique_ptr<MeasuredProgram> &reference)
    {
        connectPhone();
        reference = startReference();
        app = startApp();
        ASSERT_TRUE(app->waitForFirstFrame(30000)) << app->output().toStdString();
        ASSERT_TRUE(reference->waitForFirstFrame(30000)) << reference->output().toStdString();
        ASSERT_TRUE(QTest::qWaitFor([&] { return screencapRan() && bridgeConnected(); }, 30000))
            << app->output().toStdString();
        QTest::qWait(8000);
    }

    PrivateDisplay display;
    PhoneSimulator simulator;
    CompanionSimulator companion{simulator, phone};
};

TEST_F(AppFiguresTest, FirstFrameComesWithinTwiceTheEmptyWindowsTime)
{
    QList<qint64> app;
    QList<qint64> reference;
    // The first launch of each fills the file caches; it does not count.
    for (int run = 0; run < 6; ++run) {
        for (auto *times : {&reference, &app}) {
            auto program = times == &app ? startApp() : startReference();
            ASSERT_TRUE(program->waitForFirstFrame(30000)) << display.name().toStdString() << " " << program->output().toStdString();
            if (run > 0)
                times->append(program->firstFrameMilliseconds());
        }
    }
    std::cout << "first frame, median ms: app " << median(app) << ", empty window " << median(reference) << "\n";
    EXPECT_LE(median(app), 2 * median(reference));
}

// A phone with the companion connected and a still screen, the devices page shown.
TEST_F(AppFiguresTest, IdleOnTheDevicesPageCostsAtMostOnePercentOfACoreAndDrawsNothing)
{
    std::unique_ptr<MeasuredProgram> app;
    std::unique_ptr<MeasuredProgram> reference;
    ASSERT_NO_FATAL_FAILURE(startSettledOnTheDevicesPage(app, reference));

    const auto [appIdle, referenceIdle] = measureIdle(*app, *reference, 20s);
    std::cout << "devices page idle: app " << 100 * appIdle.processorShare << " % of a core, " << appIdle.frames
              << " frames; empty window " << 100 * referenceIdle.processorShare << " %, " << referenceIdle.frames
              << " frames\n";
    EXPECT_LE(appIdle.processorShare - referenceIdle.processorShare, 0.01);
    EXPECT_EQ(appIdle.frames, referenceIdle.frames);
    EXPECT_TRUE(app->isRunning());
}

TEST_F(AppFiguresTest, ResidentMemoryEightSecondsAfterTheStartIsAtMostOneAndThreeQuarterTimesTheEmptyWindows)
{
    std::unique_ptr<MeasuredProgram> app;
    std::unique_ptr<MeasuredProgram> reference;
    ASSERT_NO_FATAL_FAILURE(startSettledOnTheDevicesPage(app, reference));

    const qint64 appMemory = app->residentKilobytes();
    const qint64 referenceMemory = reference->residentKilobytes();
    std::cout << "resident memory: app " << appMemory / 1024 << " MB, empty window " << referenceMemory / 1024
              << " MB\n";
    EXPECT_LE(double(appMemory), 1.75 * double(referenceMemory));
    EXPECT_TRUE(app->isRunning());
}

// The same phone's screen changing at every capture (a 1440 x 3088 PNG every three seconds),
// against its still screen in the same run: processor time, and resident memory that stays where
// the still screen left it.
TEST_F(AppFiguresTest, AChangingPhoneScreenCostsAtMostOneAndAHalfPercentOfACoreAndNoMemory)
{
    ChangingScreen screen(simulator.stateDir(), phone);
    std::unique_ptr<MeasuredProgram> app;
    std::unique_ptr<MeasuredProgram> reference;
    ASSERT_NO_FATAL_FAILURE(startSettledOnTheDevicesPage(app, reference));
    const Idle still = measureIdle(*app, *reference, 30s).first;
    const qint64 stillMemory = app->residentKilobytes();

    ASSERT_TRUE(screen.on());
    QTest::qWait(4000);
    const auto [changing, referenceChanging] = measureIdle(*app, *reference, 60s);
    const qint64 changingMemory = app->residentKilobytes();
    std::cout << "still phone screen: app " << 100 * still.processorShare << " % of a core, " << stillMemory / 1024
              << " MB; changing screen: " << 100 * changing.processorShare << " %, " << changing.frames << " frames, "
              << changingMemory / 1024 << " MB; empty window " << 100 * referenceChanging.processorShare << " %\n";
    EXPECT_LE(changing.processorShare, 0.015);
    EXPECT_LE(changingMemory - stillMemory, 20 * 1024);
    EXPECT_TRUE(app->isRunning());
}

TEST_F(AppFiguresTest, IdleOnAnotherPageCostsAtMostHalfAPercentOfACore)
{
    connectPhone();
    auto reference = startReference();
    auto app = startApp({QStringLiteral("--messages")});
    ASSERT_TRUE(app->waitForFirstFrame(30000)) << app->output().toStdString();
    ASSERT_TRUE(reference->waitForFirstFrame(30000)) << reference->output().toStdString();
    ASSERT_TRUE(QTest::qWaitFor([&] { return bridgeConnected(); }, 30000)) << app->output().toStdString();
    QTest::qWait(5000);

    const auto [appIdle, referenceIdle] = measureIdle(*app, *reference, 20s);
    std::cout << "messages page idle: app " << 100 * appIdle.processorShare << " % of a core, " << appIdle.frames
              << " frames; empty window " << 100 * referenceIdle.processorShare << " %\n";
    EXPECT_LE(appIdle.processorShare - referenceIdle.processorShare, 0.005);
    EXPECT_TRUE(app->isRunning());
}

} // namespace
