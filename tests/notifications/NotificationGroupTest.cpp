/*
 * Checks how a flat list of notifications becomes app groups and how a model takes over one
 * grouping after another. NotificationGroup::build gets the list in the phone's order and the
 * filter, and the first test turns its result into a short string, so a whole grouping is compared
 * at once. The filter reads a clock that the test sets, which lets a snooze run out without
 * waiting. The last test feeds successive groupings to one model and looks at both its content and
 * the row signals it sends.
 */
#include "bridge/NotificationFilter.h"
#include "notifications/NotificationGroupsModel.h"
#include "platform/UserDefaults.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

BridgeNotification note(const QString &key, const QString &package, double postTime, const QString &title = QStringLiteral("t"))
{
    BridgeNotification n;
    n.key = key;
    n.package = package;
    n.title = title;
    n.postTime = postTime;
    return n;
}

// "package:key,key package:key" of the groups.
QString layout(const QList<NotificationGroup> &groups)
{
    QStringList parts;
    for (const NotificationGroup &group : groups) {
        QStringList keys;
        for (const BridgeNotification &item : group.items)
            keys.append(item.key);
        parts.append(group.package + QLatin1Char(':') + keys.join(QLatin1Char(',')));
    }
    return parts.join(QLatin1Char(' '));
}

class NotificationGroupTest : public ::testing::Test
{
protected:
    QTemporaryDir folder;
    UserDefaults defaults{folder.filePath(QStringLiteral("defaults.json"))};
    double now = 1'000'000;
    // The lambda returns the current value of now at each call, so a test moves the filter's time
    // by changing that member.
    NotificationFilter filter{defaults, [this] { return now; }};
};

TEST_F(NotificationGroupTest, GroupsByAppInFirstAppearanceThenByTheirFirstNotificationNewestFirst)
{
    struct Case
    {
        const char *name;
        QList<BridgeNotification> list;
        QString expected;
    };
    // In the second case a1 at time 1 places group a behind b at time 5, although a2 at 9 is the
    // newest of all.
    const QList<Case> cases{
        {"items keep the phone's order", {note("a1", "a", 5), note("b1", "b", 9), note("a2", "a", 7)}, "b:b1 a:a1,a2"},
        // The first-listed (older) notification places the group, not its newest one.
        {"the first item decides", {note("a1", "a", 1), note("b1", "b", 5), note("a2", "a", 9)}, "b:b1 a:a1,a2"},
        {"equal times keep first appearance", {note("c1", "c", 3), note("a1", "a", 3), note("b1", "b", 3)}, "c:c1 a:a1 b:b1"},
        {"no time sorts last", {note("z1", "z", 0), note("y1", "y", 2)}, "y:y1 z:z1"},
        {"nothing", {}, ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(layout(NotificationGroup::build(c.list, filter)), c.expected) << c.name;
}

TEST_F(NotificationGroupTest, TheFilterHidesBlockedAppsSnoozedNotificationsAndMutedWords)
{
    const QList<BridgeNotification> list{note("a1", "a", 3, "광고 문자"), note("a2", "a", 2), note("b1", "b", 1),
                                         note("c1", "c", 4)};
    filter.setBlocked(QStringLiteral("c"), true);
    filter.snooze(QStringLiteral("a2"), 10);
    filter.addMuteKeyword(QStringLiteral("광고"));
    // Group a loses a1 to the keyword in its title and a2 to the snooze, c is blocked as a whole,
    // and only b1 is left.
    EXPECT_EQ(layout(NotificationGroup::build(list, filter)), QStringLiteral("b:b1"));

    // The snooze runs out; everything of an app hidden takes its card away, not its name.
    now += 11 * 60;
    // 11 minutes in seconds outlast the 10 minute snooze. The block on c was not lifted, so c1
    // stays out of the expected layout.
    filter.removeMuteKeyword(QStringLiteral("광고"));
    EXPECT_EQ(layout(NotificationGroup::build(list, filter)), QStringLiteral("a:a1,a2 b:b1"));
}

TEST_F(NotificationGroupTest, ModelAppliesNewGroupsAsMovesInsertsAndRemovalsKeepingItsRowsValid)
{
    NotificationGroupsModel model;
    // Attached before the first setGroups, so it follows each change; in Fatal mode an
    // inconsistent row signal ends the test at once.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy moved(&model, &QAbstractItemModel::rowsMoved);

    // The steps build on each other. By first item times the second one gives c (9), a (3), b (2)
    // after a, b, c, and the last gives e before a.
    const QList<QList<BridgeNotification>> steps{
        {note("a1", "a", 3), note("b1", "b", 2), note("c1", "c", 1)},
        {note("c2", "c", 9), note("c1", "c", 1), note("a1", "a", 3), note("b1", "b", 2)}, // c moves up
        {note("d1", "d", 5), note("a1", "a", 3)},                                          // d new, b and c gone
        {},
        {note("a1", "a", 3), note("e1", "e", 4)},
    };
    for (const auto &step : steps) {
        const auto groups = NotificationGroup::build(step, filter);
        model.setGroups(groups);
        ASSERT_EQ(model.groups(), groups);
        for (int row = 0; row < model.rowCount(); ++row)
            EXPECT_EQ(model.data(model.index(row), NotificationGroupsModel::PackageRole).toString(), groups[row].package);
    }
    // Comparing the groups alone would also pass with a model that resets itself; the signal
    // counts show that rows were moved, inserted and removed instead.
    EXPECT_EQ(resets.count(), 0);
    EXPECT_GT(moved.count(), 0);
    EXPECT_GT(inserted.count(), 0);
    EXPECT_GT(removed.count(), 0);
}

} // namespace
