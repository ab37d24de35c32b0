#include "settings/FileChooser.h"
#include "support/QuickItemSearch.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>

#include <gtest/gtest.h>

#include <functional>

Q_IMPORT_QML_PLUGIN(Quorvanta_SettingsPlugin)
Q_IMPORT_QML_PLUGIN(Quorvanta_UiPlugin)

namespace {

QQuickWindow *openDialog()
{
    const QWindowList windows = QGuiApplication::topLevelWindows();
    for (QWindow *window : windows) {
        if (window->objectName() == QStringLiteral("fileChooserWindow") && window->isExposed())
            return qobject_cast<QQuickWindow *>(window);
    }
    return nullptr;
}

// The app's own file dialog, as no desktop file chooser runs here. Each dialog holds the call
// that opened it until it closes, so a timer plays the user meanwhile.
class FileChooserTest : public ::testing::Test
{
protected:
    FileChooserTest()
    {
        for (const char *folder : {"photos/2026", "photos/trip", "empty"})
            QDir().mkpath(path(folder));
        for (const char *file : {"photos/a.png", "photos/b.jpg", "photos/notes.txt", "photos/report.pdf"}) {
            QFile made(path(file));
            made.open(QIODevice::WriteOnly);
            made.write("x");
        }
        m_player.setInterval(20);
        QObject::connect(&m_player, &QTimer::timeout, [this] { play(); });
    }

    QString path(const char *relative) const { return folder.filePath(QString::fromUtf8(relative)); }

    // Runs `act` on the dialog once it shows. A dialog `act` leaves open fails the test and is
    // closed, so the call that opened it returns.
    void whenShown(std::function<void(QQuickWindow &)> act)
    {
        m_act = std::move(act);
        m_waited.start();
        m_player.start();
    }

    static QQuickItem *item(QQuickWindow &dialog, const char *name)
    {
        QQuickItem *found = findQuickItem(dialog.contentItem(), QString::fromLatin1(name));
        EXPECT_TRUE(found) << name;
        return found;
    }
    // The rows the dialog lists, once its folder has been read and drawn.
    static QStringList rows(QQuickWindow &dialog)
    {
        QQuickItem *list = item(dialog, "fileChooserList");
        QStringList names;
        (void)QTest::qWaitFor(
            [&] {
                names.clear();
                const auto *content = list->property("contentItem").value<QQuickItem *>();
                for (QQuickItem *row : content->childItems()) {
                    if (row->property("fileName").isValid())
                        names.append(row->property("fileName").toString());
                }
                return !names.isEmpty() && names.size() == list->property("count").toInt();
            },
            5000);
        names.sort();
        return names;
    }
    static QQuickItem *row(QQuickWindow &dialog, const QString &name)
    {
        (void)rows(dialog);
        const auto *content = item(dialog, "fileChooserList")->property("contentItem").value<QQuickItem *>();
        for (QQuickItem *each : content->childItems()) {
            if (each->property("fileName").toString() == name)
                return each;
        }
        ADD_FAILURE() << "no row " << name.toStdString();
        return nullptr;
    }
    static void click(QQuickItem *target, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        ASSERT_TRUE(target);
        const QPointF centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
        QTest::mouseClick(target->window(), Qt::LeftButton, modifiers, centre.toPoint());
    }

    QTemporaryDir folder;

private:
    void play()
    {
        QQuickWindow *dialog = openDialog();
        if (!dialog && m_waited.elapsed() < 10000)
            return;
        m_player.stop();
        if (!dialog) {
            ADD_FAILURE() << "no dialog showed";
            return;
        }
        m_act(*dialog);
        QTimer::singleShot(3000, dialog, [dialog] {
            if (!dialog->isVisible())
                return;
            ADD_FAILURE() << "the dialog stayed open";
            dialog->close();
        });
    }

