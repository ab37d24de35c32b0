// What waiting costs: the real main window on a private X display, connected to a simulated
// phone whose first screen capture is held back, so the home page's phone screen shows its busy
// indicator and nothing else moves; then the same window once the capture came, idle. Processor
// time of the application alone (pictures are decoded in programs of their own), as a share of
// one core, and the frames it drew. Without a GPU: Mesa's software OpenGL (argument 0) and Qt
// Quick's software renderer (argument 1). Run by hand from the build folder (QUORVANTA_APP names
// another build's program to measure instead):
//   QUORVANTA_SOURCE_DIR=$PWD/../.. ../../tests/env/with-private-home bin/app_benchmarks
#include "CompanionSimulator.h"
#include "MeasuredProgram.h"
#include "PhoneSimulator.h"
#include "PrivateDisplay.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <benchmark/benchmark.h>

#include <algorithm>

namespace {

using namespace std::chrono_literals;

const QString phone = QStringLiteral("galaxy");
const QString serial = QStringLiteral("R58M");
const QString screenCapture = QStringLiteral("-s R58M exec-out screencap");
constexpr auto measured = 15s;

struct Share
{
    double cores;
    int frames;
};

Share measure(MeasuredProgram &app)
{
    const auto before = app.processorTime();
    const int framesBefore = app.framesDrawn();
    QTest::qWait(int(std::chrono::milliseconds(measured).count()));
    return {double((app.processorTime() - before).count()) / double(std::chrono::milliseconds(measured).count()),
            app.framesDrawn() - framesBefore};
}

// No crash reports leave the machine, and the first-launch guide has been seen.
void writeDefaults()
{
    const QString config = QDir(qEnvironmentVariable("XDG_CONFIG_HOME")).filePath(QStringLiteral("quorvanta"));
    QDir().mkpath(config);
    QFile defaults(config + QStringLiteral("/defaults.json"));
    if (defaults.open(QIODevice::WriteOnly | QIODevice::Truncate))
        defaults.write(R"({"crashReportDsn": "", "onboardingGuideShown": true})");
}

bool captureAsked(const PhoneSimulator &simulator)
{
    const auto invocations = simulator.invocations();
    return std::any_of(invocations.begin(), invocations.end(),
                       [](const auto &invocation) { return invocation.argv.contains(QStringLiteral("screencap")); });
}

void BM_WaitingAgainstIdle(benchmark::State &state)
{
    const bool softwareRenderer = state.range(0) == 1;
    writeDefaults();
    PrivateDisplay display;
    PhoneSimulator simulator;
    CompanionSimulator companion{simulator, phone};
    simulator.setProperties(phone, {{QStringLiteral("ro.serialno"), QStringLiteral("HW-GALAXY")},
                                    {QStringLiteral("ro.product.model"), QStringLiteral("SM-S918N")},
                                    {QStringLiteral("ro.product.manufacturer"), QStringLiteral("samsung")}});
    simulator.setTransports({{serial, QStringLiteral("device"), phone, {}}});
    simulator.hold(screenCapture);
    companion.install();
    companion.setCode(QStringLiteral("ABCD2345EFGH"));
    companion.start();

    QProcessEnvironment environment = MeasuredProgram::withFrameLines(QProcessEnvironment::systemEnvironment(), display.name());
    if (softwareRenderer)
        environment.insert(QStringLiteral("QT_QUICK_BACKEND"), QStringLiteral("software"));
    MeasuredProgram app(qEnvironmentVariable("QUORVANTA_APP", QStringLiteral(QUORVANTA_APP)), {}, environment);
    if (!app.waitForFirstFrame(30000) || !QTest::qWaitFor([&] { return captureAsked(simulator); }, 30000)) {
        state.SkipWithError(qPrintable(QStringLiteral("the app did not show the phone: ") + app.output()));
        return;
    }
    // The connection's own changes settle; only the phone screen's busy indicator moves.
    QTest::qWait(5000);
    for (auto _ : state) {
        const Share waiting = measure(app);
        simulator.release(screenCapture);
        QTest::qWait(5000);
        const Share idle = measure(app);
        state.counters["waiting_cores"] = waiting.cores;
        state.counters["idle_cores"] = idle.cores;
        state.counters["waiting_frames_per_s"] = waiting.frames / double(measured.count());
        state.counters["idle_frames_per_s"] = idle.frames / double(measured.count());
    }
}
BENCHMARK(BM_WaitingAgainstIdle)->ArgName("software_renderer")->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
