/*
 * Checks the gallery page from the outside: what state it reports, which items are visible and
 * what a click does. A test that needs pictures writes them to the simulated phone first and then
 * connects it, which announces the phone and polls for it. The listing and the thumbnails arrive
 * later through the event loop, so the tests wait for the page's contentState and the store to
 * settle before looking up items by object name. The page, its store and its window all belong to
 * the QML engine.
 */
#include "adb/DeviceManager.h"
#include "support/DevicePoll.h"
#include "gallery/GalleryStore.h"
#include "gallery/GalleryThumbnail.h"
#include "support/QuickItemSearch.h"

#include "../photoedit/PictureBombs.h"
#include "PhoneSimulator.h"

#include <QBuffer>
#include <QImage>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <gtest/gtest.h>

// Static QML plugins have to be named here, or the linker can drop them and the import in the page
// source below would fail.
Q_IMPORT_QML_PLUGIN(Quorvanta_UiPlugin)
Q_IMPORT_QML_PLUGIN(Quorvanta_PhotoEditPlugin)
Q_IMPORT_QML_PLUGIN(Quorvanta_GalleryPlugin)

namespace {

// The alias exposes the view as a property of the root window, which is how SetUp reaches it from
// C++.
const char *pageWindow = R"(
import QtQuick
import QtQuick.Window
import Quorvanta.Gallery
Window {
    width: 900
    height: 700
    visible: true
    property alias page: page
    GalleryView { id: page; anchors.fill: parent }
}
)";

const QString serial = QStringLiteral("R58M");
const QString camera = QStringLiteral("/sdcard/DCIM/Camera/");

