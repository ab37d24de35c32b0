/*
 * Loads the real MainWindow QML into a test scene and drives it by mouse, keyboard and the C++
 * NavigationModel, then reads back items, properties and pixels. The fixture owns the model and
 * hands it to the window, so a click in the sidebar shows up in navigation, and a navigate() call
 * shows up in the screen stack. Calls, phone messages and the guide are fed by small stub QML
 * files and a fake bridge object. Tests must call load() before looking up items, and let the
 * event loop run after a change before judging its effect.
 */
#include "QuickScene.h"

#include "platform/crash/CrashClient.h"
#include "support/TestEnvironment.h"
#include "ui/NavigationModel.h"

#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <atomic>

namespace {

// From top to bottom. The layout test and the keyboard walk both depend on this order.
const QStringList sidebarOrder{"devices", "calls", "messages", "notifications", "mirror", "apps",
                               "webcam", "gallery", "media", "files", "help", "settings"};

class MainWindowTest : public ::testing::Test
{
protected:
    // The body is pasted into the MainWindow element, so a test can set properties or declare
    // components there. Returns what the scene loaded, which callers assert before going on.
    QQuickItem *load(const QString &body = {})
    {
        QQuickItem *root = scene.load(QStringLiteral("import QtQuick\nimport Quorvanta.Ui\nMainWindow {\n%1\n}").arg(body),
                                      {{QStringLiteral("navigation"), QVariant::fromValue(&navigation)}});
        QuickScene::settle(300);
        return root;
    }
    QQuickItem *row(const QString &section) { return scene.find(QStringLiteral("row-") + section); }
    QQuickItem *currentScreen()
    {
        // Evaluated in the stack's own QML context; null while the stack is empty.
        return scene.evaluate(QStringLiteral("screenStack.currentItem"), scene.find("screenStack")).value<QQuickItem *>();
    }
    QObject *bridge() { return scene.root()->property("bridge").value<QObject *>(); }
    // The address of a QML file with this text, for the window's panels given by address.
    QString qmlFile(const QString &name, const QString &qml)
    {
        QFile file(stubs.filePath(name));
        if (!file.open(QIODevice::WriteOnly))
            return {};
        // The text may still sit in the file's buffer when the address is built; the QFile's
        // destructor writes it out on return, before the caller loads the QML.
        file.write(qml.toUtf8());
        return QUrl::fromLocalFile(file.fileName()).toString();
    }
    QString fakeBridge()
    {
        // Both properties start as null, meaning no call and no message. Tests change them later
        // through bridge(), and the window's bindings follow.
        return QStringLiteral("bridge: QtObject { property var activeCall: null; property var phoneActionToast: null }\n"
                              "callOverlay: \"%1\"")
            .arg(qmlFile(QStringLiteral("CallPanel.qml"),
                         QStringLiteral("import QtQuick\nRectangle { objectName: \"callPanel\"; property var call; "
                                        "width: 240; height: 120 }")));
    }
    QString guide()
    {
        // The stub declares the dismiss signal so that a test can emit it in place of a user
        // closing the guide.
        return QStringLiteral("onboardingGuide: \"%1\"")
            .arg(qmlFile(QStringLiteral("Guide.qml"),
                         QStringLiteral("import QtQuick\nRectangle { objectName: \"guide\"; signal dismiss(); "
                                        "width: 300; height: 200 }")));
    }

    QTemporaryDir stubs;
    // Declared before the scene and so destroyed after it: the QML holds a plain pointer to this
    // model. The folder with the stub files outlives the scene for the same reason of order.
    NavigationModel navigation{QStringList{}};
    QuickScene scene{QSize(1100, 720)};
};

} // namespace

TEST_F(MainWindowTest, SidebarListsTheTwelveSectionsInTheirBlocks)
{
    ASSERT_TRUE(load());
    // Starts below zero so that a first row at y = 0 passes; after that each row must lie strictly
    // lower than the one before.
    qreal previousY = -1;
    for (const QString &section : sidebarOrder) {
        QQuickItem *sectionRow = row(section);
        ASSERT_NE(sectionRow, nullptr) << section.toStdString();
        const qreal y = sectionRow->mapToScene(QPointF(0, 0)).y();
        EXPECT_GT(y, previousY) << section.toStdString();
        previousY = y;
    }
    EXPECT_EQ(scene.evaluate("Accessible.name", row("calls")).toString(), "전화·연락처");
    EXPECT_TRUE(scene.evaluate("Accessible.selected", row("devices")).toBool());
    EXPECT_EQ(currentScreen()->objectName(), "screen-devices");
}

