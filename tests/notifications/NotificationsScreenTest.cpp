/*
 * Runs the notifications page in an offscreen window against a simulated phone and checks what the
 * user sees together with what the phone is told. The fixture gives the companion its state,
 * starts it and registers the bridge for QML before a page is loaded; tests then load the page
 * alone, inside the main window, or load just the settings popup. Actions go in as clicks, key
 * events or invoked signals, and pushes from the companion play the phone's part. Results are read
 * from the drawn items, the controller's groups, the bridge's own list, the frames the companion
 * received and the launch commands the simulator recorded. Because frames and commands pile up,
 * the helpers and tests clear those logs before the step they want to count.
 */
#include "../ui/QuickScene.h"
#include "support/DevicePoll.h"
#include "BridgeTestBench.h"

#include "adb/DeviceManager.h"
#include "bridge/NotificationFilter.h"
#include "notifications/NotificationPreferences.h"
#include "notifications/NotificationsController.h"
#include "ui/NavigationModel.h"

#include <QAccessible>
#include <QJsonArray>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <gtest/gtest.h>

// A statically linked QML plugin needs this reference from the executable, or the imports in the
// loaded QML text cannot find its module.
Q_IMPORT_QML_PLUGIN(Quorvanta_UiPlugin)
Q_IMPORT_QML_PLUGIN(Quorvanta_BridgePlugin)
Q_IMPORT_QML_PLUGIN(Quorvanta_MessagesPlugin)
Q_IMPORT_QML_PLUGIN(Quorvanta_NotificationsPlugin)

namespace {

using State = BridgeManager::State;

const QString serial = QStringLiteral("R58M");
const QString phone = QStringLiteral("galaxy");

// The defaults describe a notification that can be cleared and opened but not answered; a test
// passes only the flags in which its note differs.
QJsonObject note(const QString &key, const QString &package, const QString &app, double postTime,
                 const QString &title, const QString &text = {}, bool clearable = true, bool canReply = false,
                 bool canActivate = true)
{
    return {{"key", key},           {"package", package},     {"app", app},
            {"postTime", postTime}, {"title", title},         {"text", text},
            {"clearable", clearable}, {"canReply", canReply}, {"canActivate", canActivate}};
}

// Three apps: a chat whose first notification is older than the mail's, a mail and five news.
QJsonArray phoneNotifications()
{
    // The first item of each app places its card: mail at 4000, chat at 3000, news at 999. That is
    // the order showPage waits for, even though k2 at 9000 is the newest item.
    QJsonArray list{note("k1", "com.kakao.talk", "카카오톡", 3000, "엄마", "밥 먹었니?", true, true),
                    note("m1", "com.example.mail", "메일", 4000, "회의", "", false, false, false),
                    note("k2", "com.kakao.talk", "카카오톡", 9000, "아빠", "전화해")};
    // The app name is left empty to exercise the card's fallback name. Five items are enough to
    // make the card collapse.
    for (int i = 1; i <= 5; ++i)
        list.append(note(QStringLiteral("n%1").arg(i), "com.news.app", "", 1000 - i, QStringLiteral("뉴스 %1").arg(i)));
    return list;
}

class NotificationsScreenTest : public ::testing::Test, public BridgeTestBench
{
protected:
    // The state is set before the companion starts, so the first connection already finds the
    // notifications. The bridge and the preference store are registered before any test loads QML
    // that uses them.
    NotificationsScreenTest()
    {
        simulator.setTransports({{serial, QStringLiteral("device"), phone, {}}});
        companion.install();
        companion.setCode(QStringLiteral("ABCD2345EFGH"));
        setPhone({});
        companion.start();
        BridgeManager::setQmlInstance(&bridge());
        bridge().setNotificationFilter(&filter);
        NotificationPreferences::setStore(&defaults);
    }
    // The scene is destroyed while the bridge is still registered as the QML instance, so the
    // page's objects go before the bridge is taken from them.
    ~NotificationsScreenTest() override
    {
        NotificationPreferences::setStore(nullptr);
        scene.reset();
        BridgeManager::setQmlInstance(nullptr);
    }

    // Builds the whole state from the defaults each time, so setPhone({}) drops the faults of an
    // earlier call. An addition replaces a top-level key entirely: an empty "notifications" array
    // removes the standard list instead of merging with it.
    void setPhone(const QJsonObject &additions)
    {
        QJsonObject state{{"notifications", phoneNotifications()}, {"dnd", QJsonObject{{"access", true}, {"filter", "all"}}}};
        for (auto it = additions.begin(); it != additions.end(); ++it)
            state.insert(it.key(), it.value());
        companion.setState(state);
    }

    // The page, connected, with the phone's list shown.
    void showPage()
    {
        pollDevices(devices);
        // The spy exists before the page loads, because the refresh can finish while the
        // connection is still being awaited. That is also why its count is tested before waiting
        // for another signal.
        QSignalSpy refreshed(&bridge(), &BridgeManager::refreshFinished);
        scene = std::make_unique<QuickScene>(QSize(900, 1400));
        root = scene->load(QStringLiteral("import QtQuick\nimport Quorvanta.Notifications\n"
                                          "NotificationsView { mirrorState: QtObject { property int opened: 0\n"
                                          "  function openPopout() { opened++ } } }"),
                           {{QStringLiteral("deviceManager"), QVariant::fromValue(&devices)}});
        ASSERT_TRUE(root);
        controller = qvariant_cast<NotificationsController *>(root->property("controller"));
        ASSERT_TRUE(controller);
        // The controller is created by the page, so the test's filter can be handed over only
        // after loading. From then on a test can change or read the filter directly and see the
        // page's effect on it.
        controller->setFilter(filter);
        ASSERT_TRUE(waitForState(State::Connected)) << bridge().failureMessage().toStdString();
        ASSERT_TRUE(refreshed.count() > 0 || refreshed.wait(10000));
        ASSERT_TRUE(waitUntil([&] { return !bridge().permissionWatchRunning(); }));
        ASSERT_TRUE(waitUntil([&] { return cards() == QStringList{"com.example.mail", "com.kakao.talk", "com.news.app"}; }))
            << cards().join(' ').toStdString();
        // Whatever connecting and loading caused is let through and then dropped from the logs, so
        // a test that follows counts only the frames and commands of its own steps.
        QuickScene::settle(400);
        companion.clearLogs();
        simulator.clearInvocations();
    }

