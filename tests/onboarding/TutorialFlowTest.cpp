/*
 * Tests the lesson flow from the outside, by setting properties, clicking buttons and finding
 * items by object name. The first group drives a bare TutorialFlow with three plain stages: by
 * hand when motion is reduced, by timers when it is not, and across a switch between the two. The
 * DeviceLessons tests then check the captions, stages and chosen devices of the camera and
 * microphone lessons, and the last test checks the mock desktop parts they are drawn with. Timing
 * checks use real waits, so their limits are chosen around the 2.2 s and 2.6 s steps.
 */
#include "OnboardingScene.h"

#include <gtest/gtest.h>

namespace {

// A three-step flow with plain stages named after their step.
const QString flowBody = QStringLiteral(
    "captions: ['one', 'two', 'three']\n"
    "ctaTitle: 'go'\n"
    "property int ctaRuns: 0\n"
    "onCtaTriggered: ctaRuns += 1\n"
    "stages: [Component { Item { objectName: 'stage0' } }, Component { Item { objectName: 'stage1' } },"
    " Component { Item { objectName: 'stage2' } }]");

// Each test gets its own scene, and open() must succeed before the other helpers are used: step()
// reads the root item, and enabled() expects the named item to exist.
class TutorialFlowTest : public ::testing::Test
{
protected:
    // A body passed here replaces flowBody completely, so it has to bring its own captions and
    // stages.
    QQuickItem *open(bool reduceMotion, const QString &body = flowBody)
    {
        return loadOnboarding(scene, QStringLiteral("TutorialFlow"), body, {{"reduceMotion", reduceMotion}});
    }
    int step() const { return scene.root()->property("step").toInt(); }
    bool enabled(const QString &objectName) const { return scene.find(objectName)->isEnabled(); }

