/*
 * Loads the onboarding QML into a live QuickScene and checks how it behaves in real time. The step
 * guide is driven by clicks on named items and by setting its properties, the phone scenes are
 * also loaded alone so their timing can be followed, and the mock phone parts are checked for
 * geometry. Loading comes first in each test, because later lookups search what was loaded. Timed
 * checks often wait until just before a change is due and then allow a short window for it, so the
 * lengths and order of the waits matter.
 */
#include "OnboardingScene.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

// Indexed by step number, so the order must match the guide's steps: step 0 shows buildNumberScene
// and step 2 shows pairScene.
const QStringList sceneNames{QStringLiteral("buildNumberScene"), QStringLiteral("wirelessToggleScene"),
                             QStringLiteral("pairScene")};

class OnboardingGuideTest : public ::testing::Test
{
protected:
    // The body is QML text that lets a test add properties and signal handlers to the guide.
    // Callers assert the returned item before using it.
    QQuickItem *open(bool reduceMotion, const QString &body = {})
    {
        return loadOnboarding(scene, QStringLiteral("OnboardingGuideView"), body, {{"reduceMotion", reduceMotion}});
    }
    int current() const { return scene.root()->property("scene").toInt(); }
    // What the guide shows for its step: highlighted row, wide dot and the phone's scene agree.
    void expectShowing(int step) const
    {
        // Checks all three rows, so a second highlighted row fails as well as a missing one. This
        // runs before the wait, so the highlight must follow the step at once.
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(scene.find(QStringLiteral("guideStep%1").arg(i))->property("current").toBool(), i == step) << i;
        // The dot widths and the scene swap are read as end values, so give them time to finish.
        QuickScene::settle(450);
        EXPECT_DOUBLE_EQ(scene.find(QStringLiteral("pageDot%1").arg(step))->width(), 22);
        // The modulo wraps to a step that is not current: for step 2, (2 + 1) % 3 is 0, so dot 0
        // must be narrow and scene 0 must not be found.
        EXPECT_DOUBLE_EQ(scene.find(QStringLiteral("pageDot%1").arg((step + 1) % 3))->width(), 7);
        EXPECT_TRUE(scene.find(sceneNames[step])) << sceneNames[step].toStdString();
        EXPECT_FALSE(scene.find(sceneNames[(step + 1) % 3]));
    }
    // Looks the item up at every press, so no pointer is kept across a change of scene.
    void press(const QString &objectName) { scene.click(scene.find(objectName)); }

    QuickScene scene{QSize(760, 600)};
};

TEST_F(OnboardingGuideTest, ButtonsAndStepsNavigateAndWrapWhenMotionIsReduced)
{
    ASSERT_TRUE(open(true));
    EXPECT_TRUE(shown(scene, QStringLiteral("guideBack")));
    EXPECT_TRUE(shown(scene, QStringLiteral("guideNext")));
    EXPECT_FALSE(shown(scene, QStringLiteral("autoPlayLabel")));
    EXPECT_FALSE(shown(scene, QStringLiteral("connectNow")));
    expectShowing(0);

    struct Move
    {
        QString control;
        int expected;
    };
    // The moves build on each other from step 0, so their order matters. Back wraps 0 to 2, next
    // wraps 2 to 0, and pressing guideStep2 twice stays on 2.
    const Move moves[] = {
        {QStringLiteral("guideBack"), 2},  {QStringLiteral("guideBack"), 1},  {QStringLiteral("guideNext"), 2},
        {QStringLiteral("guideNext"), 0},  {QStringLiteral("guideStep2"), 2}, {QStringLiteral("guideStep2"), 2},
        {QStringLiteral("guideStep1"), 1}, {QStringLiteral("guideNext"), 2},
    };
    for (const Move &move : moves) {
        press(move.control);
        EXPECT_EQ(current(), move.expected) << move.control.toStdString();
    }
    expectShowing(2);
    // Nothing moves by itself.
    QTest::qWait(3600);
    // The 3600 ms wait is longer than one 3.5 second autoplay period, so a timer still running
    // would have changed the step.
    EXPECT_EQ(current(), 2);
}

TEST_F(OnboardingGuideTest, PlaysItselfEveryThreeAndAHalfSecondsAndStopsWhenMotionIsReduced)
{
    QQuickItem *guide = open(false);
    ASSERT_TRUE(guide);
    EXPECT_TRUE(shown(scene, QStringLiteral("autoPlayLabel")));
    EXPECT_FALSE(shown(scene, QStringLiteral("guideNext")));
    // 3100 ms ends before the first automatic step is due at 3500, and the 700 ms window then
    // reaches 3800, so a step that comes too early or too late fails.
    QTest::qWait(3100);
    EXPECT_EQ(current(), 0);
    ASSERT_TRUE(waitUntil([&] { return current() == 1; }, 700));
    expectShowing(1);
    // A step chosen by hand keeps the rhythm: the next automatic step follows the last one.
    press(QStringLiteral("guideStep0"));
    EXPECT_EQ(current(), 0);
    // expectShowing has already used at least 450 ms of the period, so about 3050 ms remain. A
    // press that restarted the timer would need a full 3500 ms and miss this 3400 ms window.
    ASSERT_TRUE(waitUntil([&] { return current() == 1; }, 3400));

    // Changed while the guide is running: the buttons must appear at once and the pending
    // automatic step must not happen.
    guide->setProperty("reduceMotion", true);
    EXPECT_TRUE(shown(scene, QStringLiteral("guideNext")));
    QTest::qWait(3600);
    EXPECT_EQ(current(), 1);
}

