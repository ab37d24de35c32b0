#include "QtPrinters.h"
#include "QuickScene.h"
#include "ui/QuickItemAccessible.h"

#include <QAccessible>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

QQuickItem *loadControls(QuickScene &scene, const QString &body)
{
    QQuickItem *root = scene.load(QStringLiteral("import QtQuick\nimport Quorvanta.Ui\nItem {\n%1\n}").arg(body));
    QuickScene::settle(100);
    return root;
}

QAccessibleInterface *accessibleOf(QQuickItem *item)
{
    return QAccessible::queryAccessibleInterface(item);
}

void pressThroughScreenReader(QQuickItem *item)
{
    accessibleOf(item)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
}

} // namespace

// The user's choice, and only the user's, reaches `activated`: by click, arrow key or a screen
// reader's press; a value set from code moves the highlight and stores nothing.
TEST(SegmentedControlTest, ClicksKeysAndScreenReadersChooseCodeOnlyShows)
{
    QuickScene scene;
    ASSERT_TRUE(loadControls(scene, QStringLiteral(R"(
        property var chosen: []
        SegmentedControl {
            objectName: "aspect"
            width: 240
            model: ["16:9", "4:3", "9:16"]
            currentIndex: 0
            onActivated: index => chosen = chosen.concat([index])
        }
    )")));
    QQuickItem *control = scene.find("aspect");
    const auto chosen = [&] { return scene.root()->property("chosen").toList(); };

    scene.click(scene.find("aspectSegment1"));
    EXPECT_EQ(control->property("currentIndex").toInt(), 1);
    scene.click(scene.find("aspectSegment1"));
    EXPECT_EQ(chosen(), QVariantList{1}) << "choosing the chosen segment again stores nothing";

    QQuickItem *middle = scene.find("aspectSegment1");
    middle->forceActiveFocus();
    QTest::keyClick(&scene.window(), Qt::Key_Right);
    EXPECT_EQ(control->property("currentIndex").toInt(), 2);
    EXPECT_TRUE(scene.find("aspectSegment2")->hasActiveFocus()) << "focus follows the choice";
    QTest::keyClick(&scene.window(), Qt::Key_Right);
    EXPECT_EQ(control->property("currentIndex").toInt(), 2) << "the last segment stays chosen";

    pressThroughScreenReader(scene.find("aspectSegment0"));
    EXPECT_EQ(chosen(), (QVariantList{1, 2, 0}));

    control->setProperty("currentIndex", 1);
    EXPECT_EQ(chosen(), (QVariantList{1, 2, 0}));
}

// Each segment is read as a radio button with its label and whether it is chosen.
TEST(SegmentedControlTest, ScreenReadersReadEachSegmentAndItsState)
{
    QuickScene scene;
    ASSERT_TRUE(loadControls(scene, QStringLiteral(R"(
        SegmentedControl { objectName: "facing"; model: ["전면", "후면"]; currentIndex: 1; Accessible.name: "카메라" }
    )")));
    EXPECT_EQ(accessibleOf(scene.find("facing"))->text(QAccessible::Name), "카메라");
    for (const auto &[name, label, chosen] : {std::tuple{"facingSegment0", "전면", false},
                                              std::tuple{"facingSegment1", "후면", true}}) {
        QAccessibleInterface *segment = accessibleOf(scene.find(name));
        EXPECT_EQ(segment->role(), QAccessible::RadioButton) << name;
        EXPECT_EQ(segment->text(QAccessible::Name), label) << name;
        EXPECT_EQ(segment->state().checked, chosen) << name;
    }
}

// A screen reader's press flips the switch and says so through `toggled`, as a click does, so the
// setting behind it is stored; a disabled switch ignores it.
TEST(ThemedSwitchTest, ScreenReaderPressTogglesLikeAClick)
{
    QuickScene scene;
    ASSERT_TRUE(loadControls(scene, QStringLiteral(R"(
        property int toggles: 0
        ThemedSwitch { objectName: "on"; text: "노이즈 캔슬링"; onToggled: toggles++ }
        ThemedSwitch { objectName: "off"; y: 40; text: "잠김"; enabled: false; onToggled: toggles++ }
    )")));
    QQuickItem *toggle = scene.find("on");
    pressThroughScreenReader(toggle);
    EXPECT_TRUE(toggle->property("checked").toBool());
    scene.click(toggle);
    EXPECT_FALSE(toggle->property("checked").toBool());
    pressThroughScreenReader(scene.find("off"));
    EXPECT_FALSE(scene.find("off")->property("checked").toBool());
    EXPECT_EQ(scene.root()->property("toggles").toInt(), 2);
    EXPECT_EQ(accessibleOf(toggle)->text(QAccessible::Name), "노이즈 캔슬링");
    EXPECT_GT(toggle->width(), 36 + 8) << "the label and the switch both fit";
}

// The field shows the current choice and the list its rows, from any kind of model; screen
// readers read the picker's name and its current text.
TEST(ThemedComboBoxTest, ShowsTheChoiceAndItsRows)
{
    QuickScene scene(QSize(400, 400));
    ASSERT_TRUE(loadControls(scene, QStringLiteral(R"qml(
        ThemedComboBox {
            objectName: "quality"
            width: 160
            model: ["표준 (720p)", "높음 (1080p)", "최고 (4K)"]
            currentIndex: 1
            Accessible.name: "화질"
        }
    )qml")));
    QQuickItem *combo = scene.find("quality");
    EXPECT_EQ(combo->property("displayText").toString(), "높음 (1080p)");
    EXPECT_EQ(scene.evaluate("contentItem.text", combo).toString(), "높음 (1080p)");
    QAccessibleInterface *readOut = accessibleOf(combo);
    EXPECT_EQ(readOut->text(QAccessible::Name), "화질");
    EXPECT_EQ(readOut->text(QAccessible::Description), "높음 (1080p)");

    pressThroughScreenReader(combo);
    QuickScene::settle(300);
    ASSERT_TRUE(scene.evaluate("popup.visible", combo).toBool());
    EXPECT_EQ(scene.evaluate("[0, 1, 2].map(i => popup.contentItem.itemAtIndex(i).contentItem.text)", combo).toStringList(),
              (QStringList{"표준 (720p)", "높음 (1080p)", "최고 (4K)"}));
}

// Screen readers hear a control that cannot be used as disabled, whether it or a parent of it
// is turned off, and as enabled again once it can be used.
TEST(QuickItemAccessibleTest, ScreenReadersHearDisabledControlsAsDisabled)
{
    QuickItemAccessible::install();
    QuickScene scene;
    ASSERT_TRUE(loadControls(scene, QStringLiteral(R"(
        ProminentButton { objectName: "connect"; text: "연결"; enabled: false }
        Item {
            objectName: "card"
            y: 40
            enabled: false
            ThemedSwitch { objectName: "inside"; text: "항상 켜짐" }
        }
        SecondaryButton { objectName: "cancel"; y: 80; text: "취소" }
    )")));
    const auto disabled = [&](const char *name) { return bool(accessibleOf(scene.find(name))->state().disabled); };
    EXPECT_TRUE(disabled("connect"));
    EXPECT_TRUE(disabled("inside")) << "a control inside a disabled card";
    EXPECT_FALSE(disabled("cancel"));

    scene.find("connect")->setEnabled(true);
    scene.find("card")->setEnabled(true);
    EXPECT_FALSE(disabled("connect"));
    EXPECT_FALSE(disabled("inside"));
    EXPECT_EQ(accessibleOf(scene.find("connect"))->role(), QAccessible::Button) << "the rest is Qt's own description";
    EXPECT_EQ(accessibleOf(scene.find("connect"))->text(QAccessible::Name), "연결");
}

// A screen reader's press chooses a radio button as a click does, once, and leaves a disabled
// one alone.
TEST(ThemedRadioButtonTest, ScreenReaderPressChoosesLikeAClick)
{
    QuickScene scene;
    ASSERT_TRUE(loadControls(scene, QStringLiteral(R"(
        property var clicks: []
        ThemedRadioButton { objectName: "korean"; text: "한국어"; checked: true; onClicked: clicks = clicks.concat(["ko"]) }
        ThemedRadioButton { objectName: "english"; y: 30; text: "English"; onClicked: clicks = clicks.concat(["en"]) }
        ThemedRadioButton { objectName: "locked"; y: 60; text: "日本語"; enabled: false; onClicked: clicks = clicks.concat(["ja"]) }
    )")));
    pressThroughScreenReader(scene.find("english"));
    EXPECT_TRUE(scene.find("english")->property("checked").toBool());
    EXPECT_FALSE(scene.find("korean")->property("checked").toBool()) << "one choice at a time";
    pressThroughScreenReader(scene.find("locked"));
    EXPECT_FALSE(scene.find("locked")->property("checked").toBool());
    scene.click(scene.find("korean"));
    EXPECT_EQ(scene.root()->property("clicks").toStringList(), (QStringList{"en", "ko"}));

    QAccessibleInterface *readOut = accessibleOf(scene.find("korean"));
    EXPECT_EQ(readOut->role(), QAccessible::RadioButton);
    EXPECT_EQ(readOut->text(QAccessible::Name), "한국어");
    EXPECT_TRUE(readOut->state().checked);
}

// A screen reader's increase and decrease move the slider one step and say so through `moved`,
// as a drag or an arrow key does, so the value behind it is stored; a disabled slider stays put.
TEST(ThemedSliderTest, ScreenReaderStepsMoveItLikeTheUser)
{
    QuickScene scene;
    ASSERT_TRUE(loadControls(scene, QStringLiteral(R"(
        property var stored: []
        ThemedSlider {
            objectName: "gain"; width: 200; from: 50; to: 400; stepSize: 25; value: 100
            onMoved: stored = stored.concat([value])
        }
        ThemedSlider { objectName: "locked"; y: 40; width: 200; enabled: false; value: 0.5 }
    )")));
    QAccessibleActionInterface *actions = accessibleOf(scene.find("gain"))->actionInterface();
    actions->doAction(QAccessibleActionInterface::increaseAction());
    actions->doAction(QAccessibleActionInterface::increaseAction());
    actions->doAction(QAccessibleActionInterface::decreaseAction());
    EXPECT_EQ(scene.root()->property("stored").toList(), (QVariantList{125.0, 150.0, 125.0}));

    scene.find("gain")->forceActiveFocus();
    QTest::keyClick(&scene.window(), Qt::Key_Right);
    EXPECT_EQ(scene.root()->property("stored").toList().last(), 150.0);

    accessibleOf(scene.find("locked"))->actionInterface()->doAction(QAccessibleActionInterface::increaseAction());
    EXPECT_EQ(scene.find("locked")->property("value").toDouble(), 0.5);
}
