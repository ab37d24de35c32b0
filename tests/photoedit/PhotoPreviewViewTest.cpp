/*
 * Loads the QML preview sheet into a window and operates it through button signals, key presses
 * and mouse drags, checking texts, visibility, model state and the pixels drawn. Items are found
 * by object name, so renaming one in the QML breaks the tests that use it. Each test calls open()
 * first, because the lookup helpers need the view and settle() needs the model that open() reads
 * from it. Saves go to a folder inside the fixture's temporary one.
 */
#include "photoedit/PhotoPreviewModel.h"
#include "photoedit/PhotoSaver.h"
#include "platform/UserDefaults.h"

#include "PictureFixtures.h"
#include "support/QuickItemSearch.h"

#include <QDir>
#include <QFile>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <QtQml/qqmlextensionplugin.h>

#include <gtest/gtest.h>

// Makes the linker keep the statically linked QML plugins with their type registrations; without
// them the import in open() would not resolve.
Q_IMPORT_QML_PLUGIN(Quorvanta_UiPlugin)
Q_IMPORT_QML_PLUGIN(Quorvanta_PhotoEditPlugin)

using namespace PictureFixtures;

namespace {

// The preview sheet offscreen, as the gallery shows it.
class PhotoPreviewViewTest : public ::testing::Test
{
protected:
    PhotoPreviewViewTest()
        : defaults(folder.filePath(QStringLiteral("defaults.json")))
    {
        // The folder must exist before a save: when the chosen one is missing, PhotoSaver falls
        // back to Downloads.
        QDir(folder.path()).mkdir(QStringLiteral("saved"));
        defaults.set(QStringLiteral("galleryFolder"), folder.filePath(QStringLiteral("saved")));
        saver.setUserDefaults(&defaults);
        engine.addImportPath(QStringLiteral("qrc:/"));
        window.resize(940, 760);
    }
    // The view is only a visual child of the window's content item, which does not own it. It is
    // deleted here because the destructor body runs before the members, engine and window among
    // them, are destroyed. If no view was created, the pointer is null and the delete does
    // nothing.
    ~PhotoPreviewViewTest() override { delete view; }

    QVariantMap photo(const QString &name, const QByteArray &bytes)
    {
        const QString path = folder.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return {{"localURL", QUrl::fromLocalFile(path)}, {"remote", "/sdcard/DCIM/Camera/" + name}};
    }

    void open(const QVariantList &photos, int start)
    {
        QQmlComponent component(&engine);
        component.setData("import Quorvanta.PhotoEdit\nPhotoPreview {}", QUrl(QStringLiteral("qrc:/test/Sheet.qml")));
        // beginCreate leaves the object unfinished, so photos, start and saver are set before
        // completeCreate runs the completion handlers. With a single create() those handlers would
        // run without them.
        view = qobject_cast<QQuickItem *>(component.beginCreate(engine.rootContext()));
        ASSERT_TRUE(view) << component.errorString().toStdString();
        view->setProperty("photos", photos);
        view->setProperty("start", start);
        view->setProperty("saver", QVariant::fromValue(&saver));
        component.completeCreate();
        view->setParentItem(window.contentItem());
        view->setSize(window.size());
        window.show();
        // Pixels can be grabbed and mouse events delivered sensibly only once the window is
        // exposed.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        // Key events are sent to the window, which passes them to the item with active focus;
        // without this the arrow and Escape tests would not reach the sheet.
        view->forceActiveFocus();
        model = view->property("model").value<PhotoPreviewModel *>();
        ASSERT_TRUE(model);
        settle();
    }
    void settle() const
    {
        ASSERT_TRUE(QTest::qWaitFor([&] { return !model->loading() && !model->busy(); }, 10000));
    }

    QQuickItem *item(const QString &objectName) const { return findQuickItem(view, objectName); }
    QString text(const QString &objectName) const { return item(objectName)->property("text").toString(); }
    // isVisible is false as well when a parent is hidden, and a missing item counts as not shown.
    // text() and enabled() have no such check, so they need an item that exists.
    bool shown(const QString &objectName) const { return item(objectName) && item(objectName)->isVisible(); }
    bool enabled(const QString &objectName) const { return item(objectName)->isEnabled(); }
    // Emits the button's signal directly, with no mouse event and no regard to whether the button
    // is enabled; tests check that separately with enabled().
    void press(const QString &objectName) const { QMetaObject::invokeMethod(item(objectName), "clicked"); }
    void key(Qt::Key key) { QTest::keyClick(&window, key); }
    // The colour on screen at a point of the shown picture, in 0...1 of its size.
    QRgb onScreen(double x, double y)
    {
        // mapToScene includes the item's position and scale, so the same fractions work for a
        // zoomed or moved picture. Scene points serve as pixel positions of the grabbed window,
        // which holds at a device pixel ratio of 1.
        QQuickItem *picture = item(QStringLiteral("picture"));
        const QPointF point = picture->mapToScene(QPointF(x * picture->width(), y * picture->height()));
        return window.grabWindow().pixel(point.toPoint());
    }