    // The main window, connected, with the notifications section opened from its sidebar as a
    // user would: the page is made already shown.
    void openFromSidebar(qsizetype cardCount = 3)
    {
        pollDevices(devices);
        QSignalSpy refreshed(&bridge(), &BridgeManager::refreshFinished);
        // Unlike in showPage, the bridge is connected and refreshed before any window exists, so
        // the page meets a connection that is already up.
        bridge().ensure(serial);
        ASSERT_TRUE(waitForState(State::Connected)) << bridge().failureMessage().toStdString();
        ASSERT_TRUE(refreshed.count() > 0 || refreshed.wait(10000));
        ASSERT_TRUE(waitUntil([&] { return !bridge().permissionWatchRunning(); }));
        scene = std::make_unique<QuickScene>(QSize(1100, 1400));
        ASSERT_TRUE(scene->load(QStringLiteral("import QtQuick\nimport Quorvanta.Ui\nimport Quorvanta.Bridge\n"
                                               "import Quorvanta.Notifications\n"
                                               "MainWindow { id: window; bridge: Bridge\n"
                                               "  screens: ({ \"notifications\": notificationsScreen })\n"
                                               "  Component { id: notificationsScreen\n"
                                               "    NotificationsView { deviceManager: window.deviceManager } } }"),
                                {{QStringLiteral("navigation"), QVariant::fromValue(&navigation)},
                                 {QStringLiteral("deviceManager"), QVariant::fromValue(&devices)}}));
        QuickScene::settle(300);
        // Cleared before the section is opened and not afterwards: the requests the page sends on
        // opening stay in the log for the test to check.
        companion.clearLogs();
        openSection(QStringLiteral("notifications"));
        root = find(QStringLiteral("screen-notifications"));
        ASSERT_TRUE(root);
        controller = qvariant_cast<NotificationsController *>(root->property("controller"));
        ASSERT_TRUE(controller);
        controller->setFilter(filter);
        // The count is a parameter because a test may have given the phone another list; the
        // standard one makes three cards.
        ASSERT_TRUE(waitUntil([&] { return cards().size() == cardCount; })) << cards().join(' ').toStdString();
    }
    void openSection(const QString &section)
    {
        // Sidebar rows are named "row-" plus the section, notification rows "row_" plus the key,
        // so the two kinds of name do not collide.
        scene->click(find(QStringLiteral("row-") + section));
        QuickScene::settle(500);
    }
    static QString accessibleName(QQuickItem *item)
    {
        // An item without an accessible interface yields an empty name, which makes a comparison
        // with the expected text fail normally.
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(item);
        return accessible ? accessible->text(QAccessible::Name) : QString();
    }

    // Packages in the order of the controller's groups, after filtering. This is the model's view;
    // whether a card is really drawn is asked through shown().
    QStringList cards() const
    {
        QStringList packages;
        for (const NotificationGroup &group : controller->groups()->groups())
            packages.append(group.package);
        return packages;
    }
    // Popups live in the window's overlay, outside the page.
    QQuickItem *find(const QString &name) const
    {
        // For items that must exist: a missing one is recorded as a failure under its name. Where
        // absence is a valid answer the tests use shown() or scene->find() instead.
        QQuickItem *found = scene->find(name, scene->window().contentItem());
        EXPECT_TRUE(found) << name.toStdString();
        return found;
    }
    // A missing item counts as not shown and records no failure. Opacity is checked besides
    // visibility because an item that has faded out may still be visible to Qt.
    bool shown(const QString &name) const
    {
        QQuickItem *found = scene->find(name, scene->window().contentItem());
        return found && found->isVisible() && found->opacity() > 0;
    }
    // A control inside one notification's row.
    // Types into the focused field as the keyboard does.
    void type(const QString &text)
    {
        // One key click per UTF-16 unit. A composed Hangul syllable is a single unit, so it
        // arrives whole as the event's text, and no key code is needed.
        for (const QChar character : text)
            QTest::sendKeyEvent(QTest::Click, &scene->window(), Qt::Key_unknown, QString(character), Qt::NoModifier);
    }
    // The search starts at the row because names such as "replyButton" occur in more than one row.
    // A control the row does not have gives null.
    QQuickItem *inRow(const QString &key, const QString &name) const
    {
        QQuickItem *row = find(QStringLiteral("row_") + key);
        return row ? scene->find(name, row) : nullptr;
    }
    // Payloads of one frame type in the order the companion received them, counted since its logs
    // were last cleared.
    QList<QJsonObject> frames(const QString &type) const
    {
        QList<QJsonObject> found;
        for (const QJsonObject &frame : companion.receivedFrames()) {
            if (frame.value("type").toString() == type)
                found.append(frame.value("payload").toObject());
        }
        return found;
    }
    // Keeps the recorded commands that contain "monkey", the tool used to start an app on the
    // phone, each joined to one line so that it can be compared as text.
    QStringList launches() const
    {
        QStringList lines;
        for (const auto &invocation : simulator.invocations()) {
            const QString line = invocation.argv.join(QLatin1Char(' '));
            if (line.contains(QLatin1String("monkey")))
                lines.append(line);
        }
        return lines;
    }
    int popouts() const { return qvariant_cast<QObject *>(root->property("mirrorState"))->property("opened").toInt(); }
    // Looks in the bridge's list, which the filter does not thin out: a snoozed, muted or blocked
    // notification still counts as present until the phone has dropped it.
    bool hasKey(const QString &key) const
    {
        const auto &list = bridge().notifications();
        return std::any_of(list.cbegin(), list.cend(), [&](const BridgeNotification &n) { return n.key == key; });
    }
    // The scene hands back its root as an item, so the popup is wrapped in one and reached through
    // the alias. The result is null if loading failed.
    static QObject *loadSettings(QuickScene &page)
    {
        QQuickItem *holder = page.load(QStringLiteral("import QtQuick\nimport Quorvanta.Notifications\n"
                                                      "Item { property alias popup: settings\n"
                                                      "  NotificationSettingsPopup { id: settings } }"));
        return holder ? qvariant_cast<QObject *>(holder->property("popup")) : nullptr;
    }
    // Lets the const helpers above use the bench's accessor without each of them casting.
    BridgeManager &bridge() const { return const_cast<NotificationsScreenTest *>(this)->BridgeTestBench::bridge(); }

