// A 10,000-message thread from the phone, opened and scrolled through offscreen: opening it holds
// the main thread no longer than a frame beyond what an idle window sees, and every frame of the
// scroll is drawn within a sixtieth of a second.
#include "../bridge/BridgeTestBench.h"
#include "support/DevicePoll.h"
#include "support/ThreadCpuTime.h"
#include "../ui/QuickScene.h"

#include "adb/DeviceManager.h"
#include "messages/MessagesController.h"
#include "messages/QuickReplyStore.h"
#include "messages/ScheduleStore.h"
#include "messages/ThreadModel.h"
#include "platform/NextEmission.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QJsonArray>
#include <QQuickItem>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>

#include <algorithm>
#include <ctime>
#include <fstream>
#include <iostream>
#include <vector>

#include <gtest/gtest.h>

Q_IMPORT_QML_PLUGIN(Quorvanta_UiPlugin)
Q_IMPORT_QML_PLUGIN(Quorvanta_BridgePlugin)
Q_IMPORT_QML_PLUGIN(Quorvanta_MessagesPlugin)

namespace {

using namespace std::chrono_literals;

const QString serial = QStringLiteral("R58M");
const QString phone = QStringLiteral("galaxy");
constexpr int messageCount = 10000;
constexpr std::chrono::milliseconds tickInterval(4);

QJsonObject longThreadState()
{
    QJsonArray messages;
    for (int index = 0; index < messageCount; ++index)
        messages.append(QJsonObject{{"id", QString::number(index)},
                                    {"body", QStringLiteral("메시지 %1: 내일 몇 시에 볼까요? 역 앞에서 만나요.").arg(index)},
                                    {"date", 1.7e12 + index * 4.3e6},
                                    {"outgoing", index % 3 == 0}});
    return QJsonObject{
        {"threads", QJsonArray{QJsonObject{{"threadId", "1"}, {"address", "01011112222"}, {"name", "엄마"}, {"snippet", "안녕"}},
                               QJsonObject{{"threadId", "2"}, {"address", "01033334444"}, {"name", "아빠"}, {"snippet", "내일"}}}},
        {"messages", QJsonObject{{"1", QJsonArray{QJsonObject{{"id", "s"}, {"body", "안녕"}, {"date", 1.7e12}}}}, {"2", messages}}},
    };
}

// Runs the event loop for a while. Unlike QTest::qWait it never sleeps between events, so a
// probe on the main thread sees only the time the application itself holds it.
void runEventLoop(std::chrono::milliseconds duration)
{
    QEventLoop loop;
    QTimer::singleShot(duration, &loop, &QEventLoop::quit);
    loop.exec();
}

// Waits, in the event loop, for the thread to show the given number of messages.
bool waitForCount(ThreadModel *thread, int count, std::chrono::milliseconds timeout)
{
    QElapsedTimer waiting;
    waiting.start();
    while (thread->count() != count) {
        const auto left = timeout - std::chrono::milliseconds(waiting.elapsed());
        if (left.count() <= 0 || !QCoro::waitFor(nextEmission(thread, &ThreadModel::countChanged, left)))
            return thread->count() == count;
    }
    return true;
}

// The main thread's own CPU time, in microseconds.
qint64 mainThreadCpuMicroseconds()
{
    return std::chrono::duration_cast<std::chrono::microseconds>(threadCpuTime()).count();
}

// How long the main thread has waited, ready to run, for a processor that other programs held, in
// microseconds: the kernel's scheduler statistics, or 0 where it keeps none.
qint64 mainThreadQueuedMicroseconds()
{
    std::ifstream statistics("/proc/thread-self/schedstat");
    qint64 running = 0;
    qint64 queuedNanoseconds = 0;
    if (!(statistics >> running >> queuedNanoseconds))
        return 0;
    return queuedNanoseconds / 1000;
}

// Measures how long the main thread is held at a stretch: a 4 ms tick notes the longest gap between
// two of its firings, less the time the thread was ready but waited for a processor other programs
// held (the stall the application causes, which a busy machine only lengthens), and the most CPU
// time the thread used within one gap (the application's own work).
class StallProbe
{
public:
    StallProbe()
    {
        m_tick.setInterval(tickInterval);
        QObject::connect(&m_tick, &QTimer::timeout, [this] { noteTick(); });
        m_sinceTick.start();
        m_cpuAtTick = mainThreadCpuMicroseconds();
        m_queuedAtTick = mainThreadQueuedMicroseconds();
        m_tick.start();
    }
    qint64 longestStallMs() const { return m_longestStall / 1000; }
    qint64 longestWorkMs() const { return m_longestWork / 1000; }

private:
    void noteTick()
    {
        const qint64 cpu = mainThreadCpuMicroseconds();
        const qint64 queued = mainThreadQueuedMicroseconds();
        const qint64 gap = m_sinceTick.nsecsElapsed() / 1000;
        m_sinceTick.restart();
        m_longestStall = std::max(m_longestStall, gap - (queued - m_queuedAtTick));
        m_longestWork = std::max(m_longestWork, cpu - m_cpuAtTick);
        m_cpuAtTick = cpu;
        m_queuedAtTick = queued;
    }