TEST_F(MainWindowTest, TheFirstFrameDoesNotWaitForTheOpeningScreen)
{
    // What the first frame takes from the items: read while they are handed to the renderer.
    std::atomic<int> screensAtFirstFrame = -1;
    // Connected before load(), which already runs the event loop and would let the first frame
    // pass unseen. The direct connection runs the lambda at the moment of synchronizing, when the
    // GUI thread is held and the items cannot change; a queued one would read the depth later,
    // perhaps with the screen already there.
    QObject::connect(
        &scene.window(), &QQuickWindow::beforeSynchronizing, &scene.window(),
        [&] {
            if (screensAtFirstFrame < 0)
                screensAtFirstFrame = scene.find(QStringLiteral("screenStack"))->property("depth").toInt();
        },
        Qt::DirectConnection);
    ASSERT_TRUE(load());
    ASSERT_TRUE(QTest::qWaitFor([&] { return screensAtFirstFrame >= 0; }, 5000));
    EXPECT_EQ(screensAtFirstFrame, 0);
    ASSERT_NE(currentScreen(), nullptr);
    EXPECT_EQ(currentScreen()->objectName(), "screen-devices");
}

TEST_F(MainWindowTest, ChoosingASectionBuildsANewScreenAndReselectingKeepsIt)
{
    ASSERT_TRUE(load());
    // The crash client is shared by the whole process, so the count is taken relative to its state
    // after loading.
    const qsizetype breadcrumbsBefore = CrashClient::shared().scope().breadcrumbs().size();
    // QPointer turns null when the item is destroyed, which is how the test tells a discarded
    // screen from a hidden one.
    QPointer<QQuickItem> devicesScreen = currentScreen();

    scene.click(row("mirror"));
    QuickScene::settle();
    EXPECT_EQ(navigation.selection(), Feature::mirror);
    QPointer<QQuickItem> mirrorScreen = currentScreen();
    ASSERT_TRUE(mirrorScreen);
    EXPECT_EQ(mirrorScreen->objectName(), "screen-mirror");
    EXPECT_TRUE(devicesScreen.isNull()) << "the screen left is discarded";

    scene.click(row("mirror"));
    QuickScene::settle();
    EXPECT_EQ(currentScreen(), mirrorScreen.data()) << "re-selecting does not rebuild";
    EXPECT_EQ(CrashClient::shared().scope().breadcrumbs().size(), breadcrumbsBefore + 2)
        << "both clicks leave a breadcrumb";

    // Both steps happen before the event loop runs again. Although the selection ends where it
    // began, the old mirror screen is gone and a new one stands in its place.
    navigation.navigate(Feature::devices);
    navigation.navigate(Feature::mirror);
    QuickScene::settle();
    EXPECT_TRUE(mirrorScreen.isNull());
    EXPECT_EQ(currentScreen()->objectName(), "screen-mirror");
}

TEST_F(MainWindowTest, SectionsWithoutAScreenShowThePreparingState)
{
    ASSERT_TRUE(load());
    navigation.navigate(Feature::webcam);
    QuickScene::settle();
    QQuickItem *screen = currentScreen();
    EXPECT_EQ(screen->property("title").toString(), "웹캠 · 마이크");
    EXPECT_EQ(screen->property("message").toString(), "준비 중");
    EXPECT_EQ(screen->property("symbol").toString(), "web.camera");
}

TEST_F(MainWindowTest, ScreensOfLaterSubsystemsReplaceThePlaceholder)
{
    // The map's key is the section's name. The stub sets no objectName, so finding "screen-files"
    // shows that the window names the screens it builds.
    ASSERT_TRUE(load(QStringLiteral("screens: ({ files: filesScreen })\n"
                                    "Component { id: filesScreen; Item { property var feature } }")));
    navigation.navigate(Feature::files);
    QuickScene::settle();
    EXPECT_EQ(currentScreen()->objectName(), "screen-files");
    // Reading a property that an item does not have gives an invalid QVariant; the placeholder
    // would have a message here.
    EXPECT_FALSE(currentScreen()->property("message").isValid());
}

TEST_F(MainWindowTest, HoverFillNeverStacksOnTheSelectedRow)
{
    ASSERT_TRUE(load());
    // Devices is the section selected at the start, so this row is hovered and selected at once.
    // The hover is still registered, but its fill must stay off.
    scene.hover(row("devices"));
    QuickScene::settle(400);
    EXPECT_TRUE(row("devices")->property("hovered").toBool());
    EXPECT_FALSE(row("devices")->property("hoverFillShown").toBool());
    EXPECT_DOUBLE_EQ(scene.find("hoverFill", row("devices"))->opacity(), 0.0);

    scene.hover(row("files"));
    // Time for the fill to fade in; its full strength is an opacity of 0.05.
    QuickScene::settle(400);
    EXPECT_TRUE(row("files")->property("hoverFillShown").toBool());
    EXPECT_NEAR(scene.find("hoverFill", row("files"))->opacity(), 0.05, 0.005);
    EXPECT_DOUBLE_EQ(scene.find("hoverFill", row("devices"))->opacity(), 0.0);
}

