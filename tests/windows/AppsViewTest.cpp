/*
 * Loads the AppsView page in a real Qt Quick window, backed by a simulated phone, and checks what
 * becomes visible and what reaches the phone. The fixture joins the QML scene to the bridge, the
 * device manager, the mirror state and a recorder for window requests. Tests set up the phone
 * first, then call showPage, then wait for tiles, because the app list arrives asynchronously.
 * Items are found by object name, and the search state, the promotion card and the dialogs are
 * read back through their properties.
 */
#include "AppsFixture.h"
#include "support/DevicePoll.h"
#include "../ui/QuickScene.h"

#include "platform/UserDefaults.h"
#include "windows/AppWindowRequest.h"
#include "windows/MirrorWindowState.h"

#include <QQuickItem>
#include <QtQml/qqmlextensionplugin.h>

#include <gtest/gtest.h>

// These plugins are linked statically, so they must be referenced here for the QML imports in
// showPage to resolve.
Q_IMPORT_QML_PLUGIN(Quorvanta_BridgePlugin)
Q_IMPORT_QML_PLUGIN(Quorvanta_EnginePlugin)
Q_IMPORT_QML_PLUGIN(Quorvanta_WindowsPlugin)

// Stands in for the application's window router.
class RecordingScenes : public QObject
{
    Q_OBJECT

public:
    // Q_INVOKABLE lets the page call this by name. Requests are kept in call order, so a test can
    // compare two in a row.
    Q_INVOKABLE void openAppWindow(const QVariantMap &request) { requests.append(request); }
    QList<QVariantMap> requests;
};

namespace {

class AppsViewTest : public ::testing::Test, public AppsFixture
{
protected:
    // AppsFixture is a base class and is therefore built before this body runs, which makes
    // bridge() usable here. QML must have the instance before showPage loads a page.
    AppsViewTest() { BridgeManager::setQmlInstance(&bridge()); }
    ~AppsViewTest() override
    {
        // The scene goes first, while the bridge and the objects passed to the page still exist.
        // The stored dismissal is removed so that the promotion card shows again in the next test.
        scene.reset();
        BridgeManager::setQmlInstance(nullptr);
        UserDefaults::standard().remove("appsMultiWindowPromoDismissed");
    }

    void connectWith(const QJsonArray &apps, const QJsonObject &extra = {})
    {
        startPhone(apps, extra);
        ASSERT_TRUE(connectBridge()) << bridge().failureMessage().toStdString();
    }

    void showPage()
    {
        pollDevices(devices);
        // A second call in one test builds a new scene and then destroys the old one, so item
        // pointers kept from the earlier page must not be used afterwards.
        scene = std::make_unique<QuickScene>(QSize(900, 800));
        root = scene->load("import QtQuick\nimport Quorvanta.Windows\nAppsView {}",
                           {{"deviceManager", QVariant::fromValue<QObject *>(&devices)},
                            {"mirrorState", QVariant::fromValue(&mirrorState)},
                            {"scenes", QVariant::fromValue<QObject *>(&scenes)}});
        ASSERT_NE(root, nullptr);
    }

    QQuickItem *find(const QString &name) const { return scene->find(name, scene->window().contentItem()); }
    // A missing item counts as not shown. isVisible also takes the ancestors into account, so an
    // item inside a hidden parent is not shown either.
    bool shown(const QString &name) const
    {
        QQuickItem *item = find(name);
        return item && item->isVisible();
    }
    QStringList tileLabels() const
    {
        // The order of items in the tree need not match the order on screen, so the visible tiles
        // are sorted by scene position: top to bottom, then left to right within a row of equal y.
        QList<QQuickItem *> tiles = QuickScene::findAll("appTile", root);
        tiles.removeIf([](QQuickItem *tile) { return !tile->isVisible(); });
        std::sort(tiles.begin(), tiles.end(), [](QQuickItem *a, QQuickItem *b) {
            const QPointF pa = a->mapToScene({}), pb = b->mapToScene({});
            return pa.y() < pb.y() || (pa.y() == pb.y() && pa.x() < pb.x());
        });
        QStringList labels;
        for (QQuickItem *tile : tiles)
            labels.append(tile->property("label").toString());
        return labels;
    }
    // Gives null when no visible tile has the label, which includes an app whose row the grid has
    // not created. Callers wait for the tiles before they use the result.
    QQuickItem *tile(const QString &label) const
    {
        for (QQuickItem *item : QuickScene::findAll("appTile", root)) {
            if (item->property("label").toString() == label && item->isVisible())
                return item;
        }
        return nullptr;
    }
    QString countText() const { return find("appsCount")->property("text").toString(); }
    // Characters go in as separate key clicks and are added to the text already in the field.
    // toLatin1 limits this to Latin-1 text; Hangul could not be typed this way.
    void type(const QString &text)
    {
        QQuickItem *field = find("appsSearchField");
        field->forceActiveFocus();
        for (const QChar c : text)
            QTest::keyClick(&scene->window(), c.toLatin1());
    }
    // Emits the signal directly, so the handler runs before this returns, even for a disabled or
    // hidden button. Tests that care about those states check them separately.
    static void press(QQuickItem *item) { QMetaObject::invokeMethod(item, "clicked"); }
    bool waitForTiles(qsizetype count)
    {
        return waitUntil([&] { return tileLabels().size() == count; }, 10000);
    }

