/*
 * Tests the welcome page: when the guide opens by itself, how the connect button and the guide
 * link behave, which texts follow the searching state, and how the entrance plays. The automatic
 * opening depends on a flag in the user defaults, which outlives a page and is shared by all tests
 * here. The fixture therefore sets it before each test, and a test of the first showing removes it
 * before loading a page. Signals are counted with spies, and the delays are checked with real
 * waits.
 */
#include "OnboardingScene.h"
#include "onboarding/WelcomeSupport.h"
#include "platform/UserDefaults.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

class WelcomeViewTest : public ::testing::Test
{
protected:
    // Marks the guide as already shown, so it does not open over the page in the middle of an
    // unrelated test. This has to happen before open(), because the page claims the first showing
    // soon after it loads.
    WelcomeViewTest() { UserDefaults::standard().set(WelcomeSupport::guideShownKey, true); }

    QQuickItem *open(const QString &body = {}, const QVariantMap &properties = {})
    {
        return loadOnboarding(scene, QStringLiteral("WelcomeView"), body, properties);
    }
    // Looked up through the object tree as a plain QObject, since the sheet need not be a visual
    // item that scene.find() could return.
    QObject *guideSheet() const { return scene.root()->findChild<QObject *>(QStringLiteral("welcomeGuideSheet")); }
    bool guideOpen() const { return guideSheet()->property("visible").toBool(); }

    QuickScene scene{QSize(900, 760)};
};

TEST_F(WelcomeViewTest, FirstShowingOpensTheGuideWithItsConnectButtonAndOnlyOnce)
{
    UserDefaults::standard().remove(WelcomeSupport::guideShownKey);
    QQuickItem *view = open();
    ASSERT_TRUE(view);
    // Half of the 0.6 s delay: the flag must already be stored while the guide is still closed.
    QTest::qWait(300);
    EXPECT_TRUE(UserDefaults::standard().boolValue(WelcomeSupport::guideShownKey));
    EXPECT_FALSE(guideOpen()) << "the guide waits 0.6 s";
    ASSERT_TRUE(waitUntil([&] { return guideOpen(); }, 1500));
    EXPECT_TRUE(shown(scene, QStringLiteral("connectNow"), scene.window().contentItem()));

    // A second page reads the same defaults, and the 1 s settle outlasts the 0.6 s delay, so a
    // guide that wanted to open would be open by then.
    QuickScene second{QSize(900, 760)};
    ASSERT_TRUE(loadOnboarding(second, QStringLiteral("WelcomeView")));
    QuickScene::settle(1000);
    EXPECT_FALSE(second.root()->findChild<QObject *>(QStringLiteral("welcomeGuideSheet"))->property("visible").toBool());
}

TEST_F(WelcomeViewTest, APageGoneWithinTheDelayNeverOpensTheGuide)
{
    UserDefaults::standard().remove(WelcomeSupport::guideShownKey);
    {
        // The inner scope destroys the page after 0.2 s, before its guide is due.
        QuickScene brief{QSize(900, 760)};
        ASSERT_TRUE(loadOnboarding(brief, QStringLiteral("WelcomeView")));
        QTest::qWait(200);
    }
    // Carries on past the moment when the guide would have opened, so a timer that outlived its
    // page would fire here.
    QuickScene::settle(800);
    // The showing counts as used although the guide was not seen, so the next page must not open
    // it either.
    EXPECT_TRUE(UserDefaults::standard().boolValue(WelcomeSupport::guideShownKey));
    ASSERT_TRUE(open());
    QuickScene::settle(1000);
    EXPECT_FALSE(guideOpen());
}

TEST_F(WelcomeViewTest, ConnectButtonRunsTheConnectActionWhileSearchingToo)
{
    for (const bool searching : {true, false}) {
        QuickScene page{QSize(900, 760)};
        QQuickItem *view = loadOnboarding(page, QStringLiteral("WelcomeView"), {}, {{"searching", searching}});
        ASSERT_TRUE(view);
        // connectRequested is not a member of QQuickItem, the type at hand, so the signal has to
        // be named by its string form.
        QSignalSpy connects(view, SIGNAL(connectRequested()));
        QQuickItem *button = page.find(QStringLiteral("connectButton"));
        EXPECT_EQ(button->property("text").toString(), searching ? QStringLiteral("내 폰 찾는 중…") : QStringLiteral("내 폰 연결하기"));
        EXPECT_EQ(shown(page, QStringLiteral("searchSpinner")), searching);
        // Searching changes the text and shows the spinner but must leave the button usable; the
        // click below has to send the signal in both states.
        EXPECT_TRUE(button->isEnabled());
        QuickScene::settle(400);
        page.click(button);
        EXPECT_EQ(connects.count(), 1) << "searching " << searching;
    }
}

