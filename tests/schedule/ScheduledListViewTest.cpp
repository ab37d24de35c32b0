/*
 * Shows the scheduled list in a QuickScene on top of a real ScheduleStore whose file lives in a
 * temporary folder, then checks what is visible and what clicks do to the store. The fixture makes
 * its store the QML instance before a test loads anything. Tests first fill the store, or write
 * its file and call load(), then call show() and look items up by name. QuickScene::settle() gives
 * the view time to follow a change before the next check.
 */
#include "../ui/QuickScene.h"
#include "ScheduleFakes.h"

#include "messages/ScheduleStore.h"
#include "support/QuickItemSearch.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <gtest/gtest.h>

// A statically linked QML plugin has to be imported by name, or the import statement in show()
// would not find the module.
Q_IMPORT_QML_PLUGIN(Quorvanta_MessagesPlugin)

namespace {

class ScheduledListViewTest : public ::testing::Test
{
protected:
    // Members are built before this body runs, so the store already exists when QML is given its
    // address.
    ScheduledListViewTest() { ScheduleStore::setQmlInstance(&store); }
    ~ScheduledListViewTest() override
    {
        // The scene goes first, while the QML instance is still set, so no item is left bound to a
        // store that has been withdrawn. The pointer is cleared before the store itself is
        // destroyed with the other members.
        scene.reset();
        ScheduleStore::setQmlInstance(nullptr);
    }

    // Wraps the view in a small QML document that adds a counter: each dismiss signal raises
    // `dismissed` by one, so a test can read it as a property of the returned root. The store's
    // content must be ready before this call when a test checks the first state shown.
    QQuickItem *show()
    {
        scene = std::make_unique<QuickScene>(QSize(480, 420));
        return scene->load(QStringLiteral("import Quorvanta.Messages\nScheduledListView { property int dismissed: 0\n"
                                          "  onDismiss: dismissed++ }"));
    }

    // The rows the list shows, in order: their name labels.
    QStringList shownNames() const
    {
        QQuickItem *list = scene->find(QStringLiteral("scheduledList"));
        QList<QQuickItem *> rows;
        // The content item can hold children that are hidden or are not rows, so a child counts as
        // a row when it is visible and contains a name label.
        for (QQuickItem *item : list->property("contentItem").value<QQuickItem *>()->childItems())
            if (item->isVisible() && scene->find(QStringLiteral("name"), item))
                rows.append(item);
        // childItems() gives stacking order, which need not match the order on screen, so the rows
        // are sorted by their vertical position.
        std::sort(rows.begin(), rows.end(), [](QQuickItem *a, QQuickItem *b) { return a->y() < b->y(); });
        QStringList names;
        for (QQuickItem *row : rows)
            names.append(scene->find(QStringLiteral("name"), row)->property("text").toString());
        return names;
    }

    // The store's path is built from the folder, so the folder must be declared first. Destruction
    // runs in reverse, which keeps the folder on disk until the store is gone.
    QTemporaryDir folder;
    ScheduleStore store{ScheduleFile(folder.filePath(QStringLiteral("scheduledMessages.json")))};
    std::unique_ptr<QuickScene> scene;
};

TEST_F(ScheduledListViewTest, ShowsTheEmptyStateWithNothingQueued)
{
    QQuickItem *root = show();
    ASSERT_TRUE(root);
    EXPECT_EQ(root->implicitWidth(), 480);
    EXPECT_EQ(root->implicitHeight(), 420);
    EXPECT_EQ(scene->find(QStringLiteral("title"))->property("text").toString(), QStringLiteral("예약된 메시지"));
    QQuickItem *empty = scene->find(QStringLiteral("emptyState"));
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->isVisible());
    EXPECT_EQ(empty->property("symbol").toString(), QStringLiteral("clock"));
    EXPECT_EQ(empty->property("title").toString(), QStringLiteral("예약된 메시지가 없어요"));
    EXPECT_EQ(empty->property("message").toString(),
              QStringLiteral("새 메시지에서 ‘나중에 보내기’로 보낼 시각을 정할 수 있어요."));
    EXPECT_FALSE(scene->find(QStringLiteral("scheduledList"))->isVisible());
    EXPECT_FALSE(scene->find(QStringLiteral("loadProblem"))->isVisible());

    scene->click(scene->find(QStringLiteral("closeButton")));
    EXPECT_EQ(root->property("dismissed").toInt(), 1);
}