    CompanionSimulator companion{simulator, phone};
    DeviceManager devices;
    NavigationModel navigation{QStringList{}};
    NotificationFilter filter{defaults};
    // Declared after the devices, navigation and filter that the page is given, so that it would
    // also be destroyed before them.
    std::unique_ptr<QuickScene> scene;
    // Root and controller belong to the loaded scene and are not owned here. They are valid only
    // while that scene lives, and a test that loads its own page must set what it uses.
    QQuickItem *root = nullptr;
    NotificationsController *controller = nullptr;
};

// Follows one page through a long series of changes. Each block builds on what the blocks before
// it left, so the expected cards depend on the order of the steps.
TEST_F(NotificationsScreenTest, CardsShowThePhonesNotificationsByAppAndFollowPostsAndTheFilter)
{
    showPage();
    EXPECT_TRUE(shown("card_com.kakao.talk"));
    EXPECT_FALSE(shown("notificationsEmpty"));
    // Title, text and the fallbacks of a row; the badge only from two notifications on.
    EXPECT_EQ(inRow("k1", "rowTitle")->property("text").toString(), QStringLiteral("엄마"));
    EXPECT_EQ(inRow("k1", "rowSecondary")->property("text").toString(), QStringLiteral("밥 먹었니?"));
    // The mail has an empty text, so its second line is hidden rather than left blank.
    EXPECT_FALSE(inRow("m1", "rowSecondary")->isVisible());
    EXPECT_TRUE(scene->find("cardCountBadge", find("card_com.kakao.talk"))->isVisible());
    EXPECT_FALSE(scene->find("cardCountBadge", find("card_com.example.mail"))->isVisible());
    EXPECT_EQ(scene->find("cardAppName", find("card_com.news.app"))->property("text").toString(), QStringLiteral("App"));

    // Five news: three shown and "+2개 더보기", then all five.
    QQuickItem *more = scene->find("moreButton", find("card_com.news.app"));
    EXPECT_EQ(more->property("text").toString(), QStringLiteral("+2개 더보기"));
    EXPECT_FALSE(shown("row_n4"));
    scene->click(more);
    QuickScene::settle(300);
    EXPECT_TRUE(shown("row_n5"));
    EXPECT_EQ(more->property("text").toString(), QStringLiteral("간략히 보기"));

    // A posted notification of a new app comes first; one with a known key replaces it.
    companion.push("notif.posted", note("s1", "com.samsung.sms", "메시지", 20000, "택배", "도착했어요"));
    // Time 20000 is above the mail's 4000, so the new card moves to the front. The second push has
    // the same key, and the group must still hold one item afterwards.
    ASSERT_TRUE(waitUntil([&] { return cards().value(0) == QStringLiteral("com.samsung.sms"); }));
    companion.push("notif.posted", note("s1", "com.samsung.sms", "메시지", 20001, "택배", "배송 완료"));
    ASSERT_TRUE(waitUntil([&] { return controller->groups()->groups().value(0).items.value(0).text == QStringLiteral("배송 완료"); }));
    EXPECT_EQ(controller->groups()->groups().value(0).items.size(), 1);

    // Snoozing one row hides only that row; turning an app off takes its card; a keyword hides matches.
    const auto chooseFromMenu = [&](const QString &key, const QString &entry) {
        // The entry is looked up among the row's child objects and its signal raised directly, so
        // the menu never has to be opened.
        QObject *menuEntry = find(QStringLiteral("row_") + key)->findChild<QObject *>(entry);
        ASSERT_TRUE(menuEntry) << entry.toStdString();
        QMetaObject::invokeMethod(menuEntry, "triggered");
        QuickScene::settle(400);
    };
    chooseFromMenu(QStringLiteral("k2"), QStringLiteral("snooze10"));
    EXPECT_FALSE(scene->find("row_k2"));
    EXPECT_TRUE(shown("row_k1"));
    EXPECT_TRUE(filter.snoozeUntil().contains(QStringLiteral("k2")));
    chooseFromMenu(QStringLiteral("n1"), QStringLiteral("blockApp"));
    EXPECT_TRUE(filter.blockedPackages().contains(QStringLiteral("com.news.app")));
    controller->addMuteKeyword(QStringLiteral("택배"));
    QuickScene::settle(600);
    // The keyword matches the title of s1 and removes that card, and the news app was blocked just
    // before. Mail (4000) and the chat with k1 (3000) are left.
    EXPECT_EQ(cards(), (QStringList{"com.example.mail", "com.kakao.talk"}));

    // Everything hidden: the empty state, while the phone still holds them all.
    controller->block(QStringLiteral("com.example.mail"));
    controller->block(QStringLiteral("com.kakao.talk"));
    QuickScene::settle(600);
    EXPECT_TRUE(shown("notificationsEmpty"));
    EXPECT_TRUE(shown("clearAllButton"));
    // Eight standard notifications plus s1. The clear button goes by what the phone holds, not by
    // what the filter lets through, so it stays beside the empty state.
    EXPECT_EQ(bridge().notifications().size(), 9);
}

// Sends one reply that succeeds, then goes twice through a failure followed by a successful retry.
// The composer must close only when the phone has accepted the text.
TEST_F(NotificationsScreenTest, AReplyReachesThePhoneAndAFailedOneKeepsItsTextAndSaysSo)
{
    showPage();
    EXPECT_FALSE(inRow("k2", "replyButton")->isVisible()); // cannot reply
    scene->click(inRow("k1", "replyButton"));
    QuickScene::settle(200);
    QQuickItem *field = inRow("k1", "composerField");
    ASSERT_TRUE(field->isVisible());
    // Clicking into the field does not open the notification on the phone.
    scene->click(field);
    QQuickItem *send = inRow("k1", "composerSend");
    EXPECT_FALSE(send->isEnabled());
    type(QStringLiteral("  곧 갈게 "));
    scene->click(send);
    ASSERT_TRUE(waitUntil([&] { return !frames("notif.reply").isEmpty(); }));
    // The surrounding spaces are part of the expected payload: the reply goes out exactly as
    // typed.
    EXPECT_EQ(frames("notif.reply").value(0), (QJsonObject{{"key", "k1"}, {"text", "  곧 갈게 "}}));
    ASSERT_TRUE(waitUntil([&] { return !inRow("k1", "replyComposer")->isVisible(); }));
    EXPECT_EQ(field->property("text").toString(), QString());
    // The row says the reply went out.
    EXPECT_TRUE(inRow("k1", "replySent")->isVisible());
    EXPECT_TRUE(launches().isEmpty());
    EXPECT_EQ(popouts(), 0);

    // The phone does not take the next one (no answer; another time it says no): the text stays.
    for (const QJsonObject &fault : {QJsonObject{{"faults", QJsonObject{{"silent", QJsonArray{"notif.reply"}}}}},
                                     QJsonObject{{"replies", QJsonObject{{"notif.reply", QJsonObject{{"ok", false}}}}}}}) {
        // The first round leaves the request unanswered, the second answers it with ok false. The
        // same checks apply to both, so the page has to treat silence like a refusal.
        setPhone(fault);
        scene->click(inRow("k1", "replyButton"));
        QuickScene::settle(200);
        // Opening the composer again takes away the mark of the previous success, which would
        // otherwise stand beside a reply not yet sent.
        EXPECT_FALSE(inRow("k1", "replySent")->isVisible());
        scene->click(field);
        type(QStringLiteral("다시"));
        scene->click(inRow("k1", "composerSend"));
        ASSERT_TRUE(waitUntil([&] { return inRow("k1", "replyFailure")->isVisible(); }));
        EXPECT_FALSE(inRow("k1", "replySent")->isVisible());
        EXPECT_EQ(field->property("text").toString(), QStringLiteral("다시"));
        EXPECT_TRUE(inRow("k1", "replyComposer")->isVisible());
        EXPECT_TRUE(field->isEnabled());
        // Sent again once the phone answers: the failure goes with the text.
        setPhone({});
        // Nothing is typed again: the retry sends the text the field kept. Its success empties the
        // field, which the next round relies on when it types the same word.
        scene->click(inRow("k1", "composerSend"));
        ASSERT_TRUE(waitUntil([&] { return !inRow("k1", "replyComposer")->isVisible(); }));
        EXPECT_FALSE(inRow("k1", "replyFailure")->isVisible());
    }
}

// Tries the three possible outcomes on the same row, then clears a whole app.
TEST_F(NotificationsScreenTest, DismissingRemovesARowOnlyWhenThePhoneTookIt)
{
    showPage();
    struct Case
    {
        const char *name;
        QJsonObject phone;
        bool removed;
    };
    // The case that succeeds must come last, because the other two need k1 to be there still.
    const QList<Case> cases{
        {"the phone refuses", {{"replies", QJsonObject{{"notif.dismiss", QJsonObject{{"ok", false}}}}}}, false},
        {"the phone does not answer", {{"faults", QJsonObject{{"silent", QJsonArray{"notif.dismiss"}}}}}, false},
        {"the phone takes it", {}, true},
    };
    for (const Case &c : cases) {
        setPhone(c.phone);
        companion.clearLogs();
        // Both failing cases show the same toast. Without emptying it, the second would find the
        // message of the first and pass before its own request had failed.
        bridge().showToast(QString());
        // The pointer is put over the row first, since the dismiss button is expected to be
        // visible and opaque only as part of a hovered row.
        scene->hover(find("row_k1"));
        QQuickItem *dismiss = inRow("k1", "rowDismissButton");
        ASSERT_TRUE(dismiss && dismiss->isVisible() && dismiss->opacity() > 0) << c.name;
        scene->click(dismiss);
        ASSERT_TRUE(waitUntil([&] { return !frames("notif.dismiss").isEmpty(); })) << c.name;
        if (c.removed) {
            ASSERT_TRUE(waitUntil([&] { return !scene->find("row_k1"); })) << c.name;
        } else {
            ASSERT_TRUE(waitUntil([&] { return bridge().phoneActionToast() == QStringLiteral("휴대폰에서 알림을 지우지 못했어요"); }))
                << c.name;
            EXPECT_TRUE(hasKey("k1")) << c.name;
            EXPECT_TRUE(scene->find("row_k1")) << c.name;
        }
        EXPECT_TRUE(launches().isEmpty()) << c.name;
    }

    // Clearing an app dismisses each clearable notification, the collapsed ones too.
    companion.clearLogs();
    scene->hover(find("card_com.news.app"));
    scene->click(scene->find("clearAppButton", find("card_com.news.app")));
    // The card is collapsed to three rows at this point, yet five requests are expected, one for
    // each item of the group.
    ASSERT_TRUE(waitUntil([&] { return frames("notif.dismiss").size() == 5; }));
    QStringList keys;
    for (const QJsonObject &payload : frames("notif.dismiss"))
        keys.append(payload.value("key").toString());
    // Sorted because the check is about which keys were sent, not in what order.
    keys.sort();
    EXPECT_EQ(keys, (QStringList{"n1", "n2", "n3", "n4", "n5"}));
    ASSERT_TRUE(waitUntil([&] { return !cards().contains(QStringLiteral("com.news.app")); }));
    // The mail cannot be cleared: its card has no clear button.
    EXPECT_FALSE(scene->find("clearAppButton", find("card_com.example.mail"))->isVisible());
}

// Taps three times: on a row that cannot be opened, on one whose launch fails and on the same one
// when the launch works. A dismissal may reach the phone only in the last case.
TEST_F(NotificationsScreenTest, OpeningOnThePhoneDismissesOnlyAfterTheAppOpened)
{
    showPage();
    // A notification that cannot be opened: a tap does nothing.
    scene->click(scene->find("rowTapArea", find("row_m1")));
    QuickScene::settle(300);
    EXPECT_TRUE(launches().isEmpty());
    EXPECT_EQ(popouts(), 0);

    // The launch fails: the notification stays on the phone and here.
    simulator.setFault(QStringLiteral("-s R58M shell monkey"), 1, {}, QStringLiteral("error"));
    scene->click(scene->find("rowTapArea", find("row_k1")));
    ASSERT_TRUE(waitUntil([&] { return bridge().phoneActionToast() == QStringLiteral("휴대폰에서 확인하세요"); }));
    // A failed launch is tried once and not repeated. The mirror window is opened all the same, so
    // the user can go on there by hand.
    EXPECT_EQ(launches().size(), 1);
    EXPECT_TRUE(frames("notif.dismiss").isEmpty());
    EXPECT_TRUE(hasKey("k1"));
    EXPECT_EQ(popouts(), 1);

    // The recorded commands are cleared along with the fault, so the comparison below sees the
    // second launch alone.
    simulator.clearFaults();
    simulator.clearInvocations();
    scene->click(scene->find("rowTapArea", find("row_k1")));
    ASSERT_TRUE(waitUntil([&] { return bridge().phoneActionToast() == QStringLiteral("휴대폰에서 ‘카카오톡’을 열었어요"); }));
    EXPECT_EQ(launches(), QStringList{"-s R58M shell monkey -p com.kakao.talk -c android.intent.category.LAUNCHER 1"});
    // One payload with k1: the other notification of the same app is not dismissed along with it.
    EXPECT_EQ(frames("notif.dismiss"), (QList<QJsonObject>{QJsonObject{{"key", "k1"}}}));
    EXPECT_FALSE(hasKey("k1"));
}

TEST_F(NotificationsScreenTest, ClearAllAsksFirstAndEmptiesThePhone)
{
    showPage();
    scene->click(find("clearAllButton"));
    QuickScene::settle(300);
    // The dialog is a child object of the page rather than something looked up among the drawn
    // items, so it is found through the object tree and asked for its own state.
    ASSERT_TRUE(root->findChild<QObject *>(QStringLiteral("clearAllDialog"))->property("opened").toBool());
    scene->click(find("clearAllCancel"));
    QuickScene::settle(300);
    EXPECT_TRUE(frames("notif.dismissAll").isEmpty());

    scene->click(find("clearAllButton"));
    QuickScene::settle(300);
    scene->click(find("clearAllConfirm"));
    ASSERT_TRUE(waitUntil([&] { return shown("notificationsEmpty"); }));
    // The phone gets a single request for everything. With the bridge's list empty the button goes
    // too, unlike when the filter merely hides all cards.
    EXPECT_EQ(frames("notif.dismissAll").size(), 1);
    EXPECT_FALSE(shown("clearAllButton"));
}

// First lets the phone report modes and checks the bar, then picks a mode on the page and checks
// that the phone decides.
TEST_F(NotificationsScreenTest, DoNotDisturbShowsThePhonesModeAndChangesItBothWays)
{
    struct Case
    {
        const char *name;
        QJsonObject dnd;
        bool barShown;
        bool pickerShown;
        int index;
        QString symbol;
    };
    // The bar is hidden only in the last case, with no access and nothing silenced. The picker
    // needs access, an unknown mode selects no entry (-1), and "alarms" is entry 2 with the filled
    // moon.
    const QList<Case> cases{
        {"access, all", {{"access", true}, {"filter", "all"}}, true, true, 0, "moon"},
        {"access, unknown", {{"access", true}, {"filter", "unknown"}}, true, true, -1, "moon"},
        {"no access, alarms", {{"access", false}, {"filter", "alarms"}}, true, false, 2, "moon.fill"},
        {"no access, all", {{"access", false}, {"filter", "all"}}, false, false, 0, "moon"},
    };
    showPage();
    for (const Case &c : cases) {
        companion.push("notif.dnd.changed", c.dnd);
        // Both values are awaited because neighbouring cases may share one: the last two differ
        // only in the filter.
        ASSERT_TRUE(waitUntil([&] { return bridge().phoneDnd().filter == c.dnd.value("filter").toString()
                                           && bridge().phoneDnd().access == c.dnd.value("access").toBool(); }))
            << c.name;
        QuickScene::settle(100);
        EXPECT_EQ(shown("dndBar"), c.barShown) << c.name;
        // Qt reports an item inside a hidden one as not visible whatever its own setting, so the
        // checks on the bar's parts mean something only while the bar is shown.
        if (!c.barShown)
            continue;
        EXPECT_EQ(find("dndPicker")->isVisible(), c.pickerShown) << c.name;
        EXPECT_EQ(find("dndNoAccess")->isVisible(), !c.pickerShown) << c.name;
        EXPECT_EQ(find("dndPicker")->property("currentIndex").toInt(), c.index) << c.name;
        EXPECT_EQ(find("dndIcon")->property("symbol").toString(), c.symbol) << c.name;
    }

    // The user picks "모두 차단": the phone is asked, and its answer moves the picker.
    companion.push("notif.dnd.changed", QJsonObject{{"access", true}, {"filter", "all"}});
    // The last case left access off, so seeing it on proves that this push has arrived.
    ASSERT_TRUE(waitUntil([&] { return bridge().phoneDnd().access; }));
    QQuickItem *picker = find("dndPicker");
    QMetaObject::invokeMethod(picker, "activated", Q_ARG(int, 3));
    // No events have run since the signal, so the picker must still show entry 0. It reaches 3
    // only through the phone's answer, which keeps the page from showing a mode the phone did not
    // take.
    EXPECT_EQ(picker->property("currentIndex").toInt(), 0);
    ASSERT_TRUE(waitUntil([&] { return picker->property("currentIndex").toInt() == 3; }));
    EXPECT_EQ(frames("notif.dnd.set").value(0), (QJsonObject{{"filter", "none"}}));
    EXPECT_EQ(find("dndIcon")->property("symbol").toString(), QStringLiteral("moon.fill"));
}

// Enters keywords through the popup's field and checks the filter after each step, then the effect
// on the cards.
TEST_F(NotificationsScreenTest, MuteKeywordsAreAddedTrimmedAndRemovedAndHideMatchingRows)
{
    showPage();
    scene->click(find("muteKeywordsButton"));
    QuickScene::settle(300);
    QQuickItem *field = find("keywordField");
    QQuickItem *add = find("addKeywordButton");
    EXPECT_TRUE(shown("noKeywords"));

    struct Step
    {
        QString typed;
        bool enabled;
        QStringList keywords;
    };
    // The first entry holds only white space, including the wide ideographic space, so nothing is
    // left after trimming and the button stays disabled. The third adds a duplicate, which leaves
    // the list as it was.
    const QList<Step> steps{
        {QStringLiteral(" \t\u3000"), false, {}},
        {QStringLiteral("  밥\t"), true, {"밥"}},
        {QStringLiteral("밥"), true, {"밥"}},          // already there: ignored, the field still clears
        {QStringLiteral("전화"), true, {"밥", "전화"}},
    };
    for (const Step &step : steps) {
        field->setProperty("text", step.typed);
        EXPECT_EQ(add->isEnabled(), step.enabled) << step.typed.toStdString();
        if (step.enabled) {
            scene->click(add);
            EXPECT_EQ(field->property("text").toString(), QString()) << step.typed.toStdString();
        }
        EXPECT_EQ(filter.muteKeywords(), step.keywords) << step.typed.toStdString();
    }
    QuickScene::settle(300);
    EXPECT_FALSE(shown("noKeywords"));
    // "밥 먹었니?" and "전화해": both chat rows are muted and the card is gone.
    EXPECT_FALSE(cards().contains(QStringLiteral("com.kakao.talk")));

    scene->click(find("removeKeyword_전화"));
    QuickScene::settle(300);
    EXPECT_EQ(filter.muteKeywords(), QStringList{"밥"});
    // With the second keyword gone k2 comes back, while k1 still contains the first one in its
    // text. Both matches are in the text, not the title, so the filter looks there too.
    EXPECT_TRUE(scene->find("row_k2"));
    EXPECT_FALSE(scene->find("row_k1"));
}

// The first part fills the store and compares what the popup reads, the second works the controls
// and compares what the popup writes.
TEST_F(NotificationsScreenTest, SettingsReadStoredValuesAndWriteOnlyWhatTheUserChanges)
{
    struct Case
    {
        const char *name;
        QJsonObject stored;
        bool forward, battery, chargeLimit, otp;
        int level;
    };
    // A value of the wrong type counts as not stored and gives the default. Each setting is judged
    // by itself: in the last case the fraction falls back to 80 while the valid true beside it is
    // kept.
    const QList<Case> cases{
        {"nothing stored", {}, true, true, false, true, 80},
        {"wrong types", {{"forwardNotifications", "no"}, {"batteryAlerts", 0}, {"chargeLimitAlerts", "yes"},
                         {"otpAutofill", "false"}, {"chargeLimitLevel", "abc"}}, true, true, false, true, 80},
        {"stored values", {{"forwardNotifications", false}, {"batteryAlerts", false}, {"chargeLimitAlerts", true},
                           {"otpAutofill", false}, {"chargeLimitLevel", 90}}, false, false, true, false, 90},
        {"a fraction is no level", {{"chargeLimitAlerts", true}, {"chargeLimitLevel", 85.5}}, true, true, true, true, 80},
    };
    for (const Case &c : cases) {
        // The cases share one store, so the keys of the previous case are removed before this
        // one's are set. The popup is created afterwards and thus reads the finished store.
        for (const char *key : {"forwardNotifications", "batteryAlerts", "chargeLimitAlerts", "otpAutofill", "chargeLimitLevel"})
            defaults.remove(QString::fromLatin1(key));
        for (auto it = c.stored.begin(); it != c.stored.end(); ++it)
            defaults.set(it.key(), it.value());
        QuickScene page(QSize(900, 1000));
        QObject *popup = loadSettings(page);
        ASSERT_TRUE(popup) << c.name;
        EXPECT_EQ(popup->property("macForward").toBool(), c.forward) << c.name;
        EXPECT_EQ(popup->property("batteryAlerts").toBool(), c.battery) << c.name;
        EXPECT_EQ(popup->property("chargeLimitOn").toBool(), c.chargeLimit) << c.name;
        EXPECT_EQ(popup->property("otpAutofill").toBool(), c.otp) << c.name;
        EXPECT_EQ(popup->property("chargeLimit").toInt(), c.level) << c.name;
        // Reading wrote nothing back.
        for (auto it = c.stored.begin(); it != c.stored.end(); ++it)
            EXPECT_EQ(defaults.storedValue(it.key()), it.value()) << c.name;
    }

    // The last case left the alerts on and a fraction as the level. Removing the first and storing
    // 95 starts the second part with alerts off by default and the level at its upper end.
    defaults.remove(QStringLiteral("chargeLimitAlerts"));
    defaults.set(QStringLiteral("chargeLimitLevel"), 95);
    QuickScene page(QSize(900, 1000));
    QObject *popup = loadSettings(page);
    ASSERT_TRUE(popup);
    QMetaObject::invokeMethod(popup, "open");
    QuickScene::settle(300);
    const auto inPopup = [&](const char *name) { return page.find(QString::fromLatin1(name), page.window().contentItem()); };
    QQuickItem *stepper = inPopup("chargeLimitStepper");
    EXPECT_FALSE(stepper->isVisible());
    page.click(inPopup("chargeLimitAlertsSwitch"));
    EXPECT_EQ(defaults.storedValue(QStringLiteral("chargeLimitAlerts")), QJsonValue(true));
    // Using one switch must store that key alone. Nothing was stored for the battery alerts, so
    // they keep following their default.
    EXPECT_FALSE(defaults.hasStoredValue(QStringLiteral("batteryAlerts")));
    QuickScene::settle(200);
    ASSERT_TRUE(stepper->isVisible());
    // The stepper stops at 95 and goes down in fives.
    QMetaObject::invokeMethod(stepper, "increase");
    EXPECT_EQ(stepper->property("value").toInt(), 95);
    // The value is lowered from code, so the test raises the signal of a user's change itself. The
    // stored level is then 95 - 5 = 90, and the label must follow.
    QMetaObject::invokeMethod(stepper, "decrease");
    QMetaObject::invokeMethod(stepper, "valueModified");
    EXPECT_EQ(defaults.storedValue(QStringLiteral("chargeLimitLevel")), QJsonValue(90));
    EXPECT_EQ(inPopup("chargeLimitLabel")->property("text").toString(), QStringLiteral("충전 알림 기준: 90%"));
    page.click(inPopup("otpAutofillSwitch"));
    EXPECT_EQ(defaults.storedValue(QStringLiteral("otpAutofill")), QJsonValue(false));
}

// Loads its own bare page, without mirrorState and without setting the controller, so the helpers
// that read those two are not used here.
TEST_F(NotificationsScreenTest, WithoutNotificationAccessThePageAsksForItUnlessCardsAreThere)
{
    setPhone({{"permissions", QJsonObject{{"notifications", false}}}, {"notifications", QJsonArray{}}});
    pollDevices(devices);
    scene = std::make_unique<QuickScene>(QSize(900, 1000));
    root = scene->load(QStringLiteral("import Quorvanta.Notifications\nNotificationsView { }"),
                       {{QStringLiteral("deviceManager"), QVariant::fromValue(&devices)}});
    ASSERT_TRUE(root);
    ASSERT_TRUE(waitForState(State::Connected));
    ASSERT_TRUE(waitUntil([&] { return shown("notificationPermission"); }));
    // Missing access must not look like a phone without notifications: the notice takes the place
    // of the empty state.
    EXPECT_FALSE(shown("notificationsEmpty"));
    EXPECT_FALSE(shown("clearAllButton"));

    // The page's own refresh has been answered (the phone answers in order), so it cannot
    // replace what is posted next.
    ASSERT_TRUE(waitUntil([&] { return frames("notif.list").size() >= 2; }));
    // Sends a further list request and waits for its answer, by which time the answers to the
    // earlier ones are in. An empty list arriving later would wipe out the notification pushed
    // below.
    QCoro::waitFor(bridge().refreshNotifications());
    // Notifications that arrive anyway are shown instead of the notice.
    companion.push("notif.posted", note("x1", "com.kakao.talk", "카카오톡", 1, "엄마"));
    ASSERT_TRUE(waitUntil([&] { return shown("card_com.kakao.talk"); }));
    EXPECT_FALSE(shown("notificationPermission"));
}

// Opened while the phone is connected, the page asks it for its permissions and notifications,
// each time it is opened.
TEST_F(NotificationsScreenTest, OpeningThePageWhileConnectedAsksThePhoneEachTime)
{
    openFromSidebar();
    ASSERT_TRUE(waitUntil([&] { return !frames("permissions.status").isEmpty() && !frames("notif.list").isEmpty(); }))
        << frames("permissions.status").size() << " " << frames("notif.list").size();

    // Going to another section leaves the page. The log is emptied while it is away, so both
    // requests found afterwards must come from the second opening.
    openSection(QStringLiteral("calls"));
    companion.clearLogs();
    openSection(QStringLiteral("notifications"));
    ASSERT_TRUE(waitUntil([&] { return !frames("permissions.status").isEmpty() && !frames("notif.list").isEmpty(); }))
        << frames("permissions.status").size() << " " << frames("notif.list").size();
}

// A reply being written, or one the phone did not take, stays in its row when the same app posts
// again: rows keep their identity across updates of the card.
TEST_F(NotificationsScreenTest, AHalfWrittenReplySurvivesANewNotificationOfTheSameApp)
{
    openFromSidebar();
    // The guarded pointer turns null if the row is deleted. A row rebuilt under the same name
    // therefore fails the comparison below, even if it happened to get the old address.
    QPointer<QQuickItem> row = find("row_k1");
    scene->click(inRow("k1", "replyButton"));
    QuickScene::settle(200);
    type(QStringLiteral("지금 가는 중"));

    companion.push("notif.posted", note("k3", "com.kakao.talk", "카카오톡", 30000, "동생", "어디야?"));
    // The chat starts behind the mail (3000 against 4000), and the post at 30000 brings it to the
    // front with three items. The half-written reply thus has to survive the card's move as well
    // as the new row.
    ASSERT_TRUE(waitUntil([&] { return controller->groups()->groups().value(0).items.size() == 3; }));
    QuickScene::settle(400);
    EXPECT_EQ(find("row_k1"), row.data());
    EXPECT_TRUE(inRow("k1", "replyComposer")->isVisible());
    EXPECT_EQ(inRow("k1", "composerField")->property("text").toString(), QStringLiteral("지금 가는 중"));

    // The phone does not take it: the failure and the text stay through the next post too.
    setPhone({{"replies", QJsonObject{{"notif.reply", QJsonObject{{"ok", false}}}}}});
    scene->click(inRow("k1", "composerSend"));
    ASSERT_TRUE(waitUntil([&] { return inRow("k1", "replyFailure")->isVisible(); }));
    companion.push("notif.posted", note("k4", "com.kakao.talk", "카카오톡", 40000, "친구", "ㅋㅋ"));
    ASSERT_TRUE(waitUntil([&] { return controller->groups()->groups().value(0).items.size() == 4; }));
    QuickScene::settle(400);
    // Checked again in the failed state, since the failure message, like the text, must live on
    // with the same row object.
    EXPECT_EQ(find("row_k1"), row.data());
    EXPECT_TRUE(inRow("k1", "replyFailure")->isVisible());
    EXPECT_EQ(inRow("k1", "composerField")->property("text").toString(), QStringLiteral("지금 가는 중"));
}

// The card's clear button dismisses what the card holds, collapsed rows included, and leaves the
// app's snoozed and keyword-muted notifications on the phone.
TEST_F(NotificationsScreenTest, ClearingAnAppLeavesItsSnoozedAndMutedNotificationsAlone)
{
    // Six chat notifications and one mail give two cards, hence the count passed to
    // openFromSidebar. k8 is the only one of them that cannot be cleared.
    setPhone({{"notifications", QJsonArray{note("k1", "com.kakao.talk", "카카오톡", 3000, "엄마", "밥 먹었니?"),
                                           note("k2", "com.kakao.talk", "카카오톡", 2900, "아빠", "전화해"),
                                           note("k5", "com.kakao.talk", "카카오톡", 2800, "광고", "할인"),
                                           note("k6", "com.kakao.talk", "카카오톡", 2700, "누나", "택배 왔어"),
                                           note("k7", "com.kakao.talk", "카카오톡", 2600, "형", "언제 와?"),
                                           note("k8", "com.kakao.talk", "카카오톡", 2500, "공지", "고정", false),
                                           note("m1", "com.example.mail", "메일", 4000, "회의")}}});
    openFromSidebar(2);
    controller->snooze(QStringLiteral("k2"), 10);
    controller->addMuteKeyword(QStringLiteral("광고"));
    QuickScene::settle(400);
    QQuickItem *card = find("card_com.kakao.talk");
    QQuickItem *clear = scene->find("clearAppButton", card);
    EXPECT_EQ(accessibleName(clear), QStringLiteral("이 앱 알림 모두 지우기"));
    companion.clearLogs();
    scene->hover(card);
    scene->click(clear);
    // The wait ends at the third request, and the pause after it gives any surplus request time to
    // show up in the log before the keys are compared.
    ASSERT_TRUE(waitUntil([&] { return frames("notif.dismiss").size() >= 3; }));
    QuickScene::settle(300);
    QStringList keys;
    for (const QJsonObject &payload : frames("notif.dismiss"))
        keys.append(payload.value("key").toString());
    keys.sort();
    // Of the six, k2 is snoozed, k5 carries the muted word in its title and k8 is not clearable,
    // which leaves three. The other three must still be in the bridge's list.
    EXPECT_EQ(keys, (QStringList{"k1", "k6", "k7"}));
    EXPECT_TRUE(hasKey("k2"));
    EXPECT_TRUE(hasKey("k5"));
    EXPECT_TRUE(hasKey("k8"));
}

} // namespace