// Encodes a real 1200 by 900 picture in memory; the preview check further down relies on exactly
// that size.
QByteArray jpeg(QColor colour)
{
    QImage image(1200, 900, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG");
    return bytes;
}

// Walks the items depth first and lists a match before its own descendants, so the results follow
// child order and can be used by index. The starting item itself is not tested, and hidden matches
// are left out.
QList<QQuickItem *> allNamed(QQuickItem *item, const QString &name)
{
    QList<QQuickItem *> found;
    for (QQuickItem *child : item->childItems()) {
        if (child->objectName() == name && child->isVisible())
            found.append(child);
        found += allNamed(child, name);
    }
    return found;
}

// The gallery page offscreen with the simulated phone and the real device manager.
class GalleryViewTest : public ::testing::Test
{
protected:
    // A QML error leaves no root object, so the size check stops the test before the window is
    // used. The store is read from the page, which has to exist first.
    void SetUp() override
    {
        qml.addImportPath(QStringLiteral("qrc:/"));
        qml.loadData(pageWindow);
        ASSERT_EQ(qml.rootObjects().size(), 1);
        window = qobject_cast<QQuickWindow *>(qml.rootObjects().first());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        page = window->property("page").value<QQuickItem *>();
        page->setProperty("deviceManager", QVariant::fromValue<QObject *>(&devices));
        store = page->property("store").value<GalleryStore *>();
    }

    // The third transport field is the name under which the tests write phone files, so those
    // files belong to this device. Setting transports only changes what the simulator reports; the
    // poll is what makes the manager notice.
    void connectPhone()
    {
        simulator.setTransports({{serial, QStringLiteral("device"), QStringLiteral("galaxy"), {}}});
        pollDevices(devices);
    }
    QString contentState() const { return page->property("contentState").toString(); }
    QQuickItem *find(const char *name) const { return findQuickItem(page, QString::fromLatin1(name)); }
    void click(QQuickItem *item)
    {
        // Rendering a frame first applies pending layout, so the centre computed next is where the
        // item really is.
        window->grabWindow();
        QTest::mouseClick(window, Qt::LeftButton, {}, item->mapToScene(item->boundingRect().center()).toPoint());
    }

    // Members are destroyed in reverse order, so the engine takes the page down while the device
    // manager and the simulator it uses still exist.
    PhoneSimulator simulator;
    DeviceManager devices;
    QQmlApplicationEngine qml;
    QQuickWindow *window = nullptr;
    QQuickItem *page = nullptr;
    GalleryStore *store = nullptr;
};

TEST_F(GalleryViewTest, WithoutAPhoneTheNoDeviceStateShowsWhateverIsLoaded)
{
    EXPECT_EQ(contentState(), QStringLiteral("noDevice"));
    connectPhone();
    // The phone holds no pictures, so a finished listing ends in the empty state rather than the
    // grid.
    ASSERT_TRUE(QTest::qWaitFor([&] { return contentState() == QStringLiteral("empty"); }, 10000));

    simulator.setTransports({});
    pollDevices(devices);
    EXPECT_EQ(contentState(), QStringLiteral("noDevice"));
}

// A picture that cannot be decoded (here a progressive JPEG whose coefficients alone would pass the
// picture memory budget) shows the placeholder in its cell, not a spinner that never ends.
TEST_F(GalleryViewTest, APictureThatCannotBeShownShowsThePlaceholder)
{
    simulator.writePhoneFile(QStringLiteral("galaxy"), camera + QStringLiteral("large.jpg"), PictureBombs::progressiveJpeg({14000, 14000}),
                             QDateTime::currentDateTime());
    connectPhone();
    // The grid state alone is not enough: the store must also have finished loading before a cell
    // is picked.
    ASSERT_TRUE(QTest::qWaitFor([&] { return contentState() == QLatin1String("grid") && !store->isLoading(); }, 10000));
    QQuickItem *cell = find("galleryCell");
    ASSERT_TRUE(cell);
    ASSERT_TRUE(QTest::qWaitFor([&] { return findQuickItem(cell, QStringLiteral("thumbnailPlaceholder"))->isVisible(); }, 20000));
    EXPECT_FALSE(findQuickItem(cell, QStringLiteral("thumbnailBusy"))->isVisible());
}

TEST_F(GalleryViewTest, PhotosShowAsThumbnailsAndOpenOrToggleOnClick)
{
    const QDateTime day = QDateTime::currentDateTime();
    // Two pictures are dated now and a minute earlier, the third 100 seconds after the start of
    // 1970. That last one is treated as undated, which gives three cells under two headings.
    simulator.writePhoneFile(QStringLiteral("galaxy"), camera + QStringLiteral("a.jpg"), jpeg(Qt::red), day);
    simulator.writePhoneFile(QStringLiteral("galaxy"), camera + QStringLiteral("b.jpg"), jpeg(Qt::blue), day.addSecs(-60));
    simulator.writePhoneFile(QStringLiteral("galaxy"), camera + QStringLiteral("c.jpg"), jpeg(Qt::green),
                             QDateTime::fromSecsSinceEpoch(100));
    connectPhone();
    ASSERT_TRUE(QTest::qWaitFor([&] { return contentState() == QLatin1String("grid") && !store->isLoading(); }, 10000));

    const QList<QQuickItem *> cells = allNamed(page, QStringLiteral("galleryCell"));
    ASSERT_EQ(cells.size(), 3);
    // Reports false while a cell has no thumbnail item yet, so the wait below goes on instead of
    // failing.
    const auto thumbnailReady = [](QQuickItem *cell) {
        auto *thumbnail = cell->findChild<GalleryThumbnail *>();
        return thumbnail && thumbnail->isReady();
    };
    ASSERT_TRUE(QTest::qWaitFor([&] { return std::all_of(cells.begin(), cells.end(), thumbnailReady); }, 10000));
    const QList<QQuickItem *> headers = allNamed(page, QStringLiteral("sectionHeader"));
    ASSERT_EQ(headers.size(), 2);
    // The headings read "today" and "no date", in that order, and the counter reads "3 photos".
    EXPECT_EQ(headers[0]->property("text").toString(), QString::fromUtf8("오늘"));
    EXPECT_EQ(headers[1]->property("text").toString(), QString::fromUtf8("날짜 없음"));
    EXPECT_EQ(find("photoCount")->property("text").toString(), QString::fromUtf8("사진 3장"));

    // The undated picture opens at the end of the preview list.
    QSignalSpy previews(page, SIGNAL(previewRequested(GalleryStore *, int)));
    click(cells[2]);
    ASSERT_EQ(previews.size(), 1);
    // The second signal argument is a position counted from zero, so 2 is the last of three and
    // must match the same index in the store's preview list.
    EXPECT_EQ(previews.first().at(1).toInt(), 2);
    EXPECT_EQ(store->previewList().at(2).toMap().value(QStringLiteral("fileName")).toString(), QStringLiteral("c.jpg"));

    // The sheet shows that picture itself, read from its cached copy, and Escape closes it.
    auto *sheet = page->findChild<QObject *>(QStringLiteral("previewSheet"));
    ASSERT_NE(sheet, nullptr);
    // The search starts at the window's content item because the preview need not sit below the
    // page.
    ASSERT_TRUE(QTest::qWaitFor([&] { return findQuickItem(window->contentItem(), QStringLiteral("photoPreview")); }));
    EXPECT_TRUE(sheet->property("visible").toBool());
    auto *preview = findQuickItem(window->contentItem(), QStringLiteral("photoPreview"));
    auto *previewModel = preview->property("model").value<QObject *>();
    EXPECT_EQ(previewModel->property("index").toInt(), 2);
    EXPECT_EQ(previewModel->property("count").toInt(), 3);
    EXPECT_EQ(previewModel->property("fileName").toString(), QStringLiteral("c.jpg"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return previewModel->property("hasImage").toBool(); }, 10000));
    // The full 1200 by 900 proves that the picture itself was loaded, not a reduced thumbnail.
    EXPECT_EQ(previewModel->property("imageSize").toSizeF(), QSizeF(1200, 900));
    QTest::keyClick(window, Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !sheet->property("visible").toBool(); }));

    // In selection mode the same clicks toggle cells: the preview count stays at 1 while two of
    // the three pictures become selected, and cancelling empties the selection.
    click(find("selectButton"));
    EXPECT_TRUE(store->isSelecting());
    click(cells[0]);
    click(cells[2]);
    EXPECT_EQ(previews.size(), 1);
    EXPECT_EQ(store->selectedCount(), 2);
    EXPECT_EQ(find("saveMenuButton")->property("text").toString(), QString::fromUtf8("저장 (2)"));
    click(find("cancelButton"));
    EXPECT_EQ(store->selectedCount(), 0);
}

} // namespace