TEST_F(OnboardingGuideTest, ConnectButtonOnlyForAPresenterThatConnectsAndItDismissesFirst)
{
    // Both handlers append to one list, which records the order of the two signals and not just
    // that they were sent.
    QQuickItem *guide = open(true, QStringLiteral("offersConnect: true\n"
                                                   "property var order: []\n"
                                                   "onDismiss: order = order.concat(['dismiss'])\n"
                                                   "onConnectRequested: order = order.concat(['connect'])"));
    ASSERT_TRUE(guide);
    ASSERT_TRUE(shown(scene, QStringLiteral("connectNow")));
    press(QStringLiteral("connectNow"));
    EXPECT_EQ(guide->property("order").toStringList(), (QStringList{"dismiss", "connect"}));

    // These spies start after the connect press, so they count only the close button. The string
    // form of SIGNAL is needed because QQuickItem has no such C++ members; the signals are found
    // at run time.
    QSignalSpy dismissed(guide, SIGNAL(dismiss()));
    QSignalSpy connected(guide, SIGNAL(connectRequested()));
    press(QStringLiteral("guideCloseButton"));
    EXPECT_EQ(dismissed.count(), 1);
    EXPECT_EQ(connected.count(), 0);
}

class SceneTimelineTest : public ::testing::Test
{
protected:
    QuickScene scene{QSize(216, 380)};
};

TEST_F(SceneTimelineTest, BuildNumberCountsDownSevenTapsThenSwitchesDeveloperModeOn)
{
    ASSERT_TRUE(loadOnboarding(scene, QStringLiteral("BuildNumberScene")));
    const QString row = QStringLiteral("buildNumberRow");
    // Attached after loading, so the starting text with 7 steps left is not recorded and is
    // checked separately. Seven taps then give seven messages.
    QSignalSpy messages(scene.find(QStringLiteral("progressMessage")), SIGNAL(textChanged(QString)));
    EXPECT_EQ(textOf(scene, QStringLiteral("progressMessage")), QStringLiteral("개발자가 되기까지 7단계 남았습니다"));
    ASSERT_TRUE(waitUntil([&] { return scene.root()->property("taps").toInt() == 7; }, 2500));
    // The seventh tap turns developer mode on: the count goes from 1 to the done message.
    EXPECT_TRUE(scene.root()->property("done").toBool());
    // From here on this name means the list and hides the shown() helper used by other tests.
    QStringList shown;
    for (const QList<QVariant> &message : messages)
        shown.append(message.at(0).toString());
    EXPECT_EQ(shown, (QStringList{"개발자가 되기까지 6단계 남았습니다", "개발자가 되기까지 5단계 남았습니다",
                                  "개발자가 되기까지 4단계 남았습니다", "개발자가 되기까지 3단계 남았습니다",
                                  "개발자가 되기까지 2단계 남았습니다", "개발자가 되기까지 1단계 남았습니다",
                                  "개발자 모드를 켰습니다! 🎉"}));
    EXPECT_EQ(textOf(scene, QStringLiteral("progressMessage")), QStringLiteral("개발자 모드를 켰습니다! 🎉"));
    EXPECT_EQ(scene.find(row)->property("subtitle").toString(), QStringLiteral("개발자 모드가 켜졌습니다"));
    // Leaves time for an eighth tap to show up if the count did not stop.
    QTest::qWait(400);
    EXPECT_EQ(scene.root()->property("taps").toInt(), 7) << "never counts past seven";
}

TEST_F(SceneTimelineTest, WirelessDebuggingSwitchesOnThenAsksToAllowAndStays)
{
    ASSERT_TRUE(loadOnboarding(scene, QStringLiteral("WirelessToggleScene")));
    QTest::qWait(400);
    EXPECT_FALSE(scene.root()->property("on").toBool());
    EXPECT_FALSE(shown(scene, QStringLiteral("allowDialog")));
    ASSERT_TRUE(waitUntil([&] { return scene.root()->property("on").toBool(); }, 700));
    // Read as soon as the switch turns on, which proves that the dialog comes after it and not
    // with it.
    EXPECT_FALSE(scene.root()->property("showDialog").toBool());
    ASSERT_TRUE(waitUntil([&] { return shown(scene, QStringLiteral("allowDialog")); }, 800));
    QTest::qWait(1500);
    EXPECT_TRUE(shown(scene, QStringLiteral("allowDialog")));
    EXPECT_FALSE(scene.find(QStringLiteral("usbDebuggingSwitch"))->property("on").toBool());
    EXPECT_TRUE(scene.find(QStringLiteral("wirelessDebuggingSwitch"))->property("on").toBool());
    EXPECT_DOUBLE_EQ(scene.find(QStringLiteral("allowDialog"))->scale(), 1.0);
}