    std::function<void(QQuickWindow &)> m_act;
    QTimer m_player;
    QElapsedTimer m_waited;
};

TEST_F(FileChooserTest, AFolderIsChosenAmongTheFoldersOfTheStartFolder)
{
    QStringList listed;
    QString shownFolder;
    whenShown([&](QQuickWindow &dialog) {
        shownFolder = item(dialog, "shownFolder")->property("text").toString();
        listed = rows(dialog);
        click(row(dialog, "trip"));
        click(item(dialog, "fileChooserAccept"));
    });
    EXPECT_EQ(FileChooser::chooseFolder("저장할 폴더", "이 폴더 사용", path("photos")), path("photos/trip"));
    EXPECT_EQ(shownFolder, path("photos"));
    EXPECT_EQ(listed, QStringList({"2026", "trip"})) << "files are no folders to choose";

    // Without a folder picked, the one shown is chosen.
    whenShown([&](QQuickWindow &dialog) { click(item(dialog, "fileChooserAccept")); });
    EXPECT_EQ(FileChooser::chooseFolder({}, {}, path("empty")), path("empty"));
}

TEST_F(FileChooserTest, FilesAreChosenAmongThoseTheFiltersLetThrough)
{
    QStringList listed;
    whenShown([&](QQuickWindow &dialog) {
        listed = rows(dialog);
        click(row(dialog, "a.png"));
        click(row(dialog, "b.jpg"), Qt::ControlModifier);
        click(item(dialog, "fileChooserAccept"));
    });
    const QStringList chosen = FileChooser::chooseFiles("사진", "첨부", true, path("photos"), {"이미지 (*.png *.jpg)"});
    EXPECT_EQ(listed, QStringList({"2026", "a.png", "b.jpg", "trip"}));
    EXPECT_EQ(chosen, QStringList({path("photos/a.png"), path("photos/b.jpg")}));

    // One file at a time where only one is asked for: the second click replaces the first.
    whenShown([&](QQuickWindow &dialog) {
        click(row(dialog, "a.png"));
        click(row(dialog, "report.pdf"), Qt::ControlModifier);
        click(item(dialog, "fileChooserAccept"));
    });
    EXPECT_EQ(FileChooser::chooseFiles("보낼 파일", "보내기", false, path("photos")), QStringList{path("photos/report.pdf")});
}

TEST_F(FileChooserTest, CancellingChoosesNothing)
{
    whenShown([&](QQuickWindow &dialog) { QTest::keyClick(&dialog, Qt::Key_Escape); });
    EXPECT_TRUE(FileChooser::chooseFiles("보낼 파일", "보내기", true, path("photos")).isEmpty());
    whenShown([&](QQuickWindow &dialog) { click(item(dialog, "fileChooserCancel")); });
    EXPECT_EQ(FileChooser::chooseSaveFile("x.csv", path("photos")), std::nullopt);
    whenShown([&](QQuickWindow &dialog) { dialog.close(); });
    EXPECT_EQ(FileChooser::chooseFolder({}, {}, path("photos")), std::nullopt);
}

TEST_F(FileChooserTest, ASaveGoesUnderTheNameGivenAndReplacesAFileOnlyWhenConfirmed)
{
    QString suggested;
    whenShown([&](QQuickWindow &dialog) {
        suggested = item(dialog, "saveNameField")->property("text").toString();
        click(item(dialog, "fileChooserAccept"));
    });
    EXPECT_EQ(FileChooser::chooseSaveFile("Quorvanta-calls.csv", path("photos")), path("photos/Quorvanta-calls.csv"));
    EXPECT_EQ(suggested, "Quorvanta-calls.csv");

    bool askedFirst = false;
    whenShown([&](QQuickWindow &dialog) {
        QQuickItem *name = item(dialog, "saveNameField");
        name->setProperty("text", "notes.txt");
        click(item(dialog, "fileChooserAccept"));
        QQuickItem *keep = findQuickItem(dialog.contentItem(), "cancelButton");
        askedFirst = QTest::qWaitFor([&] { return keep && keep->isVisible(); }, 5000) && openDialog();
        click(keep);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !keep->isVisible(); }, 5000));
        EXPECT_TRUE(openDialog()) << "keeping the file keeps the dialog open";
        click(item(dialog, "fileChooserAccept"));
        QQuickItem *replace = findQuickItem(dialog.contentItem(), "confirmButton");
        ASSERT_TRUE(QTest::qWaitFor([&] { return replace && replace->isVisible(); }, 5000));
        click(replace);
    });
    EXPECT_EQ(FileChooser::chooseSaveFile("x.csv", path("photos")), path("photos/notes.txt"));
    EXPECT_TRUE(askedFirst) << "replacing a file is asked first";
}

TEST_F(FileChooserTest, AMissingStartFolderOpensTheHomeFolder)
{
    QString shownFolder;
    whenShown([&](QQuickWindow &dialog) {
        shownFolder = item(dialog, "shownFolder")->property("text").toString();
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    (void)FileChooser::chooseFolder({}, {}, path("gone"));
    EXPECT_EQ(shownFolder, QDir::homePath());
}

} // namespace
