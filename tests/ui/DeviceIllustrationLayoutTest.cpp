/*
 * Pins the geometry that DeviceIllustrationLayout::compute derives from a device form and the
 * space available, and the form names that DeviceIllustration exchanges with QML. The outline is
 * fitted into the space at the form's fixed ratio, and the measures inside it are checked against
 * the size that results. The tests are pure arithmetic and need no window.
 */
#include "ui/DeviceIllustration.h"
#include "ui/DeviceIllustrationLayout.h"

#include <QList>

#include <gtest/gtest.h>

using Form = DeviceForm::Form;

TEST(DeviceIllustrationLayoutTest, EachFormKeepsItsRatioInASquare)
{
    const QList<std::pair<Form, QSizeF>> cases{
        {Form::Generic, {94, 200}}, {Form::Base, {94, 200}}, {Form::Pixel, {94, 200}}, {Form::Ultra, {94, 200}},
        {Form::Plus, {94, 200}}, {Form::Fold, {172, 200}}, {Form::Flip, {100, 200}}, {Form::Tablet, {144, 200}},
    };
    // In a 200 x 200 space the height is the limit for these forms, so the width shows the ratio
    // directly: 94 / 200 = 0.47 for a phone, 0.86 for Fold, 0.72 for Tablet.
    for (const auto &[form, size] : cases) {
        const auto layout = DeviceIllustrationLayout::compute(form, {200, 200});
        EXPECT_NEAR(layout.size.width(), size.width(), 1e-9) << DeviceIllustration::formName(form).toStdString();
        EXPECT_NEAR(layout.size.height(), size.height(), 1e-9) << DeviceIllustration::formName(form).toStdString();
    }
    // A wide space: the height decides.
    EXPECT_EQ(DeviceIllustrationLayout::compute(Form::Generic, {1000, 100}).size, QSizeF(47, 100));
    // A tall space: the width decides.
    EXPECT_EQ(DeviceIllustrationLayout::compute(Form::Fold, {86, 1000}).size, QSizeF(86, 100));
}

TEST(DeviceIllustrationLayoutTest, LayersOfAPhone)
{
    // The width limits here: 100 / 0.47 = 212.77, well under the 1000 available.
    const auto layout = DeviceIllustrationLayout::compute(Form::Generic, {100, 1000});
    // 100 x 212.77: side 100, R 16, B 4.
    EXPECT_DOUBLE_EQ(layout.side, 100);
    EXPECT_DOUBLE_EQ(layout.cornerRadius, 16);
    EXPECT_DOUBLE_EQ(layout.bezel, 4);
    EXPECT_DOUBLE_EQ(layout.borderWidth, 1.2);
    // The screen is the outline inset by the bezel on all sides: 100 - 2 * 4 = 92 wide. Its radius
    // is the outer one less the bezel, 16 - 4 = 12.
    EXPECT_EQ(layout.screen, QRectF(4, 4, 92, layout.size.height() - 8));
    EXPECT_DOUBLE_EQ(layout.screenRadius, 12);
    ASSERT_TRUE(layout.camera);
    EXPECT_EQ(layout.camera->center(), QPointF(50, 4 + 5.5));
    EXPECT_DOUBLE_EQ(layout.camera->width(), 4.5);
    EXPECT_FALSE(layout.hinge);
    // The key is 2 wide around x = 99.5, so it spans 98.5 to 100.5 and sticks out half a unit past
    // the right edge.
    EXPECT_EQ(layout.sideKey.center(), QPointF(99.5, 0.34 * layout.size.height()));
    EXPECT_EQ(layout.sideKey.size(), QSizeF(2, 16));
    EXPECT_DOUBLE_EQ(layout.glowBlur, 16);
    EXPECT_DOUBLE_EQ(layout.shadowBlur, 5);
    EXPECT_DOUBLE_EQ(layout.shadowOffset, 2);
}

TEST(DeviceIllustrationLayoutTest, TabletHasSmallCornersAndNoCameraFoldAndFlipHaveHinges)
{
    const auto tablet = DeviceIllustrationLayout::compute(Form::Tablet, {720, 1000});
    EXPECT_DOUBLE_EQ(tablet.cornerRadius, 0.07 * 720);
    EXPECT_FALSE(tablet.camera);
    EXPECT_FALSE(tablet.hinge);

    const auto fold = DeviceIllustrationLayout::compute(Form::Fold, {86, 100});
    ASSERT_TRUE(fold.camera);
    ASSERT_TRUE(fold.hinge);
    // A hinge 1 wide, centred on 86 / 2 = 43, starts at 42.5. It stops 1.5 bezels short of both
    // ends, hence the length less 3 bezels; Flip has the same line lying across.
    EXPECT_EQ(*fold.hinge, QRectF(42.5, 1.5 * fold.bezel, 1, 100 - 3 * fold.bezel));

    const auto flip = DeviceIllustrationLayout::compute(Form::Flip, {50, 100});
    ASSERT_TRUE(flip.camera);
    ASSERT_TRUE(flip.hinge);
    EXPECT_EQ(*flip.hinge, QRectF(1.5 * flip.bezel, 49.5, 50 - 3 * flip.bezel, 1));
}

TEST(DeviceIllustrationLayoutTest, TinyDrawingsKeepTheirMinimumMeasures)
{
    // At side 10 the phone's shares would give a screen radius of 1.6 - 0.4 = 1.2 and a border of
    // 0.12; the lower limits of 2 and 1 take over.
    const auto layout = DeviceIllustrationLayout::compute(Form::Generic, {10, 30});
    EXPECT_DOUBLE_EQ(layout.screenRadius, 2);
    EXPECT_DOUBLE_EQ(layout.borderWidth, 1);
    EXPECT_DOUBLE_EQ(layout.sideKey.width(), 2);
}

TEST(DeviceIllustrationLayoutTest, FormNamesForQml)
{
    for (Form form : {Form::Ultra, Form::Plus, Form::Base, Form::Fold, Form::Flip, Form::Tablet, Form::Pixel,
                      Form::Generic})
        EXPECT_EQ(DeviceIllustration::formFromName(DeviceIllustration::formName(form)), form);
    // Names are matched by case, and an unknown one falls back to Generic.
    EXPECT_EQ(DeviceIllustration::formFromName("Fold"), Form::Generic);
    EXPECT_EQ(DeviceIllustration::formName("Galaxy Z Flip6", "SM-F741N"), "flip");
    EXPECT_EQ(DeviceIllustration::formName("Galaxy Tab S9", "SM-X710"), "tablet");
}
