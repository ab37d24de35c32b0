/*
 * Runs the schedule queue end to end: a ScheduleStoreQueue reads and writes its file, a
 * CompanionBridge carries due messages, and a simulated companion records the frames that reach
 * it. Tests add messages, wait for the store to change, then count frames and compare the file
 * with memory. launch() must come before connect() or store(), because it creates the bridge and
 * the queue they use.
 */
#include "CompanionSimulator.h"
#include "MemoryTokenStore.h"
#include "PhoneSimulator.h"

#include "adb/ADBManager.h"
#include "app/CompanionBridge.h"
#include "app/ScheduleStoreQueue.h"
#include "messages/ScheduleFormat.h"
#include "platform/UserDefaults.h"

#include <QFile>
#include <QJsonArray>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

const QString serial = QStringLiteral("R58M");
const QString phone = QStringLiteral("galaxy");

// The store as the application wires it, sending through the real bridge to the simulated
// companion app, which counts what it receives.
class ScheduledSendingTest : public ::testing::Test
{
protected:
    ScheduledSendingTest()
    {
        simulator.setTransports({{serial, QStringLiteral("device"), phone, {}}});
        companion.install();
        // This has to match the token that launch() gives the manager, since the two sides must
        // share it.
        companion.setCode(QStringLiteral("ABCD2345EFGH"));
    }

    // Starts the companion with the given state, then builds a new bridge and queue. The queue
    // loads its file and gets its bridge before start(), so it begins with its stored messages and
    // a way to send them. No connection is asked for here; that is left to connect().
    void launch(const QJsonObject &phoneState = {})
    {
        companion.setState(phoneState);
        companion.start();
        auto manager = std::make_unique<BridgeManager>(
            BridgeManager::Services{ADBManager::shared(), std::make_unique<MemoryTokenStore>(), defaults},
            BridgeTiming{1000ms, 200ms, 100ms});
        manager->setToken(QStringLiteral("ABCD2345EFGH"));
        bridge = std::make_unique<CompanionBridge>(std::move(manager));
        queue = std::make_unique<ScheduleStoreQueue>(ScheduleFile(path()));
        queue->load();
        queue->setBridge(bridge.get());
        queue->start();
    }

    // Asks for the connection and waits up to 15 seconds. A failed assertion in a helper returns
    // from the helper, not from the calling test.
    void connect()
    {
        bridge->ensure(serial);
        ASSERT_TRUE(QTest::qWaitFor([&] { return bridge->isConnected(); }, 15000))
            << bridge->manager().failureMessage().toStdString();
    }

    QString path() const { return folder.filePath(QStringLiteral("scheduledMessages.json")); }
    // Valid from launch() until the queue is reset.
    ScheduleStore &store() { return queue->store(); }

    QList<QJsonObject> smsFrames() const
    {
        QList<QJsonObject> frames;
        for (const QJsonObject &frame : companion.receivedFrames())
            if (frame.value("type").toString() == QLatin1String("sms.send"))
                frames.append(frame);
        return frames;
    }

    // Reads the queue back from disk, past the store's memory. A file that cannot be opened or
    // decoded also gives an empty list.
    QList<ScheduledMessage> stored() const
    {
        QFile file(path());
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return ScheduleFormat::decode(file.readAll()).value_or(QList<ScheduledMessage>{});
    }

    QTemporaryDir folder;
    UserDefaults defaults{folder.filePath(QStringLiteral("defaults.json"))};
    PhoneSimulator simulator;
    CompanionSimulator companion{simulator, phone};
    // The queue keeps a plain pointer to the bridge, so it is declared after it and destroyed
    // before it.
    std::unique_ptr<CompanionBridge> bridge;
    std::unique_ptr<ScheduleStoreQueue> queue;
};

// Overdue at launch, sent once the phone connects; one due a moment later goes out on its own
// time through the wall-clock wake-up.
TEST_F(ScheduledSendingTest, SendsEachDueMessageOnceThroughTheCompanion)
{
    launch();
    store().add(ScheduledMessage::make(QStringLiteral("010-1111-2222"), QStringLiteral("엄마"), QStringLiteral("늦었어"),
                                       QDateTime::currentDateTimeUtc().addSecs(-3600)));
    // The message is an hour overdue, but without a connection it has to stay in the queue.
    QTest::qWait(100);
    EXPECT_TRUE(smsFrames().isEmpty());

    connect();
    ASSERT_TRUE(QTest::qWaitFor([&] { return store().pending().isEmpty(); }, 5000));
    ASSERT_EQ(smsFrames().size(), 1);
    // The payload holds the address and the body; the name stays on this side.
    EXPECT_EQ(smsFrames().first().value("payload").toObject(),
              (QJsonObject{{"address", "010-1111-2222"}, {"body", "늦었어"}}));

    const QDateTime due = QDateTime::currentDateTimeUtc().addMSecs(1500);
    store().add(ScheduledMessage::make(QStringLiteral("010-3333"), std::nullopt, QStringLiteral("곧"), due));
    // At about 200 of the 1500 ms the count must still be 1. Once the queue is empty, the clock
    // must have reached the due time, which rules out an early send.
    QTest::qWait(200);
    EXPECT_EQ(smsFrames().size(), 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return store().pending().isEmpty(); }, 5000));
    EXPECT_GE(QDateTime::currentDateTimeUtc(), due);
    ASSERT_EQ(smsFrames().size(), 2);
    EXPECT_EQ(smsFrames().last().value("payload").toObject(), (QJsonObject{{"address", "010-3333"}, {"body", "곧"}}));
    EXPECT_TRUE(stored().isEmpty());
    // Leaves time for a duplicate to show up; the count has to stay at 2.
    QTest::qWait(300);
    EXPECT_EQ(smsFrames().size(), 2);
}

// A refusal and a missing answer both leave the message failed with its reason, and a
// reconnect does not send it again.
TEST_F(ScheduledSendingTest, ARefusedOrUnansweredSendIsNotRepeated)
{
    const struct
    {
        const char *what;
        QJsonObject phoneState;
    } cases[] = {
        {"refused", {{"sms_send_ok", false}}},
        {"no answer", {{"faults", QJsonObject{{"silent", QJsonArray{"sms.send"}}}}}},
    };
    for (const auto &entry : cases) {
        SCOPED_TRACE(entry.what);
        // The first case leaves its failed message in the file. Without this removal the second
        // queue would load it, and the wait below could be met by the old failure instead of the
        // new one.
        QFile::remove(path());
        launch(entry.phoneState);
        connect();
        // Drops what the companion has logged so far, so the count of 1 below belongs to this
        // message.
        companion.clearLogs();
        store().add(ScheduledMessage::make(QStringLiteral("010"), std::nullopt, QStringLiteral("x"),
                                           QDateTime::currentDateTimeUtc()));
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return store().pending().first().status == ScheduledMessage::Status::failed; }, 5000));
        EXPECT_EQ(store().pending().first().failure, ScheduledMessage::Failure::notConfirmed);
        // The failure has to be on disk too, so that a later load finds the message failed and not
        // pending.
        EXPECT_EQ(stored(), store().pending());

        companion.closeSockets(1001);
        // The bridge must first notice the loss; otherwise connect() could see the old connection
        // and return at once.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !bridge->isConnected(); }, 5000));
        connect();
        QTest::qWait(300);
        EXPECT_EQ(smsFrames().size(), 1);
        // The queue goes before the bridge it points to, and the companion stops so that the next
        // launch() can start it with another state.
        queue.reset();
        bridge.reset();
        companion.stop();
    }
}

} // namespace
