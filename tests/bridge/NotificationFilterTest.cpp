/*
 * Checks which phone notifications the filter lets through, given blocked apps, mute keywords and
 * snoozes, and that these rules survive in the stored defaults. Filters made in one test share a
 * defaults file and a clock the test moves by hand. Making a second filter therefore stands for a
 * restart: it knows just what the first one stored.
 */
#include "bridge/NotificationFilter.h"
#include "platform/UserDefaults.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

BridgeNotification notification(const QString &key, const QString &package, const QString &title = {},
                                const QString &text = {})
{
    BridgeNotification n;
    n.key = key;
    n.package = package;
    n.title = title;
    n.text = text;
    return n;
}

class NotificationFilterTest : public ::testing::Test
{
protected:
    std::unique_ptr<NotificationFilter> makeFilter()
    {
        // The clock reads the fixture's time at each call, so changing it also affects filters
        // that already exist.
        return std::make_unique<NotificationFilter>(defaults, [this] { return now; });
    }

    QTemporaryDir folder;
    // Needs the folder's path when it is built, so the folder has to be declared before it.
    UserDefaults defaults{folder.filePath(QStringLiteral("defaults.json"))};
    double now = 1'700'000'000;
};

TEST_F(NotificationFilterTest, ASnoozeHidesOneNotificationUntilItsTimeAndTheLatestSnoozeCounts)
{
    auto filter = makeFilter();
    const auto talk = notification("k1", "com.kakao.talk");
    const auto other = notification("k2", "com.kakao.talk");
    filter->snooze("k1", 60);
    filter->snooze("k1", 10);  // shortens the longer one
    EXPECT_FALSE(filter->shouldShow(talk));
    EXPECT_TRUE(filter->shouldShow(other));
    // Snoozes are given in minutes and the clock counts seconds. The second snooze ends at 600 s:
    // at 599.5 s the notification is still hidden and nothing can be pruned, and at exactly 600 s
    // it shows.
    now += 10 * 60 - 0.5;
    EXPECT_FALSE(filter->shouldShow(talk));
    EXPECT_TRUE(filter->pruneExpiredSnoozes().isEmpty());
    now += 0.5;
    EXPECT_TRUE(filter->shouldShow(talk));  // shown from its time on, pruned or not
    EXPECT_EQ(filter->pruneExpiredSnoozes(), QStringList{"k1"});
    EXPECT_TRUE(filter->snoozeUntil().isEmpty());
    // Pruning also clears the stored copy, leaving an empty object rather than no value.
    EXPECT_EQ(defaults.storedValue("notifSnoozeUntil"), QJsonObject());

    // A snooze that has not run out survives a restart.
    filter->snooze("k2", 5);
    EXPECT_FALSE(makeFilter()->shouldShow(other));
}

TEST_F(NotificationFilterTest, BlockingComesFirstAndHidesEveryNotificationOfTheApp)
{
    auto filter = makeFilter();
    filter->setBlocked("com.kakao.talk", true);
    EXPECT_FALSE(filter->shouldShow(notification("k1", "com.kakao.talk", "엄마", "밥 먹어")));
    // Another key with neither title nor text is hidden as well, so the package alone decides.
    EXPECT_FALSE(filter->shouldShow(notification("k9", "com.kakao.talk")));
    EXPECT_TRUE(filter->shouldShow(notification("k1", "com.samsung.android.messaging")));
    EXPECT_EQ(defaults.storedValue("notifBlockedPackages"), QJsonArray{"com.kakao.talk"});
    filter->setBlocked("com.kakao.talk", false);
    EXPECT_TRUE(filter->shouldShow(notification("k1", "com.kakao.talk")));
    EXPECT_EQ(defaults.storedValue("notifBlockedPackages"), QJsonArray());
}

TEST_F(NotificationFilterTest, MuteKeywordsMatchTheJoinedTitleAndTextInAnyLetterCase)
{
    auto filter = makeFilter();
    // The rows build on each other: all go to one filter, and each lists the whole set of keywords
    // expected after its addition. Spaces and tabs around a keyword are cut off, and one that is
    // blank after that is not added.
    const struct
    {
        QString typed;
        QStringList stored;
    } additions[] = {
        {"  광고 \t", {"광고"}},
        {"   ", {"광고"}},
        {"광고", {"광고"}},
        {"Sale", {"광고", "Sale"}},
        {"sale", {"광고", "Sale", "sale"}},  // the duplicate test is exact
        {"\n", {"광고", "Sale", "sale", "\n"}},  // line breaks are not trimmed
        {"big deal", {"광고", "Sale", "sale", "\n", "big deal"}},
    };
    for (const auto &addition : additions) {
        filter->addMuteKeyword(addition.typed);
        EXPECT_EQ(filter->muteKeywords(), addition.stored) << addition.typed.toStdString();
    }
    filter->removeMuteKeyword("\n");
    const struct
    {
        QString title;
        QString text;
        bool shown;
    } cases[] = {
        {"[광고] 할인", "", false},
        {"SALE today", "", false},
        {"A big", "deal for you", false},  // across the join of title and text
        {"bigdeal", "", true},
        {"엄마", "밥 먹어", true},
    };
    // Title and text are matched as one string: "A big" and "deal for you" contain "big deal" only
    // once joined with a space, whereas "bigdeal" has no space to match.
    for (const auto &c : cases)
        EXPECT_EQ(filter->shouldShow(notification("k", "p.q", c.title, c.text)), c.shown) << c.title.toStdString();
    // A new filter finds the keywords in the order they were added and without the removed one, so
    // removal is stored too.
    EXPECT_EQ(makeFilter()->muteKeywords(), (QStringList{"광고", "Sale", "sale", "big deal"}));
}

TEST_F(NotificationFilterTest, StoredRulesOfTheWrongShapeLoadEmptyAndAnEmptyKeywordHidesNothing)
{
    // The rules are stored before the filter is made, so that it meets them on loading. The number
    // among the package names makes the whole list load empty, including the valid name.
    defaults.set("notifBlockedPackages", QJsonArray{"com.a.b", 3});
    // Every text contains the empty string, so a plain search for this keyword would hide all
    // notifications.
    defaults.set("notifMuteKeywords", QJsonArray{"", "spam"});
    defaults.set("notifSnoozeUntil", QJsonObject{{"k1", now + 600}, {"k2", "soon"}});
    auto filter = makeFilter();
    EXPECT_TRUE(filter->blockedPackages().isEmpty());
    EXPECT_TRUE(filter->snoozeUntil().isEmpty());  // one bad value drops every snooze
    // This notification would be hidden by the blocked package, the snooze of k1 or the empty
    // keyword if one of them took effect. The next check shows that "spam", stored beside the
    // empty keyword, still works.
    EXPECT_TRUE(filter->shouldShow(notification("k1", "com.a.b", "hello")));
    EXPECT_FALSE(filter->shouldShow(notification("k1", "com.a.b", "SPAM")));
}

} // namespace
