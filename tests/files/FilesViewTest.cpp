/*
 * Loads the FilesView page into a real window and operates it with mouse and drop events, against
 * a simulated phone. Each test starts without a phone; connectPhone attaches one and returns once
 * its files are on screen. Items are found by object name, such as "row-" or "crumb-" followed by
 * a name or path. The page reacts asynchronously, so tests wait for an item to appear before they
 * check the store behind it.
 */
#include "adb/DeviceManager.h"
#include "support/DevicePoll.h"
#include "files/FileBrowserStore.h"

#include "PhoneSimulator.h"
#include "support/QuickItemSearch.h"

#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <gtest/gtest.h>

// Statically linked QML plugins have to be named in the program, or the engine cannot find their
// modules when the page imports them.
Q_IMPORT_QML_PLUGIN(Quorvanta_UiPlugin)
Q_IMPORT_QML_PLUGIN(Quorvanta_EnginePlugin)
Q_IMPORT_QML_PLUGIN(Quorvanta_WindowsPlugin)
Q_IMPORT_QML_PLUGIN(Quorvanta_FilesPlugin)

namespace {

const QString root = QStringLiteral("/storage/emulated/0");

// The alias makes the page reachable from C++ as a property of the window; SetUp reads it by that
// name.
const char *pageWindow = R"(
import QtQuick
import QtQuick.Window
import Quorvanta.Files
Window {
    width: 900
    height: 700
    visible: true
    property alias page: page
    FilesView { id: page; anchors.fill: parent }
}
)";

// The page in a window with the simulated phone: what it shows and what clicks and drops do.
class FilesViewTest : public ::testing::Test
{
protected:
    // The phone's files are written here but no phone is attached yet. The device manager is set
    // last, once the page and its store exist.
    void SetUp() override
    {
        simulator.writePhoneFile(QStringLiteral("galaxy"), root + "/Download/a.txt", "a");
        simulator.writePhoneFile(QStringLiteral("galaxy"), root + "/notes.txt", "notes");
        simulator.makePhoneFolder(QStringLiteral("galaxy"), root + "/Android");
        qml.addImportPath(QStringLiteral("qrc:/"));
        qml.loadData(pageWindow);
        ASSERT_EQ(qml.rootObjects().size(), 1);
        window = qobject_cast<QQuickWindow *>(qml.rootObjects().first());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        page = window->property("page").value<QQuickItem *>();
        store = page->property("store").value<FileBrowserStore *>();
        page->setProperty("deviceManager", QVariant::fromValue<QObject *>(&devices));
    }

    QQuickItem *find(const QString &name) const { return findQuickItem(window->contentItem(), name); }
    // A missing item counts as not shown, so a negative check holds both for a hidden item and for
    // one that was never created.
    bool shown(const QString &name) const
    {
        QQuickItem *item = find(name);
        return item && item->isVisible();
    }
    // Waits in three stages, because each depends on the one before: the phone's profile, a
    // finished listing with entries, and the row actually visible. Clicking earlier could hit a
    // row that is about to be replaced.
    void connectPhone()
    {
        simulator.setTransports({{QStringLiteral("R58M"), QStringLiteral("device"), QStringLiteral("galaxy"), {}}});
        pollDevices(devices);
        // The phone's id changes once its profile is read: the page lists again for it.
        ASSERT_TRUE(QTest::qWaitFor([&] { return devices.firstReadyPhone() && devices.firstReadyPhone()->profile; }, 10000));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !store->loading() && store->visibleCount() > 0; }, 10000));
        ASSERT_TRUE(QTest::qWaitFor([&] { return shown("row-notes.txt"); }, 10000));
    }
    // Clicks the centre of the item in window coordinates: an item of 200 x 40 is hit at (100, 20)
    // from its own corner. The item must exist, since the pointer is not checked.
    void click(QQuickItem *item)
    {
        QTest::mouseClick(window, Qt::LeftButton, {}, item->mapToScene({item->width() / 2, item->height() / 2}).toPoint());
    }

    // The engine is declared after the device manager, so it is destroyed first and the page never
    // outlives the devices it points to. The raw pointers below belong to the QML window.
    PhoneSimulator simulator;
    DeviceManager devices;
    QQmlApplicationEngine qml;
    QQuickWindow *window = nullptr;
    QQuickItem *page = nullptr;
    FileBrowserStore *store = nullptr;
};

