#include "ScheduleFakes.h"

#include "messages/ScheduleFormat.h"
#include "messages/ScheduleStore.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <qcoro/qcorotask.h>

#include <gtest/gtest.h>


namespace {

using Status = ScheduledMessage::Status;
using Failure = ScheduledMessage::Failure;

const QDateTime noon = QDateTime::fromSecsSinceEpoch(1'800'000'000, Qt::UTC);

class ScheduleStoreTest : public ::testing::Test
{
protected:
    QString path() const { return folder.filePath(QStringLiteral("data/scheduledMessages.json")); }

    std::unique_ptr<ScheduleStore> makeStore()
    {
        auto store = std::make_unique<ScheduleStore>(ScheduleFile(path()), clock);
        store->load();
        return store;
    }

    // The store, its runner started over the scripted link.
    ScheduleStore &running()
    {
        if (!store)
            store = makeStore();
        store->setSender(&sender);
        store->start();
        return *store;
    }

    static ScheduledMessage message(const QString &address, const QDateTime &fireDate,
                                    const QString &body = QStringLiteral("안녕"))
    {
        return ScheduledMessage::make(address, std::nullopt, body, fireDate);
    }

    QList<ScheduledMessage> stored() const
    {
        QFile file(path());
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return ScheduleFormat::decode(file.readAll()).value_or(QList<ScheduledMessage>{});
    }

    QByteArray storedBytes() const
    {
        QFile file(path());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    void writeStored(const QByteArray &bytes)
    {
        QDir().mkpath(QFileInfo(path()).absolutePath());
        QFile file(path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QStringList addresses() const
    {
        QStringList list;
        for (const ScheduledMessage &entry : store->pending())
            list.append(entry.address);
        return list;
    }

    // Lets queued passes and finished sends run.
    static void settle() { QTest::qWait(20); }

    QTemporaryDir folder;
    ManualScheduleClock clock{noon};
    ScriptedSender sender;
    std::unique_ptr<ScheduleStore> store;
};

TEST_F(ScheduleStoreTest, StartsEmptyWithoutAFileAndKeepsTheQueueAcrossLaunches)
{
    store = makeStore();
    EXPECT_TRUE(store->pending().isEmpty());
    EXPECT_TRUE(store->loadProblem().isEmpty());
    EXPECT_FALSE(QFile::exists(path()));

    store->add(ScheduledMessage::make(QStringLiteral("010"), QStringLiteral("엄마"), QStringLiteral("a"), noon.addDays(1)));
    store->add(message(QStringLiteral("011"), noon.addDays(2)));
    const QList<ScheduledMessage> queued = store->pending();
    store.reset();

    store = makeStore();
    EXPECT_EQ(store->pending(), queued);
    EXPECT_EQ(stored(), queued);
}

// Equal fire dates keep the order they were added in; an earlier date added later goes first.
TEST_F(ScheduleStoreTest, QueuesAndSendsByFireDateThenByArrival)
{
    clock.setNow(noon.addSecs(-60));
    store = makeStore();
    store->add(message(QStringLiteral("A"), noon));
    store->add(message(QStringLiteral("B"), noon.addSecs(-30)));
    store->add(message(QStringLiteral("C"), noon));
    store->add(message(QStringLiteral("D"), noon.addSecs(-30)));
    EXPECT_EQ(addresses(), (QStringList{"B", "D", "A", "C"}));
    EXPECT_EQ(stored(), store->pending());

    running();
    settle();
    EXPECT_TRUE(sender.sent.isEmpty());
    clock.setNow(noon);
    settle();
    EXPECT_EQ(sender.sent, (QStringList{"B|안녕", "D|안녕", "A|안녕", "C|안녕"}));
    EXPECT_TRUE(store->pending().isEmpty());
    EXPECT_TRUE(stored().isEmpty());
}

TEST_F(ScheduleStoreTest, WakesAtTheNextFireDateOnly)
{
    running().add(message(QStringLiteral("later"), noon.addSecs(3600)));
    store->add(message(QStringLiteral("sooner"), noon.addSecs(60)));
    settle();
    EXPECT_EQ(clock.awaited(), QList<QDateTime>{noon.addSecs(60)});

    clock.setNow(noon.addSecs(59));
    settle();
    EXPECT_TRUE(sender.sent.isEmpty());
    clock.setNow(noon.addSecs(61));
    settle();
    EXPECT_EQ(sender.sent, QStringList{"sooner|안녕"});
    EXPECT_EQ(clock.awaited(), QList<QDateTime>{noon.addSecs(3600)});
}

TEST_F(ScheduleStoreTest, DueMessagesWaitForTheLinkAndGoOutWhenItConnects)
{
    sender.connected = false;
    running().add(message(QStringLiteral("A"), noon.addSecs(-600)));
    settle();
    EXPECT_TRUE(sender.sent.isEmpty());
    EXPECT_EQ(store->pending().size(), 1);

    sender.setConnected(true);
    settle();
    EXPECT_EQ(sender.sent, QStringList{"A|안녕"});
    EXPECT_TRUE(store->pending().isEmpty());
}

// A message overdue at launch goes out with the first pass, however late.
TEST_F(ScheduleStoreTest, SendsWhatFellDueWhileTheApplicationWasClosed)
{
    store = makeStore();
    store->add(message(QStringLiteral("A"), noon.addSecs(60)));
    store.reset();
    clock.setNow(noon.addDays(3));
    running();
    settle();
    EXPECT_EQ(sender.sent, QStringList{"A|안녕"});
    EXPECT_TRUE(stored().isEmpty());
}

// A failure does not stop the pass; the failed message is kept, marked, and not sent again on
// its own: the phone may have sent it without saying so.
TEST_F(ScheduleStoreTest, AnUnconfirmedSendIsKeptAsFailedAndNotRepeated)
{
    store = makeStore();
    for (const char *address : {"A", "B", "C"})
        store->add(message(QString::fromLatin1(address), noon.addSecs(-1)));
    sender.results = {true, false, true};
    running();
    settle();
    EXPECT_EQ(sender.sent, (QStringList{"A|안녕", "B|안녕", "C|안녕"}));
    ASSERT_EQ(addresses(), QStringList{"B"});
    EXPECT_EQ(store->pending().first().status, Status::failed);
    EXPECT_EQ(store->pending().first().failure, Failure::notConfirmed);
    EXPECT_FALSE(store->pending().first().failureText().isEmpty());
    EXPECT_EQ(stored(), store->pending());

    sender.setConnected(false);
    sender.setConnected(true);
    store->add(message(QStringLiteral("D"), noon.addSecs(-1)));
    settle();
    EXPECT_EQ(sender.sent.size(), 4);
    EXPECT_EQ(sender.sent.last(), "D|안녕");

    // Sent again only when the user asks.
    store->retry(store->pending().first().id);
    settle();
    EXPECT_EQ(sender.sent.size(), 5);
    EXPECT_EQ(sender.sent.last(), "B|안녕");
    EXPECT_TRUE(store->pending().isEmpty());
}

// On disk the message is marked before the phone is asked and gone as soon as the phone
// confirmed, so a crash at any point cannot make it go out twice.
TEST_F(ScheduleStoreTest, MarksEachSendOnDiskBeforeAndAfterIt)
{
    store = makeStore();
    store->add(message(QStringLiteral("A"), noon.addSecs(-2)));
    store->add(message(QStringLiteral("B"), noon.addSecs(-1)));
    sender.hold = true;
    running();
    ASSERT_TRUE(QTest::qWaitFor([&] { return sender.inFlight == 1; }, 2000));
    QList<ScheduledMessage> onDisk = stored();
    ASSERT_EQ(onDisk.size(), 2);
    EXPECT_EQ(onDisk[0].status, Status::sending);
    EXPECT_EQ(onDisk[1].status, Status::pending);

    sender.release();
    ASSERT_TRUE(QTest::qWaitFor([&] { return sender.sent.size() == 2 && sender.inFlight == 1; }, 2000));
    onDisk = stored();
    ASSERT_EQ(onDisk.size(), 1);
    EXPECT_EQ(onDisk[0].address, "B");
    EXPECT_EQ(onDisk[0].status, Status::sending);
}

// What was being sent when the application ended comes back failed, and is not sent again.
TEST_F(ScheduleStoreTest, ASendCutShortByTheEndOfTheApplicationIsNotRepeated)
{
    store = makeStore();
    store->add(message(QStringLiteral("A"), noon.addSecs(-1)));
    store->add(message(QStringLiteral("B"), noon.addSecs(-1)));
    sender.hold = true;
    running();
    ASSERT_TRUE(QTest::qWaitFor([&] { return sender.inFlight == 1; }, 2000));
    store.reset();  // the application ends mid-send
    sender.hold = false;
    sender.sent.clear();

    ScriptedSender next;
    store = makeStore();
    store->setSender(&next);
    store->start();
    settle();
    EXPECT_EQ(next.sent, QStringList{"B|안녕"});
    ASSERT_EQ(addresses(), QStringList{"A"});
    EXPECT_EQ(store->pending().first().status, Status::failed);
    EXPECT_EQ(store->pending().first().failure, Failure::interrupted);
    EXPECT_EQ(stored(), store->pending());
}

// A message cancelled, or a link dropped, while an earlier one is being sent is not sent.
TEST_F(ScheduleStoreTest, ACancelOrADisconnectDuringAPassWins)
{
    store = makeStore();
    for (const char *address : {"A", "B", "C"})
        store->add(message(QString::fromLatin1(address), noon.addSecs(-1)));
    sender.hold = true;
    running();
    ASSERT_TRUE(QTest::qWaitFor([&] { return sender.inFlight == 1; }, 2000));
    store->remove(store->pending().at(1).id);
    sender.release();
    ASSERT_TRUE(QTest::qWaitFor([&] { return sender.sent.size() == 2; }, 2000));
    EXPECT_EQ(sender.sent, (QStringList{"A|안녕", "C|안녕"}));

    store->add(message(QStringLiteral("D"), noon.addSecs(-1)));
    store->add(message(QStringLiteral("E"), noon.addSecs(-1)));
    sender.release();
    ASSERT_TRUE(QTest::qWaitFor([&] { return sender.sent.size() == 3; }, 2000));
    sender.connected = false;
    sender.release();
    settle();
    EXPECT_EQ(sender.sent.last(), "D|안녕");
    EXPECT_EQ(addresses(), QStringList{"E"});
    EXPECT_EQ(store->pending().first().status, Status::pending);
}

// A message changed while an earlier one is being sent goes out as it now stands: put off, it
// waits for its new time; rewritten, the new text is sent.
TEST_F(ScheduleStoreTest, AMessageChangedDuringAPassIsSentAsItNowStands)
{
    store = makeStore();
    for (const char *address : {"A", "B", "C"})
        store->add(message(QString::fromLatin1(address), noon.addSecs(-1)));
    sender.hold = true;
    running();
    ASSERT_TRUE(QTest::qWaitFor([&] { return sender.inFlight == 1; }, 2000));
    ScheduledMessage putOff = store->pending().at(1);
    ScheduledMessage rewritten = store->pending().at(2);
    store->remove(putOff.id);
    store->remove(rewritten.id);
    putOff.fireDate = noon.addSecs(600);
    rewritten.body = QStringLiteral("고친 글");
    store->add(putOff);
    store->add(rewritten);
    sender.hold = false;
    sender.release();
    settle();
    EXPECT_EQ(sender.sent, (QStringList{"A|안녕", "C|고친 글"}));
    EXPECT_EQ(addresses(), QStringList{"B"});

    clock.setNow(noon.addSecs(600));
    settle();
    EXPECT_EQ(sender.sent.last(), "B|안녕");
}

// Wake-ups, connects and new messages during a pass never start a second pass beside it.
TEST_F(ScheduleStoreTest, PassesNeverOverlap)
{
    store = makeStore();
    store->add(message(QStringLiteral("A"), noon.addSecs(-1)));
    sender.hold = true;
    running();
    ASSERT_TRUE(QTest::qWaitFor([&] { return sender.inFlight == 1; }, 2000));
    sender.setConnected(true);
    store->sendDue();
    store->sendDue();
    store->add(message(QStringLiteral("B"), noon.addSecs(-1)));
    clock.setNow(noon.addSecs(1));
    settle();
    EXPECT_EQ(sender.inFlight, 1);
    EXPECT_EQ(sender.sent, QStringList{"A|안녕"});

    sender.hold = false;
    sender.release();
    settle();
    EXPECT_EQ(sender.sent, (QStringList{"A|안녕", "B|안녕"}));
    EXPECT_TRUE(store->pending().isEmpty());
}

// A message that falls due while the phone is still busy with an earlier send goes out when
// that pass ends, not at the next connect or schedule.
TEST_F(ScheduleStoreTest, AMessageDueDuringAPassIsSentWhenThePassEnds)
{
    store = makeStore();
    store->add(message(QStringLiteral("A"), noon));
    store->add(message(QStringLiteral("B"), noon.addSecs(5)));
    sender.hold = true;
    running();
    ASSERT_TRUE(QTest::qWaitFor([&] { return sender.inFlight == 1; }, 2000));
    clock.setNow(noon.addSecs(8));  // the phone takes 8 s for A
    sender.hold = false;
    sender.release();
    ASSERT_TRUE(QTest::qWaitFor([&] { return sender.sent.size() == 2; }, 2000));
    EXPECT_EQ(sender.sent, (QStringList{"A|안녕", "B|안녕"}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return store->pending().isEmpty(); }, 2000));
}

// Nothing is sent that could not first be marked on disk.
TEST_F(ScheduleStoreTest, SendsNothingWhileTheQueueCannotBeSaved)
{
    store = makeStore();
    store->add(message(QStringLiteral("A"), noon.addSecs(60)));
    // A plain file where the data folder was: no save can succeed, whoever runs the test.
    const QString dataFolder = QFileInfo(path()).absolutePath();
    ASSERT_TRUE(QDir().rename(dataFolder, dataFolder + QStringLiteral(".away")));
    QFile blocker(dataFolder);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    running();
    clock.setNow(noon.addSecs(61));
    settle();
    EXPECT_TRUE(sender.sent.isEmpty());
    EXPECT_EQ(store->pending().first().status, Status::pending);

    ASSERT_TRUE(QFile::remove(dataFolder));
    ASSERT_TRUE(QDir().rename(dataFolder + QStringLiteral(".away"), dataFolder));
    store->add(message(QStringLiteral("B"), noon.addSecs(3600)));
    settle();
    EXPECT_EQ(sender.sent, QStringList{"A|안녕"});
    EXPECT_EQ(stored(), store->pending());
}

// A queue that cannot be written takes no new message (the caller says so) and tells why the
// waiting ones are not sent; once it can be written again, sending resumes.
TEST_F(ScheduleStoreTest, AQueueThatCannotBeSavedRefusesNewMessagesAndSaysWhyNothingIsSent)
{
    store = makeStore();
    store->add(message(QStringLiteral("A"), noon.addSecs(60)));
    const QList<ScheduledMessage> before = store->pending();
    // A folder where the file should be: no save can succeed, whoever runs the test.
    ASSERT_TRUE(QFile::remove(path()));
    ASSERT_TRUE(QDir().mkpath(path()));
    EXPECT_FALSE(store->add({message(QStringLiteral("B"), noon), message(QStringLiteral("C"), noon)}));
    EXPECT_TRUE(store->schedule(QStringLiteral("D"), QString(), QStringLiteral("x"), noon).isEmpty());
    EXPECT_EQ(store->pending(), before);
    EXPECT_TRUE(store->saveProblem().contains(path()));

    running();
    clock.setNow(noon.addSecs(61));
    settle();
    EXPECT_TRUE(sender.sent.isEmpty());
    EXPECT_TRUE(store->saveProblem().contains(path()));
    // The runner looks again by itself a minute later.
    EXPECT_EQ(clock.awaited(), QList<QDateTime>{noon.addSecs(121)});

    ASSERT_TRUE(QDir(path()).removeRecursively());
    clock.setNow(noon.addSecs(121));
    settle();
    EXPECT_EQ(sender.sent, QStringList{"A|안녕"});
    EXPECT_TRUE(store->saveProblem().isEmpty());
    EXPECT_EQ(stored(), store->pending());
}

// An unreadable file is moved aside untouched and reported, never emptied by the next save.
TEST_F(ScheduleStoreTest, KeepsAnUnreadableFileAsideAndSaysSo)
{
    const QByteArray valid = ScheduleFormat::encode({message(QStringLiteral("A"), noon)});
    const struct
    {
        const char *what;
        QByteArray bytes;
    } cases[] = {
        {"torn", valid.left(valid.size() / 2)},
        {"an object without body",
         R"([{"id":"0F8FAD5B-D9CB-469F-A165-70867728950E","address":"1","fireDate":5}])"},
        {"binary", QByteArray("\x00\xff\x13", 3)},
    };
    for (const auto &entry : cases) {
        SCOPED_TRACE(entry.what);
        QDir(QFileInfo(path()).absolutePath()).removeRecursively();
        writeStored(entry.bytes);
        store = makeStore();
        EXPECT_TRUE(store->pending().isEmpty());
        EXPECT_FALSE(store->loadProblem().isEmpty());
        const QStringList aside = QDir(QFileInfo(path()).absolutePath())
                                      .entryList({QStringLiteral("scheduledMessages.json.unreadable-*")});
        ASSERT_EQ(aside.size(), 1);
        EXPECT_TRUE(store->loadProblem().contains(aside.first()));
        QFile kept(QFileInfo(path()).absolutePath() + QLatin1Char('/') + aside.first());
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        EXPECT_EQ(kept.readAll(), entry.bytes);

        store->add(message(QStringLiteral("B"), noon));
        EXPECT_EQ(stored(), store->pending());
    }
}

TEST_F(ScheduleStoreTest, RemoveTakesEveryCopyOfTheIdAndAlwaysSaves)
{
    store = makeStore();
    const ScheduledMessage twice = message(QStringLiteral("A"), noon);
    store->add(twice);
    store->add(message(QStringLiteral("B"), noon));
    store->add(twice);
    QSignalSpy changed(store.get(), &ScheduleStore::pendingChanged);
    store->remove(twice.id);
    EXPECT_EQ(addresses(), QStringList{"B"});
    EXPECT_EQ(changed.count(), 1);

    QFile::remove(path());
    store->remove(QUuid::createUuid());
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(stored(), store->pending());
}

TEST_F(ScheduleStoreTest, ListsEachMessageForTheScreens)
{
    store = makeStore();
    const QString id = store->schedule(QStringLiteral("01012345678"), QString(), QStringLiteral("본문"), noon);
    store->schedule(QStringLiteral("010"), QStringLiteral("엄마"), QStringLiteral("b"), noon.addSecs(1));
    ASSERT_EQ(store->rowCount(), 2);
    const QModelIndex first = store->index(0);
    EXPECT_EQ(first.data(ScheduleStore::IdRole).toString(), id);
    EXPECT_FALSE(store->pending().first().name);
    EXPECT_EQ(first.data(ScheduleStore::NameRole).toString(), QString());
    EXPECT_EQ(first.data(ScheduleStore::DisplayNameRole).toString(), QStringLiteral("010-1234-5678"));
    EXPECT_EQ(first.data(ScheduleStore::BodyRole).toString(), QStringLiteral("본문"));
    EXPECT_EQ(first.data(ScheduleStore::FireDateRole).toDateTime(), noon);
    EXPECT_EQ(first.data(ScheduleStore::StatusRole).toString(), QStringLiteral("pending"));
    EXPECT_EQ(store->index(1).data(ScheduleStore::DisplayNameRole).toString(), QStringLiteral("엄마"));

    store->remove(id);
    EXPECT_EQ(store->rowCount(), 1);
}

} // namespace