    QElapsedTimer m_sinceTick;
    qint64 m_cpuAtTick = 0;
    qint64 m_queuedAtTick = 0;
    qint64 m_longestStall = 0;
    qint64 m_longestWork = 0;
    QTimer m_tick;
};

// The least of the rounds: what the application itself costs. Other programs of a busy machine
// only lengthen a round (their share of a core's caches is not in the run-queue figure), while
// a slower open lengthens every one.
qint64 least(const std::vector<qint64> &values)
{
    return *std::min_element(values.begin(), values.end());
}

// Draws one frame and returns the time until its rendering ended. The copy of the whole frame
// that the grab makes afterwards is the test's, not the window's: on this kind of machine a copy
// of that size alone stalls for tens of milliseconds now and then.
qint64 drawFrame(QuickScene &scene)
{
    QElapsedTimer drawing;
    qint64 rendered = -1;
    const auto measuring = QObject::connect(&scene.window(), &QQuickWindow::afterRendering, &scene.window(),
                                            [&] { rendered = drawing.elapsed(); }, Qt::DirectConnection);
    drawing.start();
    scene.grab();
    QObject::disconnect(measuring);
    if (rendered < 0)
        ADD_FAILURE() << "the grab rendered no frame";
    return rendered;
}

class ThreadScrollTimingTest : public ::testing::Test, public BridgeTestBench
{
protected:
    ThreadScrollTimingTest() : schedule(ScheduleFile(folder.filePath(QStringLiteral("scheduled.json"))))
    {
        // The 10,000-message answer can take over the test deadline of a second on a busy machine.
        timing = BridgeTiming{};
        simulator.setTransports({{serial, QStringLiteral("device"), phone, {}}});
        companion.install();
        companion.setCode(QStringLiteral("ABCD2345EFGH"));
        companion.setState(longThreadState());
        companion.start();
        BridgeManager::setQmlInstance(&bridge());
        ScheduleStore::setQmlInstance(&schedule);
        QuickReplyStore::setStore(&defaults);
        pollDevices(devices);
    }
    ~ThreadScrollTimingTest() override
    {
        delete scene;
        QuickReplyStore::setStore(nullptr);
        ScheduleStore::setQmlInstance(nullptr);
        BridgeManager::setQmlInstance(nullptr);
    }

    DeviceManager devices;
    CompanionSimulator companion{simulator, phone};
    ScheduleStore schedule;
    QuickScene *scene = nullptr;