// Rows follow the queue: a name, else the formatted number; a cancel removes the row at once and
// the empty state comes back with the last one.
TEST_F(ScheduledListViewTest, ListsTheQueueAndCancelsWithoutConfirmation)
{
    const QDateTime when = QDateTime::currentDateTime().addDays(1);
    // The later message is queued first, 60 seconds after the other, so the expected order of
    // names shows that rows are sorted by send time and not by insertion. Having no name, this one
    // is listed as 010-1234-5678.
    store.schedule(QStringLiteral("01012345678"), QString(), QStringLiteral("첫 줄\n둘째 줄\n셋째 줄"), when.addSecs(60));
    store.schedule(QStringLiteral("010"), QStringLiteral("엄마"), QStringLiteral("곧 가요"), when);
    ASSERT_TRUE(show());
    QuickScene::settle(200);
    EXPECT_FALSE(scene->find(QStringLiteral("emptyState"))->isVisible());
    EXPECT_EQ(shownNames(), (QStringList{"엄마", "010-1234-5678"}));

    QQuickItem *list = scene->find(QStringLiteral("scheduledList"));
    QQuickItem *firstRow = nullptr;
    // Finds the top row by position. A ListView may move its content origin away from zero, so y
    // is compared with originY, with half a pixel of tolerance.
    for (QQuickItem *item : list->property("contentItem").value<QQuickItem *>()->childItems())
        if (scene->find(QStringLiteral("name"), item) && item->y() <= 0.5 + list->property("originY").toReal())
            firstRow = item;
    ASSERT_TRUE(firstRow);
    const QString whenText = scene->find(QStringLiteral("when"), firstRow)->property("text").toString();
    // The expected day label comes from the same QML helper, evaluated for the same instant, so
    // the test holds on whatever day it runs. Just the start of the text is compared.
    EXPECT_TRUE(whenText.startsWith(scene->evaluate(QStringLiteral("TextHelpers.daySectionLabel(new Date(%1))")
                                                        .arg(when.toMSecsSinceEpoch()))
                                        .toString()))
        << whenText.toStdString();
    EXPECT_FALSE(scene->find(QStringLiteral("retryButton"), firstRow)->isVisible());

    scene->click(scene->find(QStringLiteral("cancelButton"), firstRow));
    QuickScene::settle(200);
    EXPECT_EQ(store.pending().size(), 1);
    EXPECT_EQ(shownNames(), QStringList{"010-1234-5678"});

    // This removal goes straight to the store without a click, so the view has to notice the
    // change by itself.
    store.remove(store.pending().first().id);
    QuickScene::settle(200);
    EXPECT_TRUE(scene->find(QStringLiteral("emptyState"))->isVisible());
}

TEST_F(ScheduledListViewTest, AFailedMessageSaysWhyAndCanBeSentAgain)
{
    // The store was built on this path already, so the test overwrites the file and loads again.
    // Closing comes before load(), because buffered bytes might otherwise not be on disk yet.
    QFile file(folder.filePath(QStringLiteral("scheduledMessages.json")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(R"([{"id":"0F8FAD5B-D9CB-469F-A165-70867728950E","address":"010","name":"엄마","body":"b",)"
               R"("fireDate":800000000,"status":"failed","failure":"interrupted"}])");
    file.close();
    store.load();
    ASSERT_TRUE(show());
    QuickScene::settle(200);
    QQuickItem *failure = scene->find(QStringLiteral("failure"));
    ASSERT_TRUE(failure);
    EXPECT_TRUE(failure->isVisible());
    EXPECT_EQ(failure->property("text").toString(), QStringLiteral("보내는 중에 앱이 종료되어 보냈는지 알 수 없어요"));
    // This test neither sets a sender nor starts the store, so the retried message can be seen
    // waiting as pending with its failure text gone.
    scene->click(scene->find(QStringLiteral("retryButton")));
    QuickScene::settle(100);
    EXPECT_EQ(store.pending().first().status, ScheduledMessage::Status::pending);
    EXPECT_FALSE(scene->find(QStringLiteral("failure"))->isVisible());
}

// A due message that cannot be marked as being sent waits; the list says why.
TEST_F(ScheduledListViewTest, SaysWhyNothingIsSentWhileTheQueueCannotBeSaved)
{
    const QString path = folder.filePath(QStringLiteral("scheduledMessages.json"));
    store.schedule(QStringLiteral("010"), QString(), QStringLiteral("b"), QDateTime::currentDateTime().addSecs(-1));
    // The removal succeeds only if schedule() has already written the file. A directory then takes
    // its place, so later saves to that path fail.
    ASSERT_TRUE(QFile::remove(path));
    ASSERT_TRUE(QDir().mkpath(path));
    ScriptedSender sender;
    store.setSender(&sender);
    store.start();
    ASSERT_TRUE(show());
    QQuickItem *problem = nullptr;
    // The item is looked up again on every poll and may be null at first, so the condition checks
    // the pointer before asking whether it is visible.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        problem = scene->find(QStringLiteral("saveProblem"));
        return problem && problem->isVisible();
    }, 5000));
    EXPECT_TRUE(problem->property("text").toString().contains(path));
    EXPECT_TRUE(sender.sent.isEmpty());
    // The sender is a local that dies before the fixture's store, so the store must let go of it
    // here.
    store.setSender(nullptr);
}

TEST_F(ScheduledListViewTest, SaysSoWhenTheStoredQueueWasUnreadable)
{
    QFile file(folder.filePath(QStringLiteral("scheduledMessages.json")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The JSON breaks off in the middle of an object, so nothing can be decoded: the list stays
    // empty and the empty state appears together with the problem text.
    file.write("[{\"id\":");
    file.close();
    store.load();
    ASSERT_TRUE(show());
    QQuickItem *problem = scene->find(QStringLiteral("loadProblem"));
    EXPECT_TRUE(problem->isVisible());
    EXPECT_TRUE(problem->property("text").toString().contains(QStringLiteral(".unreadable-")));
    EXPECT_TRUE(scene->find(QStringLiteral("emptyState"))->isVisible());
}

} // namespace
