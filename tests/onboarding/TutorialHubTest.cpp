/*
 * Tests the hub that lists the lessons as cards and opens them in sheets. Clicking a card sets the
 * root's active property to the lesson's id, closing the sheet empties it again, and the tests
 * follow that property along with the sheet's content. Layout and hover are checked on the cards
 * themselves. Most steps are followed by a short settle, because layout, animations and sheets
 * need the event loop to run.
 */
#include "OnboardingScene.h"

#include <QColor>

#include <gtest/gtest.h>

namespace {

// Cards are found below the root, but an open sheet is not one of the root's children, so
// inSheet() searches from the window's content item instead. open() has to come first, since
// card() and active() work on the loaded scene.
class TutorialHubTest : public ::testing::Test
{
protected:
    QQuickItem *open()
    {
        QQuickItem *hub = loadOnboarding(scene, QStringLiteral("TutorialHubView"));
        QuickScene::settle(200);
        return hub;
    }
    QQuickItem *card(const QString &id) const { return scene.find(QStringLiteral("tutorialCard-") + id); }
    QString active() const { return scene.root()->property("active").toString(); }
    QQuickItem *inSheet(const QString &objectName)
    {
        return scene.find(objectName, scene.window().contentItem());
    }

    QuickScene scene{QSize(1000, 760)};
};

TEST_F(TutorialHubTest, ListsTheThreeLessonsInOrderAndStacksThemWhenNarrow)
{
    ASSERT_TRUE(open());
    const QStringList ids{QStringLiteral("connect"), QStringLiteral("cameraExtension"), QStringLiteral("micDriver")};
    const QStringList titles{QStringLiteral("휴대폰 연결하기"), QStringLiteral("폰을 웹캠으로 켜기"),
                             QStringLiteral("폰을 마이크로 켜기")};
    for (int i = 0; i < ids.size(); ++i)
        EXPECT_EQ(textOf(scene, QStringLiteral("cardTitle"), card(ids[i])), titles[i]);
    EXPECT_LT(card(ids[0])->x(), card(ids[1])->x()) << "side by side when wide";

    struct Width
    {
        int gridWidth;
        int columns;
    };
    // 571 and 572 pin the exact width at which a second column fits; 876 must already give three.
    for (const Width w : {Width{560, 1}, Width{571, 1}, Width{572, 2}, Width{600, 2}, Width{876, 3}}) {
        // The root is 48 wider than the grid inside it, so testing a grid of 572 means a root of
        // 620.
        scene.root()->setWidth(w.gridWidth + 48);
        QuickScene::settle(50);
        EXPECT_EQ(scene.root()->property("columns").toInt(), w.columns) << w.gridWidth;
    }
    scene.root()->setWidth(560 + 48);
    QuickScene::settle(50);
    // In one column the cards share their x and differ in y, the reverse of the wide layout
    // checked above.
    EXPECT_DOUBLE_EQ(card(ids[0])->x(), card(ids[2])->x());
    EXPECT_LT(card(ids[0])->y(), card(ids[1])->y());
}

TEST_F(TutorialHubTest, HoverEnlargesTheCardAndLightsItsPlaySymbol)
{
    ASSERT_TRUE(open());
    QQuickItem *connect = card(QStringLiteral("connect"));
    scene.hover(connect);
    // The scale is compared to within a millionth, so its animation must have ended first.
    QuickScene::settle(400);
    QQuickItem *play = scene.find(QStringLiteral("cardPlay"), connect);
    EXPECT_NEAR(connect->scale(), 1.01, 1e-6);
    // Remembered while the pointer is over the card, to compare with the colour at rest.
    const QColor lit = play->property("color").value<QColor>();
    scene.hover(scene.find(QStringLiteral("tutorialGrid")));
    // The grid area contains the cards, so hovering it may still touch one. The corner of the
    // window takes the pointer clear of them.
    QTest::mouseMove(&scene.window(), QPoint(5, 5));
    QuickScene::settle(400);
    EXPECT_NEAR(connect->scale(), 1.0, 1e-6);
    // At rest the symbol is drawn in a quieter colour, never faded below its contrast.
    EXPECT_NE(play->property("color").value<QColor>(), lit);
    EXPECT_NEAR(play->opacity(), 1.0, 1e-6);
}

TEST_F(TutorialHubTest, ConnectCardShowsTheGuideWithoutItsConnectButton)
{
    ASSERT_TRUE(open());
    scene.click(card(QStringLiteral("connect")));
    QuickScene::settle(300);
    EXPECT_EQ(active(), QStringLiteral("connect"));
    QQuickItem *guide = inSheet(QStringLiteral("onboardingGuide"));
    ASSERT_TRUE(guide);
    EXPECT_EQ(guide->size(), QSizeF(760, 600));
    // The button exists but is hidden: find() also returns invisible items, so visibility has to
    // be checked separately.
    EXPECT_FALSE(scene.find(QStringLiteral("connectNow"), guide)->isVisible());
    scene.click(scene.find(QStringLiteral("guideCloseButton"), guide));
    QuickScene::settle(300);
    // Closing from inside the guide must also clear the hub's state, or the hub would still count
    // the lesson as open.
    EXPECT_EQ(active(), QString());
}

TEST_F(TutorialHubTest, DeviceLessonsOpenInTheirChromeAndStartAgainAtTheFirstStep)
{
    ASSERT_TRUE(open());
    struct Close
    {
        QString lesson;
        QString title;
        QString flow;
        bool byEscape;
    };
    // One lesson is closed with its button and the other with Escape, so both ways out are
    // covered.
    for (const Close &c : {Close{QStringLiteral("cameraExtension"), QStringLiteral("폰을 웹캠으로 켜기"),
                                QStringLiteral("cameraApprovalTutorial"), false},
                          Close{QStringLiteral("micDriver"), QStringLiteral("폰을 마이크로 켜기"),
                                QStringLiteral("micInstallTutorial"), true}}) {
        // The first showing leaves the flow on step 2 before closing; the second proves that this
        // is forgotten and the lesson begins at step 0.
        for (int showing = 0; showing < 2; ++showing) {
            scene.click(card(c.lesson));
            QuickScene::settle(300);
            ASSERT_EQ(active(), c.lesson);
            QQuickItem *chrome = inSheet(QStringLiteral("chromedTutorial"));
            ASSERT_TRUE(chrome);
            EXPECT_EQ(chrome->size(), QSizeF(540, 620));
            EXPECT_EQ(textOf(scene, QStringLiteral("chromeTitle"), chrome), c.title);
            QQuickItem *flow = scene.find(c.flow, chrome);
            ASSERT_TRUE(flow);
            EXPECT_EQ(flow->property("step").toInt(), 0) << "showing " << showing;
            flow->setProperty("step", 2);
            if (c.byEscape)
                QTest::keyClick(&scene.window(), Qt::Key_Escape);
            else
                scene.click(scene.find(QStringLiteral("chromeCloseButton"), chrome));
            QuickScene::settle(300);
            EXPECT_EQ(active(), QString()) << c.lesson.toStdString();
            // find() would return a hidden sheet as well, so nothing found means the content is
            // removed on closing. That is also why the next showing starts with a new flow.
            EXPECT_FALSE(inSheet(QStringLiteral("chromedTutorial")));
        }
    }
}

} // namespace