    // Comes first because the constructor builds the path of defaults from it. Members are
    // destroyed in reverse order, so the window goes before the engine and the folder goes last.
    QTemporaryDir folder;
    UserDefaults defaults;
    PhotoSaver saver;
    QQmlEngine engine;
    QQuickWindow window;
    QQuickItem *view = nullptr;
    PhotoPreviewModel *model = nullptr;
};

TEST_F(PhotoPreviewViewTest, ShowsTheOpenedPhotoAndStepsWithTheArrowKeys)
{
    open({photo("first.png", encoded(quadrants({400, 300}), "PNG")), photo("IMG_0412.png", encoded(quadrants({400, 300}), "PNG"))}, 1);
    EXPECT_EQ(text("fileName"), "IMG_0412.png");
    // The counter counts from one, so index 1 of two photos reads 2 / 2.
    EXPECT_EQ(text("counter"), "2 / 2");
    EXPECT_FALSE(enabled("nextButton"));
    EXPECT_TRUE(enabled("previousButton"));
    EXPECT_FALSE(shown("editedBadge"));
    EXPECT_TRUE(enabled("saveButton"));
    // Points at a quarter and three quarters are the centres of the quadrants, away from edges
    // that scaling may blend.
    EXPECT_EQ(onScreen(0.25, 0.25), QColor(Qt::red).rgb());
    EXPECT_EQ(onScreen(0.75, 0.75), QColor(Qt::yellow).rgb());

    key(Qt::Key_Right);
    EXPECT_EQ(text("counter"), "2 / 2");
    key(Qt::Key_Left);
    settle();
    EXPECT_EQ(text("counter"), "1 / 2");
    EXPECT_EQ(text("fileName"), "first.png");
    EXPECT_FALSE(enabled("previousButton"));
}

TEST_F(PhotoPreviewViewTest, TurnsShowOnScreenWithTheEditedBadge)
{
    open({photo("a.png", encoded(quadrants({400, 300}), "PNG"))}, 0);
    press("rotateRightButton");
    settle();
    EXPECT_TRUE(shown("editedBadge"));
    QQuickItem *picture = item(QStringLiteral("picture"));
    // A 400 x 300 picture turned once is 300 x 400, hence the ratio 0.75; the tolerance allows for
    // rounding in the layout.
    EXPECT_NEAR(picture->width() / picture->height(), 0.75, 0.01);
    // A right turn brings the bottom left quadrant, blue, to the top left and moves red to the top
    // right.
    EXPECT_EQ(onScreen(0.25, 0.25), QColor(Qt::blue).rgb());
    EXPECT_EQ(onScreen(0.75, 0.25), QColor(Qt::red).rgb());
}

TEST_F(PhotoPreviewViewTest, AZoomedPictureFollowsTheDragOnlyWhileZoomedIn)
{
    open({photo("a.png", encoded(quadrants({400, 300}), "PNG"))}, 0);
    QQuickItem *picture = item(QStringLiteral("picture"));
    const qreal restingX = picture->x();
    const QPoint centre = picture->mapToScene(QPointF(picture->width() / 2, picture->height() / 2)).toPoint();
    // Moves in ten equal steps, 6 pixels each for a drag of 60, so a drag is recognised on the way
    // rather than from one jump.
    const auto drag = [&](QPoint by) {
        QTest::mousePress(&window, Qt::LeftButton, {}, centre);
        for (int step = 1; step <= 10; ++step)
            QTest::mouseMove(&window, centre + by * step / 10);
        QTest::mouseRelease(&window, Qt::LeftButton, {}, centre + by);
    };
    drag({60, 0});
    EXPECT_EQ(model->pan(), QPointF());
    EXPECT_EQ(picture->x(), restingX);

    press("zoomInButton");
    press("zoomInButton");
    EXPECT_EQ(model->zoom(), 2);
    // The pan equals the whole 60 pixels, including the travel before the drag was recognised, and
    // is not multiplied by the zoom of 2. The next drag adds its 30 pixels to it.
    drag({60, 0});
    EXPECT_EQ(model->pan(), QPointF(60, 0));
    EXPECT_EQ(picture->x(), restingX + 60);
    drag({0, 30});
    EXPECT_EQ(model->pan(), QPointF(60, 30));

    press("zoomResetButton");
    EXPECT_EQ(model->pan(), QPointF());
    QTest::mouseDClick(&window, Qt::LeftButton, {}, centre);
    EXPECT_EQ(model->zoom(), 2.5);
}

TEST_F(PhotoPreviewViewTest, CropModeSwapsTheToolbarAndEscapeLeavesItBeforeClosing)
{
    open({photo("a.png", encoded(quadrants({400, 300}), "PNG")), photo("b.png", encoded(quadrants({40, 30}), "PNG"))}, 0);
    // The signal is named by string because QQuickItem has no such C++ member to point to; it is
    // looked up on the object at run time.
    QSignalSpy closed(view, SIGNAL(closeRequested()));
    press("cropButton");
    EXPECT_FALSE(shown("rotateLeftButton"));
    EXPECT_FALSE(shown("cropButton"));
    EXPECT_TRUE(shown("cancelCropButton"));
    EXPECT_TRUE(shown("applyCropButton"));
    EXPECT_FALSE(enabled("applyCropButton"));
    EXPECT_TRUE(shown("cropHint"));
    // A second photo is there to step to, so an unchanged counter shows that crop mode blocks the
    // arrow keys.
    key(Qt::Key_Right);
    EXPECT_EQ(text("counter"), "1 / 2");

    // A drag over the right half of the picture selects it.
    QQuickItem *picture = item(QStringLiteral("picture"));
    const QPoint from = picture->mapToScene(QPointF(picture->width() / 2, 0)).toPoint();
    const QPoint to = picture->mapToScene(QPointF(picture->width() + 5, picture->height() + 5)).toPoint();
    QTest::mousePress(&window, Qt::LeftButton, {}, from);
    // A short first move lets the drag begin near its start point before the long jump to the
    // corner.
    QTest::mouseMove(&window, from + QPoint(20, 20));
    QTest::mouseMove(&window, to);
    QTest::mouseRelease(&window, Qt::LeftButton, {}, to);
    EXPECT_TRUE(shown("cropFrame"));
    EXPECT_TRUE(enabled("applyCropButton"));

    // The first Escape only cancels the crop, and the second asks to close.
    key(Qt::Key_Escape);
    EXPECT_FALSE(model->cropping());
    EXPECT_TRUE(shown("cropButton"));
    EXPECT_EQ(closed.count(), 0);
    key(Qt::Key_Escape);
    EXPECT_EQ(closed.count(), 1);
}

TEST_F(PhotoPreviewViewTest, AnAppliedCropShowsTheCutPictureAndSavesAsAnEditedPng)
{
    open({photo("IMG_0412.png", encoded(quadrants({400, 300}), "PNG"))}, 0);
    QSignalSpy closed(view, SIGNAL(closeRequested()));
    press("cropButton");
    QQuickItem *picture = item(QStringLiteral("picture"));
    const QPoint from = picture->mapToScene(QPointF(picture->width() / 2, 0)).toPoint();
    const QPoint to = picture->mapToScene(QPointF(picture->width() + 5, picture->height() + 5)).toPoint();
    QTest::mousePress(&window, Qt::LeftButton, {}, from);
    QTest::mouseMove(&window, from + QPoint(20, 20));
    QTest::mouseMove(&window, to);
    QTest::mouseRelease(&window, Qt::LeftButton, {}, to);
    press("applyCropButton");
    settle();
    EXPECT_FALSE(shown("cropOverlay"));
    EXPECT_TRUE(shown("editedBadge"));
    // Half of 400, give or take a pixel, because the mouse points are rounded to whole window
    // pixels while the picture is shown scaled.
    EXPECT_NEAR(double(model->baseImage().width()), 200, 1);
    EXPECT_EQ(onScreen(0.5, 0.25), QColor(Qt::green).rgb());
    EXPECT_EQ(onScreen(0.5, 0.75), QColor(Qt::yellow).rgb());

    // Searched as a plain QObject, since whatever emits triggered need not be an item in the
    // visual tree.
    QObject *saveToComputer = view->findChild<QObject *>(QStringLiteral("saveToComputer"));
    ASSERT_TRUE(saveToComputer);
    QMetaObject::invokeMethod(saveToComputer, "triggered");
    EXPECT_EQ(closed.count(), 1);
    const QString saved = QDir(folder.filePath("saved")).filePath("IMG_0412_edit.png");
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(saved); }, 5000));
    // The selection ran from the top border to beyond the bottom one, so the cut keeps the full
    // 300 rows.
    EXPECT_EQ(QImage(saved).height(), 300);
}

TEST_F(PhotoPreviewViewTest, APhotoThatCannotBeShownOffersNoSave)
{
    open({photo("broken.jpg", "not a picture")}, 0);
    EXPECT_TRUE(shown("placeholder"));
    EXPECT_FALSE(shown("spinner"));
    EXPECT_FALSE(enabled("saveButton"));
    // With nothing to render, the turn is only remembered: the badge appears while the placeholder
    // stays, and no settle() is needed.
    press("rotateLeftButton");
    EXPECT_TRUE(shown("editedBadge"));
    EXPECT_TRUE(shown("placeholder"));
}

} // namespace
