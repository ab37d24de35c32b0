/*
 * Checks the drawn phone body with its screen: first its proportions for each form, then how a
 * picture replaces the placeholder. The picture is handed over through the properties image,
 * hasImage and phoneRevision. A change of revision starts a fade, while a new image alone is
 * swapped in directly.
 */
#include "../ui/QuickScene.h"

#include <QQuickItem>
#include <QtQml/qqmlextensionplugin.h>

#include <gtest/gtest.h>

Q_IMPORT_QML_PLUGIN(Quorvanta_UiPlugin)
Q_IMPORT_QML_PLUGIN(Quorvanta_BridgePlugin)
Q_IMPORT_QML_PLUGIN(Quorvanta_HomePlugin)

namespace {

TEST(DeviceScreenHeroTest, BodyWidthFollowsTheFormAtTheCardsHeight)
{
    struct Case
    {
        const char *form;
        double width;
    };
    // All widths are fractions of the height 280: fold 0.86 × 280 = 240.8, flip 0.5, tablet 0.72,
    // and 0.462 for the rest, which gives 129.36.
    const Case cases[] = {{"fold", 240.8}, {"flip", 140}, {"tablet", 201.6}, {"ultra", 129.36}, {"pixel", 129.36},
                          {"generic", 129.36}};
    for (const Case &c : cases) {
        QuickScene scene;
        ASSERT_TRUE(scene.load(QStringLiteral("import QtQuick\nimport Quorvanta.Home\n"
                                              "Item { DeviceScreenHero { objectName: \"hero\"; height: 280; form: \"%1\" } }")
                                   .arg(QLatin1String(c.form))))
            << c.form;
        QQuickItem *hero = scene.find(QStringLiteral("hero"));
        EXPECT_NEAR(hero->width(), c.width, 0.01) << c.form;
        QQuickItem *screen = scene.find(QStringLiteral("heroScreen"));
        // The bezel is 0.028 × 280 = 7.84 on each side, so the screen is 15.68 smaller than the
        // body both ways: 280 - 15.68 = 264.32 high.
        EXPECT_NEAR(screen->width(), c.width - 2 * 7.84, 0.01) << c.form;
        EXPECT_NEAR(screen->height(), 264.32, 0.01) << c.form;
        QQuickItem *hole = scene.find(QStringLiteral("heroCameraHole"));
        EXPECT_NEAR(hole->width(), 5.6, 0.01);
        // 119.28 above the centre.
        EXPECT_NEAR(hole->y() + hole->height() / 2 - 140, -119.28, 0.01);
    }
}

TEST(DeviceScreenHeroTest, ShowsThePlaceholderUntilAPictureArrivesAndFadesInOnlyAPhonesFirst)
{
    QuickScene scene;
    ASSERT_TRUE(scene.load(QStringLiteral("import QtQuick\nimport Quorvanta.Home\n"
                                          "Item { DeviceScreenHero { objectName: \"hero\"; height: 280 } }")));
    QQuickItem *hero = scene.find(QStringLiteral("hero"));
    QQuickItem *placeholder = scene.find(QStringLiteral("heroPlaceholder"));
    QQuickItem *picture = scene.find(QStringLiteral("heroPicture"));
    EXPECT_TRUE(placeholder->isVisible());
    EXPECT_FALSE(picture->isVisible());

    // A red screen as the store publishes it.
    QImage red(324, 720, QImage::Format_ARGB32_Premultiplied);
    red.fill(Qt::red);
    hero->setProperty("image", QVariant::fromValue(red));
    hero->setProperty("hasImage", true);
    hero->setProperty("phoneRevision", 1);
    EXPECT_FALSE(placeholder->isVisible());
    EXPECT_TRUE(picture->isVisible());
    // No event loop has run since the properties were set, so the fade is still near its start.
    // After settle(700) it must be over.
    EXPECT_LT(picture->opacity(), 0.5);
    QuickScene::settle(700);
    EXPECT_DOUBLE_EQ(picture->opacity(), 1.0);
    const QImage frame = scene.grab();
    const QPointF centre = hero->mapToScene(QPointF(hero->width() / 2, hero->height() / 2));
    // The picture is a single colour, so scaling and cropping cannot change the pixel at the
    // centre.
    EXPECT_EQ(frame.pixelColor(centre.toPoint()), QColor(Qt::red));

    // A later picture of the same phone replaces it without a fade.
    QImage blue(324, 720, QImage::Format_ARGB32_Premultiplied);
    blue.fill(Qt::blue);
    hero->setProperty("image", QVariant::fromValue(blue));
    // phoneRevision was left at 1, so the opacity must not drop, not even for a moment after the
    // change.
    EXPECT_DOUBLE_EQ(picture->opacity(), 1.0);
    QuickScene::settle(100);
    EXPECT_EQ(scene.grab().pixelColor(centre.toPoint()), QColor(Qt::blue));
}

} // namespace
