/*
 * Plays a simulated phone's stream in a real QML window for a set time and reports frame counts
 * and memory growth. The window's QML creates the engine, and the benchmark fetches it back from
 * there. Frames are counted at the video sink, while memory is read from the process itself at 10
 * seconds and at the end.
 */
#include "SimulatedPhone.h"
#include "engine/ScrcpyEngine.h"

#include <QElapsedTimer>
#include <QFile>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTest>
#include <QVideoFrame>
#include <QVideoSink>
#include <QtQml/qqmlextensionplugin.h>
#include <benchmark/benchmark.h>

// Statically linked QML plugins must be imported by name, or the import lines in the window's
// source below would not find their modules.
Q_IMPORT_QML_PLUGIN(Quorvanta_UiPlugin)
Q_IMPORT_QML_PLUGIN(Quorvanta_EnginePlugin)
Q_IMPORT_QML_PLUGIN(Quorvanta_WindowsPlugin)

namespace {

const char *surfaceWindow = R"(
import QtQuick
import QtQuick.Window
import Quorvanta.Engine
import Quorvanta.Windows
Window {
    width: 720
    height: 420
    visible: true
    property alias engine: engine
    ScrcpyEngine { id: engine }
    MirrorSurfaceView { objectName: "surface"; anchors.fill: parent; engine: engine; cornerRadius: 26 }
}
)";

// Reads the VmRSS line, which is in kB: "VmRSS: 204800 kB" gives 200. Returns 0 where the file or
// the line is absent.
double residentMegabytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    return 0;
}

// The simulated phone's 1280x720 60 fps stream shown in a window for a while (QUORVANTA_SOAK_SECONDS,
// 60 by default): frames received and presented, and the memory after 10 s and at the end.
void MirrorStream1280x720(benchmark::State &state)
{
    // A value that is not a number reads as 0, and the run then lasts just the first 10 seconds.
    const int seconds = qEnvironmentVariableIsSet("QUORVANTA_SOAK_SECONDS") ? qEnvironmentVariableIntValue("QUORVANTA_SOAK_SECONDS") : 60;
    // Declared before the QML engine so that it outlives the ScrcpyEngine created there.
    SimulatedPhone phone;
    phone.configureServer({{"width", 1280}, {"height", 720}, {"fps", 60}, {"frames", 120}, {"loop", true},
                           {"audio", "unavailable"}});
    QQmlApplicationEngine qml;
    qml.addImportPath(QStringLiteral("qrc:/"));
    qml.loadData(surfaceWindow);
    auto *window = qobject_cast<QQuickWindow *>(qml.rootObjects().value(0));
    if (!window || !QTest::qWaitForWindowExposed(window)) {
        state.SkipWithError("no window");
        return;
    }
    auto *engine = window->property("engine").value<ScrcpyEngine *>();
    for (auto _ : state) {
        qint64 presented = 0;
        QVideoSink *sink = engine->displayLayer()->videoSink();
        // Connected before the start, so the first picture is counted too; invalid frames are not.
        QObject::connect(sink, &QVideoSink::videoFrameChanged, [&](const QVideoFrame &frame) {
            if (frame.isValid())
                ++presented;
        });
        engine->start(QString::fromLatin1(SimulatedPhone::serial), 2400, 14000000, 60);
        if (!waitUntil([&] { return engine->state() == ScrcpyEngine::State::streaming; }, 60000)) {
            state.SkipWithError(engine->failureMessage().toStdString().c_str());
            return;
        }
        QElapsedTimer clock;
        clock.start();
        QTest::qWait(10000);
        const double rssAt10s = residentMegabytes();
        // Waits for the rest of the time only: with 60 seconds about 50 remain, and below 10
        // nothing is added.
        QTest::qWait(std::max(0, seconds * 1000 - int(clock.elapsed())));
        const double rssAtEnd = residentMegabytes();
        const qint64 received = engine->frameCount();
        engine->stop();
        QTest::qWait(500);  // the last pictures still in the decoder reach the sink
        // Includes the stop and the half second of draining, so it is a little above the requested
        // time.
        state.counters["seconds"] = double(clock.elapsed()) / 1000.0;
        state.counters["frames_received"] = double(received);
        state.counters["frames_presented"] = double(presented);
        state.counters["rss_MB_10s"] = rssAt10s;
        state.counters["rss_MB_end"] = rssAtEnd;
        // Growth from 200 MB to 210 MB gives 5. It stays 0 when the first reading failed, which
        // avoids dividing by zero.
        state.counters["rss_growth_pct"] = rssAt10s > 0 ? (rssAtEnd - rssAt10s) * 100.0 / rssAt10s : 0;
    }
}
BENCHMARK(MirrorStream1280x720)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
