/*
 * Checks the arithmetic that places a picture and its crop rectangle, and the rules for the name a
 * saved photo gets. All inputs are fixed values, and a set of names stands in for the folder when
 * free names are sought, so no window, phone or file is needed.
 */
#include "photoedit/CropGeometry.h"
#include "photoedit/SaveName.h"
#include "platform/FileName.h"

#include <QSet>

#include <gtest/gtest.h>

TEST(CropGeometryTest, PictureIsFittedAndCentredInTheArea)
{
    // The scales are 800/4000 = 0.2 and 300/3000 = 0.1; the smaller one gives 400x300, and the
    // spare 400 of width is split into 200 on each side.
    EXPECT_EQ(CropGeometry::fittedRect({4000, 3000}, {800, 300}), QRectF(200, 0, 400, 300));
    EXPECT_EQ(CropGeometry::fittedRect({300, 400}, {600, 400}), QRectF(150, 0, 300, 400));
    EXPECT_EQ(CropGeometry::fittedRect({0, 0}, {600, 400}), QRectF(0, 0, 600, 400));
}

TEST(CropGeometryTest, SelectionNeedsBothSidesAboveSixPoints)
{
    const QPointF origin(10, 10);
    // The width is exactly 6 here, which is still too small even though the height is 20.
    EXPECT_FALSE(CropGeometry::selection(origin, QPointF(16, 30)));
    EXPECT_FALSE(CropGeometry::selection(origin, std::nullopt));
    EXPECT_EQ(CropGeometry::selection(origin, QPointF(16.5, 30)), QRectF(10, 10, 6.5, 20));
    // Corners in any order span the same rectangle.
    EXPECT_EQ(CropGeometry::selection(QPointF(16.5, 30), origin), QRectF(10, 10, 6.5, 20));
    EXPECT_EQ(CropGeometry::clamp({-5, 500}, QRectF(100, 0, 200, 400)), QPointF(100, 400));
    // Offsets count from the picture's corner: (200-100)/200 = 0.5 and 100/400 = 0.25.
    EXPECT_EQ(CropGeometry::normalised(QRectF(200, 100, 100, 200), QRectF(100, 0, 200, 400)), QRectF(0.5, 0.25, 0.5, 0.5));
}

TEST(SaveNameTest, EditedPhotosAreSavedAsPngUnderTheirOwnBase)
{
    struct Case
    {
        QString file;
        bool edited;
        QString expected;
    };
    // Only the last suffix is replaced, and a name with nothing before its dot falls back to
    // "photo".
    const Case cases[] = {
        {"IMG_0412.jpg", false, "IMG_0412.jpg"},
        {"IMG_0412.heic", true, "IMG_0412_edit.png"},
        {"Screenshot_1.png", true, "Screenshot_1_edit.png"},
        {"scan", true, "scan_edit.png"},
        {"archive.tar.gz", true, "archive.tar_edit.png"},
        {".jpg", true, "photo_edit.png"},
        // Names that could leave their folder or break a listing never reach a path.
        {"..", false, "photo"},
        {".", true, "photo_edit.png"},
        {"", false, "photo"},
        {"a\nb.jpg", true, "photo_edit.png"},
        {QStringLiteral("사진 '1' $(x).jpg"), true, QStringLiteral("사진 '1' $(x)_edit.png")},
    };
    for (const Case &c : cases)
        EXPECT_EQ(SaveName::forSave(c.file, c.edited), c.expected) << c.file.toStdString();
    EXPECT_EQ(FileName::lastComponent("/sdcard/DCIM/Camera/IMG_1.jpg/"), "IMG_1.jpg");
    EXPECT_EQ(FileName::lastComponent("///"), "///");
}

TEST(SaveNameTest, TakenNamesGetTheFirstFreeNumber)
{
    const QSet<QString> taken{"a.jpg", "a (2).jpg", "scan", ".profile"};
    const auto isTaken = [&](const QString &name) { return taken.contains(name); };
    EXPECT_EQ(SaveName::unique("b.jpg", isTaken), "b.jpg");
    // Numbering starts at 2, which is taken, so 3 follows.
    EXPECT_EQ(SaveName::unique("a.jpg", isTaken), "a (3).jpg");
    EXPECT_EQ(SaveName::unique("scan", isTaken), "scan (2)");
    EXPECT_EQ(SaveName::unique(".profile", isTaken), ".profile (2)");
}