TEST_F(WelcomeViewTest, SeveralNetworksNoteOnlyWhileSearchingOnSharedSubnets)
{
    struct Case
    {
        bool searching;
        bool sharedSubnet;
        bool noteShown;
    };
    // All four combinations are listed; the note needs both conditions at once.
    for (const Case c : {Case{true, true, true}, Case{true, false, false}, Case{false, true, false}, Case{false, false, false}}) {
        QuickScene page{QSize(900, 760)};
        ASSERT_TRUE(loadOnboarding(page, QStringLiteral("WelcomeView"), {},
                                   {{"searching", c.searching}, {"severalNetworks", c.sharedSubnet}}));
        EXPECT_EQ(shown(page, QStringLiteral("severalNetworksNote")), c.noteShown)
            << "searching " << c.searching << ", shared subnet " << c.sharedSubnet;
    }
}

TEST_F(WelcomeViewTest, GuideLinkOpensTheGuideAndItsConnectButtonClosesItThenConnects)
{
    // The handler copies showGuide at the moment the signal arrives. The copy starts as true, so
    // finding it false later proves both that the handler ran and that the guide had been told to
    // close by then.
    QQuickItem *view = open(QStringLiteral("property bool guideOpenAtConnect: true\n"
                                           "onConnectRequested: guideOpenAtConnect = showGuide"));
    ASSERT_TRUE(view);
    QSignalSpy connects(view, SIGNAL(connectRequested()));
    QuickScene::settle(500);
    ASSERT_FALSE(guideOpen());
    scene.click(scene.find(QStringLiteral("guideLink")));
    ASSERT_TRUE(waitUntil([&] { return guideOpen(); }, 1000));

    QQuickItem *guide = scene.find(QStringLiteral("onboardingGuide"), scene.window().contentItem());
    ASSERT_TRUE(guide);
    QuickScene::settle(300);
    scene.click(scene.find(QStringLiteral("connectNow"), guide));
    EXPECT_EQ(connects.count(), 1);
    EXPECT_FALSE(view->property("guideOpenAtConnect").toBool()) << "the guide closes before the connect action runs";
    QuickScene::settle(300);
    // Visibility is checked after a settle, because the sheet may take a moment to disappear once
    // showGuide is false.
    EXPECT_FALSE(guideOpen());
}

TEST_F(WelcomeViewTest, ReduceMotionFillsTheWholeLinkAndTheEntranceStillRuns)
{
    QQuickItem *view = open({}, {{"reduceMotion", true}});
    ASSERT_TRUE(view);
    // Long enough for the whole entrance, which must reach full opacity with reduced motion too.
    QuickScene::settle(1200);
    for (int i = 0; i < 6; ++i) {
        QQuickItem *dot = scene.find(QStringLiteral("linkDot%1").arg(i));
        ASSERT_TRUE(dot);
        EXPECT_TRUE(dot->property("full").toBool()) << i;
    }
    EXPECT_DOUBLE_EQ(scene.find(QStringLiteral("connectionMark"))->opacity(), 1.0);
    EXPECT_DOUBLE_EQ(scene.find(QStringLiteral("featureChip4"))->opacity(), 1.0);
}

TEST_F(WelcomeViewTest, ChipsAppearOneAfterAnother)
{
    ASSERT_TRUE(open());
    QTest::qWait(200);
    // 0.15 s for the first, 0.06 s more for each next.
    EXPECT_TRUE(scene.find(QStringLiteral("featureChip0"))->property("shown").toBool());
    // The fifth chip is due at 0.15 + 4 * 0.06 = 0.39 s, and the second at 0.21 s. At 0.2 s the
    // first should be the one chip shown.
    EXPECT_FALSE(scene.find(QStringLiteral("featureChip4"))->property("shown").toBool());
    ASSERT_TRUE(waitUntil([&] { return scene.find(QStringLiteral("featureChip4"))->property("shown").toBool(); }, 1000));
    const QStringList titles{QStringLiteral("화면 미러링"), QStringLiteral("메시지"), QStringLiteral("전화"),
                             QStringLiteral("알림"), QStringLiteral("갤러리")};
    // Each chip carries its data as a map, so the title is read from there; the index in the
    // object name fixes the order.
    for (int i = 0; i < titles.size(); ++i)
        EXPECT_EQ(scene.find(QStringLiteral("featureChip%1").arg(i))->property("feature").toMap().value("title"), titles[i]);
}

} // namespace