TEST_F(FilesViewTest, WithoutAPhoneOnlyTheEmptyStateAndRefreshShow)
{
    EXPECT_TRUE(shown("noPhone"));
    EXPECT_FALSE(shown("phoneContent"));
    EXPECT_FALSE(shown("uploadItem"));
    EXPECT_TRUE(shown("refreshItem"));
}

TEST_F(FilesViewTest, AClickOpensAFolderAndTheCrumbsLeadBack)
{
    connectPhone();
    EXPECT_FALSE(shown("noPhone"));
    EXPECT_TRUE(shown("uploadItem"));
    EXPECT_TRUE(shown("crumb-" + root));
    // The last crumb is the folder already shown, so it cannot be clicked. It becomes a link once
    // a deeper folder is open.
    EXPECT_FALSE(find("crumb-" + root)->isEnabled());

    click(find("row-Download"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return find("row-a.txt") != nullptr; }, 10000));
    EXPECT_EQ(store->path(), root + "/Download");
    ASSERT_TRUE(shown("crumb-" + root + "/Download"));
    EXPECT_FALSE(find("crumb-" + root + "/Download")->isEnabled());
    QQuickItem *rootCrumb = find("crumb-" + root);
    ASSERT_TRUE(rootCrumb && rootCrumb->isEnabled());
    click(rootCrumb);
    ASSERT_TRUE(QTest::qWaitFor([&] { return find("row-notes.txt") != nullptr; }, 10000));
    EXPECT_EQ(store->path(), root);
}

TEST_F(FilesViewTest, SystemFoldersShowOnlyWhenAskedFor)
{
    connectPhone();
    // A hidden folder has no row at all, as opposed to an invisible one.
    EXPECT_EQ(find("row-Android"), nullptr);
    ASSERT_TRUE(shown("showSystemFolders"));
    click(find("showSystemFolders"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return find("row-Android") != nullptr; }, 2000));
    // The button goes away once the system folders are shown.
    EXPECT_FALSE(shown("showSystemFolders"));
}

TEST_F(FilesViewTest, FilesDroppedOnThePageGoToTheFolderShown)
{
    connectPhone();
    QTemporaryDir local;
    QList<QUrl> urls;
    for (const QString &name : {QStringLiteral("first.txt"), QStringLiteral("second $x.txt")}) {
        // The file closes at the end of each round, which puts its content on disk before the
        // drop.
        QFile file(local.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(name.toUtf8());
        urls.append(QUrl::fromLocalFile(file.fileName()));
    }
    QMimeData data;
    data.setUrls(urls);
    const QPoint centre(window->width() / 2, window->height() / 2);
    // Qt Quick chooses the item that receives a drop while the drag enters, so the enter event
    // must be sent before the drop. Both events refer to the same data, which has to outlive them.
    QDragEnterEvent enter(centre, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &enter);
    EXPECT_TRUE(shown("dropHighlight"));
    QDropEvent drop(centre, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &drop);
    EXPECT_FALSE(shown("dropHighlight"));

    // The second file's row appears only after a listing that follows its upload, so waiting for
    // it covers the first file as well.
    ASSERT_TRUE(QTest::qWaitFor([&] { return find("row-second $x.txt") != nullptr; }, 10000));
    EXPECT_TRUE(QFile::exists(simulator.localPathOf(QStringLiteral("galaxy"), root + "/first.txt")));
    EXPECT_TRUE(shown("toast"));
}

} // namespace
