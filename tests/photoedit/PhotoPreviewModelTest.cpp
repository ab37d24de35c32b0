/*
 * Drives a PhotoPreviewModel directly, with no view on top, and checks what it reports after
 * opening, stepping, zooming, turning, cropping and saving. Pictures are written to a temporary
 * folder and reach the model as file URLs; loads and renders end asynchronously, so checks on a
 * new image come after settle(). The test picture has red, green, blue and yellow quadrants at top
 * left, top right, bottom left and bottom right, so one corner pixel tells which way a result was
 * turned, mirrored or cut.
 */
#include "photoedit/PhotoPreviewModel.h"

#include "PictureFixtures.h"
#include "platform/UserDefaults.h"

#include <QDir>
#include <QFile>
#include <QTransform>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

using namespace PictureFixtures;

namespace {

class PhotoPreviewModelTest : public ::testing::Test
{
protected:
    // Checks the open with EXPECT because an ASSERT cannot be used in a function that returns a
    // value. QFile's destructor flushes and closes the file on return, before the model gets to
    // read it.
    QVariantMap photo(const QString &name, const QByteArray &bytes)
    {
        const QString path = folder.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return {{"localURL", QUrl::fromLocalFile(path)}, {"remote", "/sdcard/DCIM/Camera/" + name}};
    }
    static QVariantMap notDownloaded(const QString &name)
    {
        return {{"localURL", QString()}, {"remote", "/sdcard/DCIM/Camera/" + name}};
    }

    // The 800 x 600 area has the 4:3 shape of the quadrant pictures, so a fitted one fills it
    // without margins and crop points can be given in area coordinates.
    void open(const QVariantList &photos, int start = 0)
    {
        model.setPhotos(photos);
        model.setStart(start);
        model.setContainerSize({800, 600});
        model.open();
        settle();
    }
    // Waits for the load or render under way, and for late results of superseded ones.
    void settle()
    {
        ASSERT_TRUE(QTest::qWaitFor([&] { return !model.loading() && !model.busy(); }, 10000));
        // qWait keeps the event loop running, so results still queued are delivered here and not
        // in the middle of a later check.
        QTest::qWait(50);
        ASSERT_FALSE(model.busy());
    }
    // Takes x and y as fractions from 0 to 1. Scaling by the size minus one keeps 1 inside the
    // image: at width 40, x = 1 reads column 39 and x = 0.5 reads column 19.
    QRgb shownAt(double x, double y) const
    {
        const QImage image = model.displayImage();
        return image.pixel(int(x * (image.width() - 1)), int(y * (image.height() - 1)));
    }