    DeviceManager devices;
    MirrorWindowState mirrorState{nullptr};
    RecordingScenes scenes;
    std::unique_ptr<QuickScene> scene;
    QQuickItem *root = nullptr;
};

TEST_F(AppsViewTest, WithoutAPhoneTheGateShowsAndTheRefreshButtonStays)
{
    simulator.setTransports({});
    showPage();
    EXPECT_TRUE(waitUntil([&] { return shown("noPhoneNotice"); }));
    QQuickItem *refresh = find("refreshAppsButton");
    ASSERT_TRUE(refresh && refresh->isVisible());
    ASSERT_TRUE(waitUntil([&] { return refresh->isEnabled(); }));
    // A reload without a phone has to end as well: the button must become enabled again rather
    // than stay locked.
    press(refresh);
    EXPECT_TRUE(waitUntil([&] { return refresh->isEnabled(); }));
    EXPECT_FALSE(shown("appsGrid"));
}

TEST_F(AppsViewTest, AnEmptyListLoadsOnAppearThenShowsTheEmptyState)
{
    // The slowed apps.list answer keeps the loading state up long enough for the polling wait to
    // see it.
    connectWith({}, {{"faults", QJsonObject{{"slow", QJsonObject{{"apps.list", 0.6}}}}}});
    showPage();
    ASSERT_TRUE(waitUntil([&] { return shown("appsLoading"); }, 5000));
    EXPECT_FALSE(find("refreshAppsButton")->isEnabled()) << "no second reload while one runs";
    ASSERT_TRUE(waitUntil([&] { return shown("appsEmpty"); }));
    EXPECT_FALSE(shown("appsLoading"));
    EXPECT_TRUE(find("refreshAppsButton")->isEnabled());

    // The phone now has apps: the refresh button brings them.
    setPhoneState(threeApps());
    press(find("refreshAppsButton"));
    ASSERT_TRUE(waitForTiles(3));
    EXPECT_EQ(tileLabels(), (QStringList{"카카오톡", "Settings", "Notes"}));
}

TEST_F(AppsViewTest, SearchFiltersTheGridAndTheCountButNeverShowsTheEmptyState)
{
    connectWith(threeApps());
    showPage();
    ASSERT_TRUE(waitForTiles(3));
    EXPECT_EQ(countText(), "3개");
    EXPECT_TRUE(shown("appsPromoCard"));
    EXPECT_FALSE(shown("clearSearchButton"));

    // Spaces alone filter nothing, so the count stays at 3, but the card and the clear button
    // follow the raw text and react to it.
    type("   ");
    EXPECT_EQ(countText(), "3개");
    EXPECT_TRUE(waitUntil([&] { return !shown("appsPromoCard"); })) << "the typed text hides the card";
    EXPECT_TRUE(shown("clearSearchButton"));

    press(find("clearSearchButton"));
    EXPECT_EQ(find("appsSearchField")->property("text").toString(), "");
    EXPECT_TRUE(waitUntil([&] { return shown("appsPromoCard"); }));

    // The label has no Latin letters, so the match must come from other app data and ignore case,
    // as with the package com.kakao.talk in the icon test.
    type("KAKAO");
    ASSERT_TRUE(waitForTiles(1));
    EXPECT_EQ(tileLabels(), QStringList{"카카오톡"});
    EXPECT_EQ(countText(), "1개");

    press(find("clearSearchButton"));
    type("no such app");
    // The empty state is kept for a phone without apps. A search without hits leaves the list in
    // place with a count of 0.
    ASSERT_TRUE(waitForTiles(0));
    EXPECT_EQ(countText(), "0개");
    EXPECT_TRUE(shown("appsList"));
    EXPECT_FALSE(shown("appsEmpty"));
}

TEST_F(AppsViewTest, IconsShowWhenTheyDecodeAndMonogramsOtherwise)
{
    // Three cases: a usable PNG, no icon at all, and icon data that does not give a picture. The
    // last two must both end with the monogram.
    connectWith({app("com.kakao.talk", "카카오톡", false, pngBase64()), app("org.example.notes", "Notes"),
                 app("com.broken.icon", "Broken", false, "bm90IGFuIGltYWdl")});
    showPage();
    ASSERT_TRUE(waitForTiles(3));
    const auto iconShown = [&](const QString &label) { return QuickScene::findAll("appIconImage", tile(label)).first()->isVisible(); };
    const auto monogramShown = [&](const QString &label) { return QuickScene::findAll("appIconMonogram", tile(label)).first()->isVisible(); };
    EXPECT_TRUE(waitUntil([&] { return iconShown("카카오톡"); }));
    EXPECT_FALSE(monogramShown("카카오톡"));
    EXPECT_TRUE(monogramShown("Notes"));
    EXPECT_TRUE(waitUntil([&] { return monogramShown("Broken"); }));
    EXPECT_FALSE(iconShown("Broken"));
}

TEST_F(AppsViewTest, SystemAppsOfferNoUninstall)
{
    connectWith(threeApps());
    showPage();
    ASSERT_TRUE(waitForTiles(3));
    struct Case
    {
        QString label;
        bool uninstallable;
    };
    for (const Case &c : {Case{"Settings", false}, Case{"카카오톡", true}}) {
        QQuickItem *item = tile(c.label);
        scene->hover(item);
        ASSERT_TRUE(waitUntil([&] { return item->property("hovering").toBool(); }, 3000)) << c.label.toStdString();
        EXPECT_TRUE(QuickScene::findAll("openWindowButton", item).first()->isVisible());
        EXPECT_EQ(QuickScene::findAll("uninstallButton", item).first()->isVisible(), c.uninstallable);
        QObject *menu = item->property("menu").value<QObject *>();
        // The menu has to be open before its entry is checked, because an item in a closed popup
        // reads as not visible whatever its own setting.
        scene->evaluate("menu.popup()", item);
        ASSERT_TRUE(waitUntil([&] { return menu->property("opened").toBool(); }, 3000));
        EXPECT_EQ(scene->evaluate("menu.itemAt(2).visible", item).toBool(), c.uninstallable);
        // The menu must be gone completely before the next tile is hovered, or it could still lie
        // over the grid.
        QMetaObject::invokeMethod(menu, "close");
        ASSERT_TRUE(waitUntil([&] { return !menu->property("visible").toBool(); }, 3000));
    }
}

TEST_F(AppsViewTest, AClickOpensTheAppOnThePhoneAndThePopOutAtOnce)
{
    connectWith(threeApps());
    showPage();
    ASSERT_TRUE(waitForTiles(3));
    QSignalSpy popout(&mirrorState, &MirrorWindowState::popoutWindowRequested);
    QQuickItem *kakao = tile("카카오톡");
    scene->click(kakao);
    // Checked without waiting: the pop-out is requested during the click itself, while the launch
    // record on the phone is waited for further down.
    EXPECT_EQ(popout.count(), 1);
    EXPECT_TRUE(kakao->property("pressed").toBool());
    EXPECT_TRUE(waitUntil([&] { return !kakao->property("pressed").toBool(); }, 2000)) << "it springs back";
    EXPECT_TRUE(waitUntil([&] { return !phoneRecords("launches.jsonl").isEmpty(); }));
}

TEST_F(AppsViewTest, OpenInANewWindowGoesToTheWindowRouterWithARequest)
{
    connectWith(threeApps());
    showPage();
    ASSERT_TRUE(waitForTiles(3));
    QQuickItem *settings = tile("Settings");
    // Emitting triggered() runs the menu entry without opening the menu. It is done twice to show
    // that two requests for the same app get different ids.
    scene->evaluate("menu.itemAt(1).triggered()", settings);
    scene->evaluate("menu.itemAt(1).triggered()", settings);
    ASSERT_EQ(scenes.requests.size(), 2);
    const auto request = AppWindowRequest::fromVariant(scenes.requests[0]);
    ASSERT_TRUE(request);
    EXPECT_EQ(request->serial, serial);
    EXPECT_EQ(request->package, "com.android.settings");
    EXPECT_EQ(request->label, "Settings");
    EXPECT_NE(scenes.requests[0]["id"], scenes.requests[1]["id"]);
}

TEST_F(AppsViewTest, ConfirmingAnUninstallClosesTheDialogAtOnceAndTheTileGoesOnSuccess)
{
    connectWith(threeApps());
    showPage();
    ASSERT_TRUE(waitForTiles(3));
    QObject *dialog = root->findChild<QObject *>("uninstallDialog");
    ASSERT_TRUE(dialog);

    scene->evaluate("uninstall()", tile("Notes"));
    ASSERT_TRUE(waitUntil([&] { return dialog->property("opened").toBool(); }, 3000));
    EXPECT_EQ(dialog->property("title").toString(), "‘Notes’를 삭제할까요?");
    // The buttons are searched from the window's content item, since an open dialog is shown in
    // the window's overlay and not below root.
    press(QuickScene::findAll("cancelUninstallButton", scene->window().contentItem()).first());
    ASSERT_TRUE(waitUntil([&] { return !dialog->property("visible").toBool(); }, 3000));
    EXPECT_TRUE(root->property("confirmingUninstall").isNull());

    // The delayed answer leaves time to check that the dialog is closed while all three tiles are
    // still there.
    simulator.setDelay("-s R58M shell pm uninstall", 0.5);
    scene->evaluate("uninstall()", tile("카카오톡"));
    ASSERT_TRUE(waitUntil([&] { return dialog->property("opened").toBool(); }, 3000));
    press(QuickScene::findAll("confirmUninstallButton", scene->window().contentItem()).first());
    EXPECT_TRUE(root->property("confirmingUninstall").isNull());
    // opened turns false as soon as closing starts, whereas visible can stay true during the exit
    // transition, so no wait is needed here.
    EXPECT_FALSE(dialog->property("opened").toBool()) << "closed before the phone answers";
    EXPECT_EQ(tileLabels().size(), 3);
    ASSERT_TRUE(waitForTiles(2));
    EXPECT_EQ(tileLabels(), (QStringList{"Settings", "Notes"}));
}

TEST_F(AppsViewTest, TheClosedPromotionNeverComesBack)
{
    connectWith(threeApps());
    showPage();
    ASSERT_TRUE(waitForTiles(3));
    ASSERT_TRUE(shown("appsPromoCard"));
    press(find("promoCloseButton"));
    EXPECT_TRUE(waitUntil([&] { return !shown("appsPromoCard"); }));
    EXPECT_TRUE(UserDefaults::standard().boolValue("appsMultiWindowPromoDismissed"));

    // The page shown again.
    showPage();
    // Without this wait the next check could pass merely because the page had not loaded yet.
    ASSERT_TRUE(waitForTiles(3));
    EXPECT_FALSE(shown("appsPromoCard"));
}

TEST_F(AppsViewTest, HundredsOfAppsMakeTilesOnlyForTheRowsOnScreen)
{
    QJsonArray many;
    // Every third app, from 0 on, has no icon, so both kinds of tile are in the grid.
    for (int i = 0; i < 400; ++i)
        many.append(app(QStringLiteral("com.example.app%1").arg(i), QStringLiteral("App %1").arg(i), false, i % 3 ? pngBase64() : QString()));
    connectWith(many);
    showPage();
    ASSERT_TRUE(waitUntil([&] { return countText() == "400개"; }));
    // The count covers all 400 apps, while findAll also counts hidden tiles, so fewer than 120
    // shows that the grid does not build a tile for each app.
    EXPECT_LT(QuickScene::findAll("appTile", root).size(), 120);
    QQuickItem *grid = find("appsGrid");
    QMetaObject::invokeMethod(grid, "positionViewAtEnd");
    ASSERT_TRUE(waitUntil([&] { return tile("App 399") != nullptr; }));
    // Checked again after the jump to the end, so tiles from the rows left behind must not pile
    // up.
    EXPECT_LT(QuickScene::findAll("appTile", root).size(), 120);
}

} // namespace

#include "AppsViewTest.moc"