// Tab enters the sidebar, the arrow keys walk its rows, Return opens the focused section; the
// focused row, and only it, shows its focus ring.
TEST_F(MainWindowTest, KeyboardReachesEverySectionWithAVisibleFocus)
{
    ASSERT_TRUE(load());
    scene.window().requestActivate();
    QTest::keyClick(&scene.window(), Qt::Key_Tab);
    // Tab lands on the first row and Down reaches the other eleven. The focus check is an ASSERT
    // because every later key press starts from the row reached here.
    for (qsizetype index = 0; index < sidebarOrder.size(); ++index) {
        const QString &section = sidebarOrder.at(index);
        if (index > 0)
            QTest::keyClick(&scene.window(), Qt::Key_Down);
        ASSERT_EQ(scene.window().activeFocusItem(), row(section)) << section.toStdString();
        EXPECT_TRUE(scene.find("focusRing", row(section))->isVisible()) << section.toStdString();
        if (index > 0) {
            EXPECT_FALSE(scene.find("focusRing", row(sidebarOrder.at(index - 1)))->isVisible());
        }
    }
    // The walk ended on settings, the last row. One Up gives help, opened with Return, and the
    // next gives files, opened with Space.
    QTest::keyClick(&scene.window(), Qt::Key_Up);
    EXPECT_EQ(scene.window().activeFocusItem(), row("help"));
    QTest::keyClick(&scene.window(), Qt::Key_Return);
    EXPECT_EQ(navigation.selectionRawValue(), "help");
    QTest::keyClick(&scene.window(), Qt::Key_Up);
    QTest::keyClick(&scene.window(), Qt::Key_Space);
    EXPECT_EQ(navigation.selectionRawValue(), "files");
}

TEST_F(MainWindowTest, SelectionHighlightGlidesToTheChosenRow)
{
    ASSERT_TRUE(load());
    QQuickItem *pill = scene.find("selectionPill");
    ASSERT_NE(pill, nullptr);
    navigation.navigate(Feature::settings);
    // Long enough for the glide to end; measured sooner, the pill could still be between two rows.
    QuickScene::settle(1000);
    // Both positions are taken in scene coordinates, so the comparison holds whatever parents the
    // two items have.
    const QPointF pillTop = pill->mapToScene(QPointF(0, 0));
    const QPointF rowTop = row("settings")->mapToScene(QPointF(0, 0));
    EXPECT_NEAR(pillTop.y(), rowTop.y(), 0.5);
    EXPECT_DOUBLE_EQ(pill->height(), row("settings")->height());
}

TEST_F(MainWindowTest, SidebarWidthStaysBetweenItsLimits)
{
    ASSERT_TRUE(load());
    QQuickItem *sidebar = scene.find("sidebar");
    EXPECT_DOUBLE_EQ(sidebar->width(), 260);
    // Widths asked for are held between 236 and 320: 100 becomes 236, 500 becomes 320, and 280
    // stays. The first pair spells out its type so that the list's element type can be deduced.
    for (const auto &[asked, expected] : {std::pair{100, 236}, {500, 320}, {280, 280}}) {
        scene.evaluate(QStringLiteral("SplitView.preferredWidth = %1").arg(asked), sidebar);
        QuickScene::settle(50);
        EXPECT_DOUBLE_EQ(sidebar->width(), expected) << asked;
    }
}

TEST_F(MainWindowTest, CallOverlayIsShownExactlyWhileACallIsSet)
{
    ASSERT_TRUE(load(fakeBridge()));
    EXPECT_EQ(scene.find("callPanel"), nullptr);

    bridge()->setProperty("activeCall", QVariantMap{{"state", "ringing"}, {"incoming", true}});
    QuickScene::settle();
    // Searched from the window's content item, as the layer need not lie below the loaded root.
    QQuickItem *layer = scene.find("callLayer", scene.window().contentItem());
    ASSERT_TRUE(layer);
    EXPECT_TRUE(layer->isVisible());
    QQuickItem *panel = scene.find("callPanel", layer);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->property("call").toMap().value("state").toString(), "ringing");

    // A new map replaces the old one, but the panel must remain the same item and take the new
    // state through its property; rebuilding it on each change would lose whatever the panel
    // holds.
    bridge()->setProperty("activeCall", QVariantMap{{"state", "active"}, {"incoming", true}});
    QuickScene::settle(100);
    EXPECT_EQ(scene.find("callPanel", layer), panel) << "a changed call keeps the overlay";
    EXPECT_EQ(panel->property("call").toMap().value("state").toString(), "active");

    bridge()->setProperty("activeCall", QVariant());
    QuickScene::settle();
    EXPECT_FALSE(layer->isVisible());
    // The panel itself is gone, beyond its layer being hidden.
    EXPECT_EQ(scene.find("callPanel", scene.window().contentItem()), nullptr);
}