    // Declared before the model, so the model is destroyed first, while the files it was given
    // still exist.
    QTemporaryDir folder;
    PhotoPreviewModel model;
};

TEST_F(PhotoPreviewModelTest, OpensOnTheChosenPhotoAndStepsWithoutWrapping)
{
    const QVariantList photos{photo("a.png", encoded(quadrants({40, 30}), "PNG")), notDownloaded("b.jpg"),
                              photo("c.jpg", "unreadable bytes")};
    // Starts on the last photo, whose bytes cannot be decoded: the load ends without an image, and
    // that alone rules out saving.
    open(photos, 2);
    EXPECT_EQ(model.index(), 2);
    EXPECT_EQ(model.fileName(), "c.jpg");
    EXPECT_FALSE(model.hasImage());
    EXPECT_FALSE(model.canSave());
    model.step(1);
    EXPECT_EQ(model.index(), 2);

    model.step(-1);
    settle();
    EXPECT_EQ(model.index(), 1);
    EXPECT_FALSE(model.hasImage());
    EXPECT_FALSE(model.loading());
    // With nothing to show, an edit is remembered but renders nothing.
    model.rotate(1);
    EXPECT_TRUE(model.edited());
    EXPECT_FALSE(model.hasImage());

    // Stepping away drops the turn remembered for the photo without an image, so the next photo
    // starts unedited.
    model.step(-1);
    settle();
    EXPECT_EQ(model.index(), 0);
    EXPECT_FALSE(model.edited());
    EXPECT_EQ(model.imageSize(), QSizeF(40, 30));
    EXPECT_TRUE(model.canSave());
    model.step(-1);
    EXPECT_EQ(model.index(), 0);
}

TEST_F(PhotoPreviewModelTest, PhotosMayBeHandedOverAsObjects)
{
    const QVariantMap fields = photo("a.png", encoded(quadrants({40, 30}), "PNG"));
    // setProperty on a plain QObject creates dynamic properties, so the model has to look the
    // fields up by name; a cast to a particular photo type would find nothing.
    QObject galleryPhoto;
    galleryPhoto.setProperty("localURL", fields["localURL"]);
    galleryPhoto.setProperty("remote", QStringLiteral("/sdcard/Pictures/a.png"));
    open({QVariant::fromValue(&galleryPhoto)});
    EXPECT_EQ(model.fileName(), "a.png");
    EXPECT_EQ(model.imageSize(), QSizeF(40, 30));
}

TEST_F(PhotoPreviewModelTest, AStartPastTheEndOrAnEmptyListShowsNoPhotoAndDoesNotCrash)
{
    open({photo("a.png", encoded(quadrants({40, 30}), "PNG"))}, 7);
    EXPECT_EQ(model.index(), 0);
    EXPECT_TRUE(model.hasImage());

    // Has no photos, container size or saver, so stepping, turning and saving must all cope with
    // nothing to act on.
    PhotoPreviewModel empty;
    empty.open();
    EXPECT_EQ(empty.count(), 0);
    EXPECT_EQ(empty.fileName(), QString());
    EXPECT_FALSE(empty.loading());
    empty.step(1);
    empty.rotate(1);
    empty.save(false);
    EXPECT_EQ(empty.index(), 0);
}

TEST_F(PhotoPreviewModelTest, ZoomStaysWithinOneToSixAndPanOnlyWhenZoomedIn)
{
    open({photo("a.png", encoded(quadrants({40, 30}), "PNG"))});
    model.setZoom(model.zoom() - 0.5);
    EXPECT_EQ(model.zoom(), 1);
    // Ten steps of 0.5 from 1 land exactly on 6; the press after the loop asks for 6.5 and is held
    // at the limit.
    for (int press = 0; press < 10; ++press)
        model.setZoom(model.zoom() + 0.5);
    EXPECT_EQ(model.zoom(), 6);
    model.setZoom(model.zoom() + 0.5);
    EXPECT_EQ(model.zoom(), 6);

    model.setZoom(1);
    // A step adds to whatever zoom the pinch left, 3.2 + 0.5 = 3.7, without snapping to half
    // steps. That sum is not exact in binary, hence the tolerant comparison below.
    model.pinchUpdated(3.2);
    model.pinchFinished();
    model.setZoom(model.zoom() + 0.5);
    EXPECT_DOUBLE_EQ(model.zoom(), 3.7);

    // From any zoom above 1 the toggle returns to 1, here from 1.7; from 1 it goes to 2.5.
    model.setZoom(1.7);
    model.toggleZoom();
    EXPECT_EQ(model.zoom(), 1);
    model.dragUpdated({30, 10});
    EXPECT_EQ(model.pan(), QPointF());
    model.toggleZoom();
    EXPECT_EQ(model.zoom(), 2.5);

    // A finished drag leaves its pan as the start of the next one: (10, 5) and then (1, 1) give
    // (11, 6). Pinching back to zoom 1 clears the pan.
    model.dragUpdated({10, 5});
    model.dragFinished();
    model.dragUpdated({1, 1});
    EXPECT_EQ(model.pan(), QPointF(11, 6));
    model.pinchUpdated(0.2);
    model.pinchFinished();
    EXPECT_EQ(model.zoom(), 1);
    EXPECT_EQ(model.pan(), QPointF());
}

TEST_F(PhotoPreviewModelTest, EditsShowAtOnceAndAreDroppedWhenStepping)
{
    open({photo("a.png", encoded(quadrants({40, 30}), "PNG")), photo("b.png", encoded(quadrants({40, 30}), "PNG"))});
    model.rotate(-1);
    settle();
    EXPECT_TRUE(model.edited());
    EXPECT_EQ(model.imageSize(), QSizeF(30, 40));
    EXPECT_EQ(shownAt(0, 0), QColor(Qt::green).rgb());
    // The mirror comes before the turns, whatever order the buttons were pressed in.
    model.toggleFlip();
    settle();
    EXPECT_EQ(shownAt(0, 0), QColor(Qt::red).rgb());

    model.setZoom(3);
    model.step(1);
    settle();
    EXPECT_FALSE(model.edited());
    EXPECT_EQ(model.quarterTurns(), 0);
    EXPECT_EQ(model.zoom(), 1);
    EXPECT_EQ(model.imageSize(), QSizeF(40, 30));
    EXPECT_EQ(shownAt(0, 0), QColor(Qt::red).rgb());
}

TEST_F(PhotoPreviewModelTest, ALateLoadOrRenderNeverReplacesTheNewerOne)
{
    QImage large(4000, 3000, QImage::Format_RGB32);
    large.fill(Qt::red);
    QImage small(40, 30, QImage::Format_RGB32);
    small.fill(Qt::blue);
    model.setPhotos({photo("large.jpg", encoded(large, "JPEG")), photo("small.png", encoded(small, "PNG"))});
    // No settle() before the step: the 4000 x 3000 JPEG should still be loading when the small
    // picture is asked for, and the extra wait below gives its result time to arrive.
    model.open();
    model.step(1);
    settle();
    QTest::qWait(300);
    EXPECT_EQ(model.fileName(), "small.png");
    EXPECT_EQ(model.imageSize(), QSizeF(40, 30));
    EXPECT_EQ(shownAt(0.5, 0.5), QColor(Qt::blue).rgb());

    // Three turns in a row without waiting. A leftover render of two turns would measure 40 x 30
    // instead of 30 x 40.
    model.rotate(1);
    model.rotate(1);
    model.rotate(1);
    settle();
    EXPECT_EQ(model.imageSize(), QSizeF(30, 40));
}

TEST_F(PhotoPreviewModelTest, ACropBakesTheSelectionWithThePendingTurn)
{
    open({photo("a.png", encoded(quadrants({400, 300}), "PNG"))});
    model.beginCrop();
    // The fitted picture fills the 800 x 600 area; a drag from outside starts on its border.
    model.cropDragUpdated({400, -50}, {900, 700});
    EXPECT_EQ(model.selectionRect(), QRectF(400, 0, 400, 600));
    model.step(1);
    EXPECT_EQ(model.index(), 0);
    model.applyCrop();
    EXPECT_FALSE(model.cropping());
    settle();
    EXPECT_EQ(model.baseImage().size(), QSize(200, 300));
    EXPECT_TRUE(model.edited());
    EXPECT_EQ(shownAt(0, 0), QColor(Qt::green).rgb());

    // Cropping the top half of the turned picture bakes the turn, also when its render has not shown
    // yet; the pending edit starts over.
    model.rotate(1);
    // Turned right, the 200 x 300 base measures 300 x 200 and fills 600 x 400 at twice its size,
    // so the 600 x 200 selection cuts 300 x 100. The turn moves the yellow lower half to the left.
    model.setContainerSize({600, 400});
    model.beginCrop();
    model.cropDragUpdated({0, 0}, {600, 200});
    model.applyCrop();
    settle();
    EXPECT_EQ(model.quarterTurns(), 0);
    EXPECT_EQ(model.baseImage().size(), QSize(300, 100));
    EXPECT_EQ(shownAt(0, 0), QColor(Qt::yellow).rgb());
}

TEST_F(PhotoPreviewModelTest, TheSelectionKeepsItsFirstCornerAndNeedsMoreThanSixPoints)
{
    open({photo("a.png", encoded(quadrants({400, 300}), "PNG"))});
    model.setZoom(3);
    model.beginCrop();
    EXPECT_EQ(model.zoom(), 1);
    // A width of exactly 6 is not enough, 6.5 is. The second update passes another start point,
    // yet the corner stays at (100, 100) from the first, even though that one made no selection.
    model.cropDragUpdated({100, 100}, {106, 120});
    EXPECT_FALSE(model.hasSelection());
    model.cropDragUpdated({500, 500}, {106.5, 120});
    EXPECT_EQ(model.selectionRect(), QRectF(100, 100, 6.5, 20));

    model.cancelCrop();
    EXPECT_FALSE(model.cropping());
    EXPECT_FALSE(model.hasSelection());
    EXPECT_FALSE(model.edited());
    // Applying without a selection only leaves crop mode.
    model.beginCrop();
    model.applyCrop();
    EXPECT_FALSE(model.cropping());
    EXPECT_FALSE(model.edited());
}

TEST_F(PhotoPreviewModelTest, SavingHandsOverTheFileItselfOrTheEditedPng)
{
    // A folder apart from the one holding the source photo, which has the same file name;
    // otherwise the wait for the saved file would succeed at once.
    QTemporaryDir saveFolder;
    UserDefaults defaults(folder.filePath(QStringLiteral("defaults.json")));
    defaults.set(QStringLiteral("galleryFolder"), saveFolder.path());
    PhotoSaver saver;
    saver.setUserDefaults(&defaults);
    model.setSaver(&saver);
    QSignalSpy closed(&model, &PhotoPreviewModel::closeRequested);
    // Orientation 6 means the stored 40 x 30 pixels are shown turned right, as 30 x 40. An
    // unedited save must keep these bytes, tag included.
    const QByteArray jpeg = withOrientation(encoded(quadrants({40, 30}), "JPEG"), 6);
    open({photo("IMG_0412.jpg", jpeg)});

    model.save(false);
    // The request to close comes before the write is known to be done, so the file has to be
    // waited for.
    EXPECT_EQ(closed.count(), 1);
    const QString original = QDir(saveFolder.path()).filePath(QStringLiteral("IMG_0412.jpg"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(original); }, 5000));
    QFile savedOriginal(original);
    ASSERT_TRUE(savedOriginal.open(QIODevice::ReadOnly));
    EXPECT_EQ(savedOriginal.readAll(), jpeg);

    model.rotate(1);
    settle();
    model.save(false);
    EXPECT_EQ(closed.count(), 2);
    const QString edited = QDir(saveFolder.path()).filePath(QStringLiteral("IMG_0412_edit.png"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(edited); }, 5000));
    // Upright (the tag turned it to 30 x 40), then turned once more. JPEG's blurred colour edges stay well
    // below 10; a quadrant in the wrong place gives over 100.
    const QImage saved(edited, "PNG");
    // The quarter turn from the tag and the one from the edit add up to 180 degrees, which
    // restores the stored 40 x 30 shape.
    EXPECT_EQ(saved.size(), QSize(40, 30));
    EXPECT_LT(meanDifference(saved, quadrants({40, 30}).transformed(QTransform().rotate(180))), 10.0);
}

} // namespace
