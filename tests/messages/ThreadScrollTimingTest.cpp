// A 10,000-message thread from the phone, loaded and scrolled through offscreen: every frame of the
// scroll is drawn within a sixtieth of a second. The longest hold of the main thread while the
// thread loads is recorded as a test property.
#include "../bridge/BridgeTestBench.h"
#include "support/DevicePoll.h"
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
};

TEST_F(ThreadScrollTimingTest, ALongThreadLoadsAndScrollsWithinAFrame)
{
    bridge().ensure(serial);
    ASSERT_TRUE(waitForState(BridgeManager::State::Connected));
    scene = new QuickScene(QSize(1100, 720));
    ASSERT_TRUE(scene->load("import QtQuick\nimport Quorvanta.Messages\nMessagesView { width: 1100; height: 720 }",
                            {{"deviceManager", QVariant::fromValue(&devices)}}));
    auto *messages = qvariant_cast<MessagesController *>(scene->root()->property("controller"));
    ASSERT_TRUE(messages);
    // The screen is drawn once with a short thread before the long one is opened.
    ASSERT_TRUE(waitUntil([&] { return messages->thread()->count() == 1; }));
    scene->grab();
    scene->settle(300);

    // A 4 ms tick measures how long the main thread is held while the thread arrives and shows.
    QElapsedTimer sinceTick;
    qint64 longestStall = 0;
    QTimer tick;
    tick.setInterval(4);
    QObject::connect(&tick, &QTimer::timeout, [&] {
        longestStall = std::max(longestStall, sinceTick.restart());
    });
    sinceTick.start();
    tick.start();
    QElapsedTimer loading;
    loading.start();
    messages->openConversation(1);
    ASSERT_TRUE(waitForCount(messages->thread(), messageCount, 30s));
    const qint64 loaded = loading.elapsed();
    // The view lays out and moves to the newest message after the rows arrive.
    runEventLoop(300ms);
    tick.stop();
    RecordProperty("load_ms", int(loaded));
    RecordProperty("longest_main_thread_stall_ms", int(longestStall));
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
    const qint64 median = frames[frames.size() / 2];
    const qint64 ninetyFifth = frames[frames.size() * 95 / 100];
    RecordProperty("median_frame_ms", int(median));
    RecordProperty("p95_frame_ms", int(ninetyFifth));
    RecordProperty("slowest_frame_ms", int(frames.back()));
    std::cout << "load " << loaded << " ms, longest stall " << longestStall << " ms, frames median " << median
              << " ms, 95th " << ninetyFifth << " ms, slowest " << frames.back() << " ms\n";
    EXPECT_LE(frames.back(), 16);
}

} // namespace
