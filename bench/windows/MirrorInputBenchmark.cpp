/*
 * Measures how long a click and a key press take from the Qt event to the outgoing control
 * message, against a simulated phone. Both benchmarks share one streaming session, started by
 * whichever runs first. Events go straight to the input view, so the window is never shown.
 */
#include "SimulatedPhone.h"
#include "engine/ScrcpyEngine.h"
#include "windows/MirrorInputView.h"

#include <QDir>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QQuickWindow>
#include <QTest>
#include <benchmark/benchmark.h>

namespace {

// A mirroring session with the simulated phone and an input view over its 540 x 1200 screen.
struct Session
{
    Session()
    {
        // The phone's answers are set up before the engine starts, since the engine connects to it
        // at once.
        phone.configureServer({{"width", 540}, {"height", 1200}, {"fps", 30}, {"frames", 10}, {"loop", true},
                               {"audio", "unavailable"}});
        engine.start(QString::fromLatin1(SimulatedPhone::serial), 2400, 14000000, 60);
        ready = waitUntil([&] { return engine.state() == ScrcpyEngine::State::streaming; }, 30000);
        // Half of 540 x 1200 on each side, which keeps the phone's proportions; the click at (135,
        // 300) is therefore the middle of the view.
        window.resize(270, 600);
        view = new MirrorInputView(window.contentItem());
        view->setSize(QSizeF(270, 600));
        view->setEngine(&engine);
        view->forceActiveFocus();
    }
    ~Session() { engine.stop(); }

    // Members are destroyed in reverse order, so the window and its view go before the engine the
    // view uses, and the phone goes last.
    SimulatedPhone phone;
    ScrcpyEngine engine;
    QQuickWindow window;
    MirrorInputView *view = nullptr;
    bool ready = false;
};

Session *session(benchmark::State &state)
{
    // Built once per process. A start that failed is not tried again: later benchmarks find ready
    // false and skip too.
    static Session shared;
    if (!shared.ready)
        state.SkipWithError("the simulated phone did not stream");
    return shared.ready ? &shared : nullptr;
}

// The main thread's whole work from the input event to the control bytes handed to the socket:
// the event, the message and the queued send that writes it.
void send(QObject *view, QEvent &event)
{
    QCoreApplication::sendEvent(view, &event);
    QCoreApplication::sendPostedEvents();
}

void ClickToControlBytes(benchmark::State &state)
{
    Session *s = session(state);
    if (!s)
        return;
    const QPointF point(135, 300);
    for (auto _ : state) {
        // The last button argument is the state after the event: left is held after the press, and
        // nothing after the release.
        QMouseEvent press(QEvent::MouseButtonPress, point, point, s->window.mapToGlobal(point), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        send(s->view, press);
        QMouseEvent release(QEvent::MouseButtonRelease, point, point, s->window.mapToGlobal(point), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        send(s->view, release);
    }
    // A press and a release count as two items, so the rate is per event.
    state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(ClickToControlBytes)->Unit(benchmark::kMicrosecond);

void KeyToControlBytes(benchmark::State &state)
{
    Session *s = session(state);
    if (!s)
        return;
    for (auto _ : state) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, 38, 0, 0);
        send(s->view, press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, 38, 0, 0);
        send(s->view, release);
    }
    state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(KeyToControlBytes)->Unit(benchmark::kMicrosecond);

} // namespace