TEST_F(SceneTimelineTest, ScanLineSweepsInsideTheQrCard)
{
    ASSERT_TRUE(loadOnboarding(scene, QStringLiteral("PairScene")));
    QQuickItem *card = scene.find(QStringLiteral("qrCard"));
    QQuickItem *line = scene.find(QStringLiteral("scanLine"));
    EXPECT_TRUE(card->clip());
    // Both start beyond any real position, so the first sample replaces them.
    double lowest = 1e9;
    double highest = -1e9;
    // 120 samples 20 ms apart cover at least 2.4 seconds, and the line must lie within the card at
    // each one.
    for (int i = 0; i < 120; ++i) {
        const double scanY = scene.root()->property("scanY").toDouble();
        lowest = std::min(lowest, scanY);
        highest = std::max(highest, scanY);
        EXPECT_GE(line->y(), 0);
        EXPECT_LE(line->y() + line->height(), card->height());
        QTest::qWait(20);
    }
    EXPECT_GE(lowest, -28);
    EXPECT_LE(highest, 28);
    // The full range from -28 to 28 is 56, so 40 leaves room for samples that miss the turning
    // points.
    EXPECT_GT(highest - lowest, 40) << "the line sweeps most of its way in 2.4 s";
}

TEST_F(SceneTimelineTest, AStepShownAgainStartsItsSceneFromTheBeginning)
{
    // Reduced motion keeps the guide from moving on by itself, while the scene inside still plays
    // its taps.
    QQuickItem *guide = loadOnboarding(scene, QStringLiteral("OnboardingGuideView"), {}, {{"reduceMotion", true}});
    ASSERT_TRUE(guide);
    QTest::qWait(1000);
    EXPECT_GE(scene.find(QStringLiteral("buildNumberScene"))->property("taps").toInt(), 2);
    guide->setProperty("scene", 1);
    QuickScene::settle(200);
    guide->setProperty("scene", 0);
    QuickScene::settle(50);
    // 50 ms is too short for a first tap, so 0 means a fresh start and not a resumed count. The
    // item is looked up again because the earlier one may be gone.
    EXPECT_EQ(scene.find(QStringLiteral("buildNumberScene"))->property("taps").toInt(), 0);
}

TEST(MockPhoneKit, PhoneKeepsItsHeightAndSwitchStartsInPlace)
{
    QuickScene scene{QSize(400, 500)};
    QQuickItem *root = scene.load(QStringLiteral(
        "import QtQuick\nimport Quorvanta.Onboarding\n"
        "Item { MockPhone { objectName: 'phone'; width: 300 }\n"
        "  MockSwitch { objectName: 'onSwitch'; on: true }\n"
        "  MockSwitch { objectName: 'offSwitch'; on: false; y: 40 }\n"
        "  MockRow { objectName: 'plainRow'; title: 'one'; y: 80; width: 200 } }"));
    ASSERT_TRUE(root);
    EXPECT_DOUBLE_EQ(scene.find(QStringLiteral("phone"))->height(), 408);
    EXPECT_DOUBLE_EQ(scene.find(QStringLiteral("phone"))->width(), 300);
    // The knob is 8 points off centre on its side from the first frame.
    QQuickItem *onKnob = scene.find(QStringLiteral("knob"), scene.find(QStringLiteral("onSwitch")));
    // Both switches contain an item named knob, so the second argument limits the search to one
    // switch.
    QQuickItem *offKnob = scene.find(QStringLiteral("knob"), scene.find(QStringLiteral("offSwitch")));
    // The centred position is (38 - 17) / 2 = 10.5, so the knob sits at 18.5 when on and 2.5 when
    // off. Nothing waits before this, so a knob that slid into place would fail.
    EXPECT_DOUBLE_EQ(onKnob->x(), (38 - 17) / 2.0 + 8);
    EXPECT_DOUBLE_EQ(offKnob->x(), (38 - 17) / 2.0 - 8);
    QQuickItem *row = scene.find(QStringLiteral("plainRow"));
    // The row was given only a title: its subtitle item still exists but must be hidden, and its
    // trailing slot must be empty.
    EXPECT_FALSE(scene.find(QStringLiteral("rowSubtitle"), row)->isVisible());
    EXPECT_TRUE(scene.find(QStringLiteral("rowTrailing"), row)->childItems().isEmpty());
}

} // namespace