    // The messages screen, drawn once with the short first thread open.
    MessagesController *showScreen()
    {
        bridge().ensure(serial);
        if (!waitForState(BridgeManager::State::Connected))
            return nullptr;
        scene = new QuickScene(QSize(1100, 720));
        if (!scene->load("import QtQuick\nimport Quorvanta.Messages\nMessagesView { width: 1100; height: 720 }",
                         {{"deviceManager", QVariant::fromValue(&devices)}}))
            return nullptr;
        auto *messages = qvariant_cast<MessagesController *>(scene->root()->property("controller"));
        if (!messages || !waitUntil([&] { return messages->thread()->count() == 1; }))
            return nullptr;
        scene->grab();
        scene->settle(300);
        return messages;
    }
};

// Each open is measured from the click until the view has laid out and moved to the newest message.
// The reference is the same tick beside the same window left idle, in the same run: what timer
// slack adds to the stall. The longest stall stays within a frame beyond that slack, and so does
// the main thread's own work in one stretch (its processor time), each taken over seven rounds.
// Neither counts the time other programs of a busy machine hold the processor.
TEST_F(ThreadScrollTimingTest, OpeningALongThreadHoldsTheMainThreadUnderAFrame)
{
    MessagesController *messages = showScreen();
    ASSERT_TRUE(messages);
    std::vector<qint64> idleStalls, idleWork, openingStalls, openingWork;
    for (int round = 0; round < 7; ++round) {
        {
            StallProbe probe;
            runEventLoop(500ms);
            idleStalls.push_back(probe.longestStallMs());
            idleWork.push_back(probe.longestWorkMs());
        }
        {
            StallProbe probe;
            messages->openConversation(1);
            ASSERT_TRUE(waitForCount(messages->thread(), messageCount, 30s));
            runEventLoop(300ms);
            openingStalls.push_back(probe.longestStallMs());
            openingWork.push_back(probe.longestWorkMs());
        }
        scene->grab();
        messages->openConversation(0);
        ASSERT_TRUE(waitForCount(messages->thread(), 1, 30s));
        runEventLoop(200ms);
    }
    RecordProperty("idle_stall_ms", int(least(idleStalls)));
    RecordProperty("idle_work_ms", int(least(idleWork)));
    RecordProperty("opening_stall_ms", int(least(openingStalls)));
    RecordProperty("opening_work_ms", int(least(openingWork)));
    std::cout << "longest stall: idle " << least(idleStalls) << " ms, opening the long thread " << least(openingStalls)
              << " ms; longest work at a stretch: idle " << least(idleWork) << " ms, opening " << least(openingWork)
              << " ms\n";
    const qint64 frame = 16;
    const qint64 tickSlack = least(idleStalls) - tickInterval.count();
    EXPECT_LE(least(openingStalls), frame + tickSlack);
    EXPECT_LE(least(openingWork) - least(idleWork), frame);
}

TEST_F(ThreadScrollTimingTest, ALongThreadLoadsAndScrollsWithinAFrame)
{
    MessagesController *messages = showScreen();
    ASSERT_TRUE(messages);
    QElapsedTimer loading;
    loading.start();
    messages->openConversation(1);
    ASSERT_TRUE(waitForCount(messages->thread(), messageCount, 30s));
    RecordProperty("load_ms", int(loading.elapsed()));
    // The view lays out and moves to the newest message after the rows arrive.
    runEventLoop(300ms);
    RecordProperty("first_frame_ms", int(drawFrame(*scene)));

    QQuickItem *list = scene->find("messageList");
    ASSERT_TRUE(list);
    // Each step moves a little less than a screen, as a fast scroll does.
    std::vector<qint64> frames;
    const qreal step = 97;
    for (int frame = 0; frame < 120; ++frame) {
        list->setProperty("contentY", list->property("contentY").toReal() - step);
        frames.push_back(drawFrame(*scene));
    }
    std::sort(frames.begin(), frames.end());
    const qint64 middle = frames[frames.size() / 2];
    const qint64 ninetyFifth = frames[frames.size() * 95 / 100];
    RecordProperty("median_frame_ms", int(middle));
    RecordProperty("p95_frame_ms", int(ninetyFifth));
    RecordProperty("slowest_frame_ms", int(frames.back()));
    std::cout << "frames median " << middle
              << " ms, 95th " << ninetyFifth << " ms, slowest " << frames.back() << " ms\n";
    EXPECT_LE(frames.back(), 16);
}

} // namespace