    QuickScene scene{QSize(540, 580)};
};

TEST_F(TutorialFlowTest, ButtonsStepWithoutWrappingWhenMotionIsReduced)
{
    ASSERT_TRUE(open(true));
    EXPECT_TRUE(shown(scene, QStringLiteral("stepButtons")));
    EXPECT_FALSE(shown(scene, QStringLiteral("stepDots")));
    struct Row
    {
        QString press;
        int step;
        bool backEnabled;
        bool nextEnabled;
        QString caption;
    };
    // The rows build on each other: each press starts from the step the row before left behind, so
    // the path is 0, 1, 2, 1, 0. The empty first press checks the state right after loading. Both
    // ends are covered, where one button is disabled instead of wrapping round.
    const Row rows[] = {
        {{}, 0, false, true, QStringLiteral("one")},
        {QStringLiteral("flowNext"), 1, true, true, QStringLiteral("two")},
        {QStringLiteral("flowNext"), 2, true, false, QStringLiteral("three")},
        {QStringLiteral("flowBack"), 1, true, true, QStringLiteral("two")},
        {QStringLiteral("flowBack"), 0, false, true, QStringLiteral("one")},
    };
    for (const Row &row : rows) {
        if (!row.press.isEmpty())
            scene.click(scene.find(row.press));
        EXPECT_EQ(step(), row.step) << row.press.toStdString();
        EXPECT_EQ(enabled(QStringLiteral("flowBack")), row.backEnabled) << row.step;
        EXPECT_EQ(enabled(QStringLiteral("flowNext")), row.nextEnabled) << row.step;
        EXPECT_EQ(textOf(scene, QStringLiteral("caption")), row.caption);
        // The stages are named after their index, so finding the name proves that the stage for
        // this step has been created.
        EXPECT_TRUE(scene.find(QStringLiteral("stage%1").arg(row.step))) << row.step;
    }
    // Longer than the 2.2 s the first step lasts when playing, so a timer left running would have
    // moved the flow on by now.
    QTest::qWait(2600);
    EXPECT_EQ(step(), 0) << "nothing moves by itself";
}

TEST_F(TutorialFlowTest, PlaysTwoPointTwoSecondsOnTheFirstStepAndTwoPointSixOnTheOthers)
{
    ASSERT_TRUE(open(false));
    EXPECT_TRUE(shown(scene, QStringLiteral("stepDots")));
    EXPECT_FALSE(shown(scene, QStringLiteral("stepButtons")));
    QElapsedTimer clock;
    clock.start();
    // A busy event loop may fire the timers late, never early.
    const auto expectWait = [&](int milliseconds) {
        // restart() returns the time since the last restart and begins the next measurement, so
        // one clock times the steps back to back. For 2600 the accepted range is 2570 up to, but
        // not including, 2950 ms.
        const qint64 waited = clock.restart();
        EXPECT_GE(waited, milliseconds - 30);
        EXPECT_LT(waited, milliseconds + 350);
    };
    // The limit is the 2.2 s of the first step plus half a second of slack.
    ASSERT_TRUE(waitUntil([&] { return step() == 1; }, 2700));
    // Playing started while the window was still being shown.
    EXPECT_GT(clock.restart(), 1900);
    ASSERT_TRUE(waitUntil([&] { return step() == 2; }, 3100));
    expectWait(2600);
    // When playing, the last step is followed by the first, unlike the buttons, which stop at the
    // end.
    ASSERT_TRUE(waitUntil([&] { return step() == 0; }, 3100));
    expectWait(2600);
    // The dots' width animation ends when it ends; a slow build draws it later, not differently.
    EXPECT_TRUE(waitUntil([&] { return scene.find(QStringLiteral("stepDot0"))->width() == 18; }, 2000))
        << scene.find(QStringLiteral("stepDot0"))->width();
    // The dot of the current step widens to 18 while the others keep 6. The wait above is limited
    // to 2 s, less than the 2.2 s the first step lasts, so step 0 should still be the current one
    // here.
    EXPECT_DOUBLE_EQ(scene.find(QStringLiteral("stepDot1"))->width(), 6);
}

TEST_F(TutorialFlowTest, ReducingMotionMidWaitAdvancesOnceMoreThenStops)
{
    QQuickItem *flow = open(false);
    ASSERT_TRUE(flow);
    // Well inside the 2.2 s of the first step, so the change below comes in the middle of a wait.
    QTest::qWait(500);
    flow->setProperty("reduceMotion", true);
    // No event loop runs between the change and this check, so the step has to advance at once,
    // within the property change itself.
    EXPECT_EQ(step(), 1);
    // Longer than the 2.6 s wait of step 1, so a second advance would show.
    QTest::qWait(3000);
    EXPECT_EQ(step(), 1);
    // Turned off again: a full wait for the step shown.
    flow->setProperty("reduceMotion", false);
    // 2.3 s lies between the two step lengths. Still being on step 1 shows that the wait is the
    // 2.6 s one and started afresh; the check below then allows until about 2.9 s.
    QTest::qWait(2300);
    EXPECT_EQ(step(), 1);
    ASSERT_TRUE(waitUntil([&] { return step() == 2; }, 600));
}

TEST_F(TutorialFlowTest, CallToActionRunsItsActionOnlyAndAStepPastTheCaptionsShowsTheLast)
{
    QQuickItem *flow = open(true);
    ASSERT_TRUE(flow);
    scene.click(scene.find(QStringLiteral("flowNext")));
    scene.click(scene.find(QStringLiteral("ctaButton")));
    EXPECT_EQ(flow->property("ctaRuns").toInt(), 1);
    // Still on the step reached with flowNext: the call to action raised ctaRuns but did not move
    // the flow.
    EXPECT_EQ(step(), 1);
    // The last index is 2, so 4 is out of range. The caption and the stage are both expected to
    // fall back to the last entry.
    flow->setProperty("step", 4);
    EXPECT_EQ(textOf(scene, QStringLiteral("caption")), QStringLiteral("three"));
    EXPECT_TRUE(scene.find(QStringLiteral("stage2")));
}

TEST(DeviceLessons, EachStepShowsItsCaptionAndMockScreen)
{
    struct Lesson
    {
        QString type;
        QStringList stages;
        QString firstCaption;
        QString cta;
    };
    // The stage names are listed in step order, since the loop below uses the step as an index
    // into them.
    const Lesson lessons[] = {
        {QStringLiteral("CameraApprovalTutorial"),
         {QStringLiteral("webcamStartStage"), QStringLiteral("videoSettingsStage"), QStringLiteral("cameraListStage")},
         QStringLiteral("‘웹캠·마이크로 사용’을 누르면 폰 카메라가 ‘Quorvanta 카메라’로 켜져요."),
         QStringLiteral("카메라 설정 열기")},
        {QStringLiteral("MicInstallTutorial"),
         {QStringLiteral("micToggleStage"), QStringLiteral("soundSettingsStage"), QStringLiteral("micListStage")},
         QStringLiteral("설정에서 ‘폰을 다른 앱의 마이크로’를 켜면 설치가 시작돼요."), QStringLiteral("소리 설정에서 확인")},
    };
    for (const Lesson &lesson : lessons) {
        QuickScene scene{QSize(540, 580)};
        QQuickItem *flow = loadOnboarding(scene, lesson.type, {}, {{"reduceMotion", true}});
        ASSERT_TRUE(flow);
        EXPECT_EQ(textOf(scene, QStringLiteral("caption")), lesson.firstCaption);
        EXPECT_EQ(textOf(scene, QStringLiteral("ctaButton")), lesson.cta);
        // Goes one step too far on purpose: for step 3, min(3, 2) gives 2, so the last stage must
        // stay on show.
        for (int step = 0; step < 4; ++step) {
            flow->setProperty("step", step);
            const QString expected = lesson.stages.at(std::min(step, 2));
            EXPECT_TRUE(scene.find(expected)) << lesson.type.toStdString() << " step " << step;
        }
    }
}

// The device the lesson teaches is the chosen one in the settings window and in the list.
TEST(DeviceLessons, TheLinuxStepsPickTheQuorvantaDevices)
{
    struct Pick
    {
        QString type;
        int step;
        QString stage;
        QString shown;
    };
    // At step 1 the camera lesson still shows the built-in camera as the choice. Its Quorvanta
    // camera is checked as the ticked row of the step 2 list, after this loop.
    const Pick picks[] = {
        {QStringLiteral("MicInstallTutorial"), 1, QStringLiteral("soundSettingsStage"), QStringLiteral("Quorvanta 마이크")},
        {QStringLiteral("CameraApprovalTutorial"), 1, QStringLiteral("videoSettingsStage"), QStringLiteral("내장 카메라")},
    };
    for (const Pick &pick : picks) {
        QuickScene scene{QSize(540, 580)};
        QQuickItem *flow = loadOnboarding(scene, pick.type, {}, {{"reduceMotion", true}});
        ASSERT_TRUE(flow);
        flow->setProperty("step", pick.step);
        QQuickItem *stage = scene.find(pick.stage);
        ASSERT_TRUE(stage) << pick.stage.toStdString();
        // The search starts at the stage, so an item of the same name elsewhere in the scene
        // cannot satisfy the check.
        EXPECT_EQ(textOf(scene, QStringLiteral("choice"), stage), pick.shown);
        EXPECT_TRUE(shown(scene, QStringLiteral("chooserPointer"), stage));
        EXPECT_EQ(textOf(scene, QStringLiteral("windowTitle"), stage), QStringLiteral("설정"));
    }
    QuickScene scene{QSize(540, 580)};
    QQuickItem *flow = loadOnboarding(scene, QStringLiteral("CameraApprovalTutorial"), {}, {{"reduceMotion", true}});
    flow->setProperty("step", 2);
    QQuickItem *list = scene.find(QStringLiteral("cameraListStage"));
    ASSERT_TRUE(list);
    EXPECT_EQ(scene.find(QStringLiteral("deviceRow1"), list)->property("name").toString(), QStringLiteral("Quorvanta 카메라"));
    EXPECT_TRUE(scene.find(QStringLiteral("deviceRow1"), list)->property("ticked").toBool());
    EXPECT_EQ(textOf(scene, QStringLiteral("menuHeading"), list), QStringLiteral("카메라"));
}

TEST(DesktopMocks, DrawWhatTheirValuesSay)
{
    QuickScene scene{QSize(800, 700)};
    // All the mock parts share one scene, each with its own object name. The checks below look
    // inside one part at a time, because parts such as the two windows may use the same inner
    // names.
    QQuickItem *root = scene.load(QStringLiteral(
        "import QtQuick\nimport Quorvanta.Onboarding\n"
        "Item {\n"
        "  DeviceMenu { objectName: 'list'; heading: '마이크'; selected: '내장 마이크' }\n"
        "  LessonPointer { objectName: 'idleCursor'; pressing: false; x: 300 }\n"
        "  DesktopWindow { objectName: 'window'; title: 't'; x: 400; Item { width: 10; height: 10 } }\n"
        "  MicToggleRow { objectName: 'row'; on: false; y: 500 }\n"
        "  DesktopSettingsWindow { objectName: 'settings'; y: 250; title: '설정'; page: 'b';\n"
        "    pages: [{ label: 'a', symbol: 'wifi' }, { label: 'b', symbol: 'bell' }] }\n"
        "}"));
    ASSERT_TRUE(root);
    QuickScene::settle(300);

    QQuickItem *list = scene.find(QStringLiteral("list"));
    for (int i = 0; i < 3; ++i) {
        QQuickItem *row = scene.find(QStringLiteral("deviceRow%1").arg(i), list);
        EXPECT_EQ(row->property("ticked").toBool(), i == 1) << i;
    }
    EXPECT_EQ(scene.find(QStringLiteral("deviceRow0"), list)->property("name").toString(), QStringLiteral("내장 마이크"));
    EXPECT_EQ(scene.find(QStringLiteral("deviceRow1"), list)->property("name").toString(), QStringLiteral("내장 마이크"));

    QQuickItem *idle = scene.find(QStringLiteral("idleCursor"));
    // With pressing off the pointer is at rest: no ring, and the arrow at its full size.
    EXPECT_FALSE(scene.find(QStringLiteral("pressRing"), idle)->isVisible());
    EXPECT_DOUBLE_EQ(scene.find(QStringLiteral("cursorArrow"), idle)->scale(), 1.0);

    QQuickItem *window = scene.find(QStringLiteral("window"));
    // The child is just 10 by 10, so the window does not shrink to its content.
    EXPECT_EQ(window->size(), QSizeF(360, 210));
    // The GNOME header bar: title in the middle, the close button at the trailing end.
    QQuickItem *title = scene.find(QStringLiteral("windowTitle"), window);
    // Maps the middle of the title into window coordinates: half of 360 is 180, with one pixel
    // allowed for rounding.
    EXPECT_NEAR(title->mapToItem(window, QPointF(title->width() / 2, 0)).x(), 180, 1);
    QQuickItem *close = scene.find(QStringLiteral("closeButton"), window);
    EXPECT_GT(close->mapToItem(window, QPointF(0, 0)).x(), 300);

    QQuickItem *settings = scene.find(QStringLiteral("settings"));
    EXPECT_EQ(settings->size(), QSizeF(360, 210));
    // The page property is matched against the labels, so 'b' has to give the second entry the
    // selectedPage name.
    QQuickItem *selected = scene.find(QStringLiteral("selectedPage"), settings);
    ASSERT_TRUE(selected);
    EXPECT_TRUE(selected->property("selected").toBool());

    QQuickItem *row = scene.find(QStringLiteral("row"));
    EXPECT_DOUBLE_EQ(scene.find(QStringLiteral("toggleKnob"), row)->x(), 2) << "switch off: knob at the leading end";
}

} // namespace