TEST_F(MainWindowTest, PhoneActionMessageComesAndGoesWithTheBridgeText)
{
    ASSERT_TRUE(load(fakeBridge()));
    QQuickItem *toast = scene.find("phoneActionToast");
    EXPECT_FALSE(toast->isVisible());

    // What counts is whether a text is set and not whether it is truthy: an empty string is false
    // in QML, yet the capsule appears, with its text item hidden.
    bridge()->setProperty("phoneActionToast", QString(""));
    QuickScene::settle();
    EXPECT_TRUE(toast->isVisible()) << "an empty text still shows the capsule";
    EXPECT_FALSE(scene.find("message", toast)->isVisible());
    // The capsule's lower edge sits 24 above the bottom of the window.
    EXPECT_NEAR(toast->y() + toast->height(), scene.root()->height() - 24, 0.5);

    bridge()->setProperty("phoneActionToast", QString("휴대폰 벨을 울렸어요"));
    QuickScene::settle(100);
    EXPECT_EQ(toast->property("message").toString(), "휴대폰 벨을 울렸어요");
    QAccessibleInterface *announced = QAccessible::queryAccessibleInterface(toast);
    ASSERT_TRUE(announced);
    EXPECT_EQ(announced->role(), QAccessible::AlertMessage) << "screen readers read an alert when it appears";
    EXPECT_EQ(announced->text(QAccessible::Name), "휴대폰 벨을 울렸어요");

    bridge()->setProperty("phoneActionToast", QVariant());
    QuickScene::settle();
    EXPECT_FALSE(toast->isVisible());
}

TEST_F(MainWindowTest, GuideSheetOnceClosedStaysClosed)
{
    ASSERT_TRUE(load(QStringLiteral("showGuideOnLaunch: true\n") + guide()));
    QObject *sheet = scene.root()->findChild<QObject *>("guideSheet");
    ASSERT_NE(sheet, nullptr);
    EXPECT_TRUE(sheet->property("visible").toBool());
    // This local hides the fixture's guide() from here on, so the stub has to be loaded before it.
    QObject *guide = scene.root()->findChild<QObject *>("guide");
    ASSERT_NE(guide, nullptr);
    // Emits the stub's signal. The window answers by resetting showGuideOnLaunch itself, and with
    // that false the sheet stays closed.
    scene.evaluate("dismiss()", guide);
    QuickScene::settle();
    EXPECT_FALSE(scene.root()->property("showGuideOnLaunch").toBool());
    EXPECT_FALSE(sheet->property("visible").toBool());
}

// The guide plays itself: made while its sheet is closed, it would keep the window drawing.
TEST_F(MainWindowTest, GuideIsMadeOnlyWhileItsSheetShows)
{
    ASSERT_TRUE(load(guide()));
    QObject *sheet = scene.root()->findChild<QObject *>("guideSheet");
    ASSERT_NE(sheet, nullptr);
    EXPECT_FALSE(sheet->property("visible").toBool());
    EXPECT_EQ(scene.root()->findChild<QObject *>("guide"), nullptr);

    scene.root()->setProperty("showGuideOnLaunch", true);
    // Polled because the guide need not exist yet when setProperty returns.
    EXPECT_TRUE(QTest::qWaitFor([&] { return scene.root()->findChild<QObject *>("guide") != nullptr; }, 5000));
}

TEST_F(MainWindowTest, RendersAsADesktopWindowWithHangul)
{
    ASSERT_TRUE(load());
    navigation.navigate(Feature::messages);
    QuickScene::settle(1000);
    const QImage image = scene.grab();
    // The picture is kept in the build folder for a person to look at; the test itself judges one
    // pixel.
    const QString folder = TestEnvironment::buildDir() + QStringLiteral("/test-artifacts");
    QDir().mkpath(folder);
    EXPECT_TRUE(image.save(folder + QStringLiteral("/MainWindow.png")));

    // The selection highlight is a light accent green behind the messages row.
    const QPointF inPill = scene.find("selectionPill")->mapToScene(QPointF(200, 4));
    const QColor pillColour = image.pixelColor(inPill.toPoint());
    // Comparing the channels leaves the exact tint open: green has to be the strongest of the
    // three.
    EXPECT_GT(pillColour.green(), pillColour.red());
    EXPECT_GT(pillColour.green(), pillColour.blue());
}
