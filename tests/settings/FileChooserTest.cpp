/*
 * Operates the application's file dialog by clicks and keys and checks what the FileChooser calls
 * return. Such a call comes back only when the dialog is finished, so a test first hands whenShown
 * a lambda that will act on the open dialog, and then makes the call. The lambda leaves what it
 * saw in local variables, which the test compares after the call has returned. The fixture gives
 * each test a fresh folder tree to choose from.
 */
#include "settings/FileChooser.h"
#include "support/FileChooserPlayer.h"
#include "support/QuickItemSearch.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <gtest/gtest.h>

// A QML module linked in as a static plugin has to be named in the program like this, or its
// import is not found at run time.
Q_IMPORT_QML_PLUGIN(Quorvanta_SettingsPlugin)
Q_IMPORT_QML_PLUGIN(Quorvanta_UiPlugin)

namespace {

// The app's own file dialog, as no desktop file chooser runs here.
class FileChooserTest : public ::testing::Test, public FileChooserPlayer
{
protected:
    // Folders come first, since opening a file for writing does not create the folder it lies in.
    // The loop variable called folder hides the member of that name here, but path still joins to
    // the temporary folder.
    FileChooserTest()
    {
        for (const char *folder : {"photos/2026", "photos/trip", "empty"})
            QDir().mkpath(path(folder));
        for (const char *file : {"photos/a.png", "photos/b.jpg", "photos/notes.txt", "photos/report.pdf",
                                 "photos/trip/map.png"}) {
            QFile made(path(file));
            made.open(QIODevice::WriteOnly);
            made.write("x");
        }
    }

    // Joins the names without looking at the disk, so it can also name files that are yet to be
    // saved and a start folder that does not exist.
    QString path(const char *relative) const { return folder.filePath(QString::fromUtf8(relative)); }

    // Deletes the whole tree when the fixture goes.
    QTemporaryDir folder;
};

TEST_F(FileChooserTest, AFolderIsChosenAmongTheFoldersOfTheStartFolder)
{
    QStringList listed;
    QString shownFolder;
    whenShown([&](QQuickWindow &dialog) {
        shownFolder = item(dialog, "shownFolder")->property("text").toString();
        // Read before the click on the accept button, which ends the dialog.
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

// Covers the filter and the two selection modes. Folders stay listed whatever the filter says,
// while notes.txt and report.pdf drop out of the first list.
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
    // The names compare in alphabetical order, which is not the order the arrow keys follow: in
    // the keyboard test "trip" comes straight after "2026", ahead of the files.
    EXPECT_EQ(listed, QStringList({"2026", "a.png", "b.jpg", "trip"}));
    EXPECT_EQ(chosen, QStringList({path("photos/a.png"), path("photos/b.jpg")}));

    // One file at a time where only one is asked for: the second click replaces the first.
    whenShown([&](QQuickWindow &dialog) {
        click(row(dialog, "a.png"));
        // Ctrl would add to the selection, as it did above, but with several files not allowed it
        // replaces a.png. No filter is passed this time, so the PDF is listed.
        click(row(dialog, "report.pdf"), Qt::ControlModifier);
        click(item(dialog, "fileChooserAccept"));
    });
    EXPECT_EQ(FileChooser::chooseFiles("보낼 파일", "보내기", false, path("photos")), QStringList{path("photos/report.pdf")});
}

// Escape, the cancel button and closing the window all count as cancelling. Choosing files then
// gives an empty list, while a folder or a save gives nullopt.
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
    // No file has the suggested name yet, so a single accept finishes the dialog without a
    // question.
    whenShown([&](QQuickWindow &dialog) {
        suggested = item(dialog, "saveNameField")->property("text").toString();
        click(item(dialog, "fileChooserAccept"));
    });
    EXPECT_EQ(FileChooser::chooseSaveFile("Quorvanta-calls.csv", path("photos")), path("photos/Quorvanta-calls.csv"));
    EXPECT_EQ(suggested, "Quorvanta-calls.csv");

    bool askedFirst = false;
    whenShown([&](QQuickWindow &dialog) {
        QQuickItem *name = item(dialog, "saveNameField");
        // notes.txt exists already, so accepting it must bring up the question about replacing.
        name->setProperty("text", "notes.txt");
        click(item(dialog, "fileChooserAccept"));
        QQuickItem *keep = findQuickItem(dialog.contentItem(), "cancelButton");
        // The question is given up to five seconds to appear. The dialog has to be still open at
        // that moment, which shows that the name was not returned before the user answered.
        askedFirst = QTest::qWaitFor([&] { return keep && keep->isVisible(); }, 5000) && shownDialog();
        click(keep);
        // Wait until the question has gone, so that the next click on accept meets the dialog
        // itself.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !keep->isVisible(); }, 5000));
        EXPECT_TRUE(shownDialog()) << "keeping the file keeps the dialog open";
        // The same name is asked about again: declining once neither remembers an answer nor
        // changes the name typed.
        click(item(dialog, "fileChooserAccept"));
        QQuickItem *replace = findQuickItem(dialog.contentItem(), "confirmButton");
        ASSERT_TRUE(QTest::qWaitFor([&] { return replace && replace->isVisible(); }, 5000));
        click(replace);
    });
    EXPECT_EQ(FileChooser::chooseSaveFile("x.csv", path("photos")), path("photos/notes.txt"));
    EXPECT_TRUE(askedFirst) << "replacing a file is asked first";
}

// Where a file is saved, a folder's name typed opens that folder and ".." the one above; a file
// clicked gives its name.
TEST_F(FileChooserTest, InASaveFolderNamesOpenFoldersAndAClickedFileGivesItsName)
{
    QStringList shown;
    QString nameAfterClick;
    whenShown([&](QQuickWindow &dialog) {
        QQuickItem *name = item(dialog, "saveNameField");
        // Notes the folder shown after each accept, so the list traces where the dialog went:
        // "trip" leads into photos/trip, and ".." back to photos.
        const auto typeAndAccept = [&](const QString &typed) {
            name->setProperty("text", typed);
            click(item(dialog, "fileChooserAccept"));
            shown.append(item(dialog, "shownFolder")->property("text").toString());
        };
        typeAndAccept("trip");
        typeAndAccept("..");
        click(row(dialog, "notes.txt"));
        nameAfterClick = name->property("text").toString();
        // Replaces the name taken from the click with one that is not in the folder, so the save
        // ends without the question about replacing.
        name->setProperty("text", "new.txt");
        click(item(dialog, "fileChooserAccept"));
    });
    EXPECT_EQ(FileChooser::chooseSaveFile("x.csv", path("photos")), path("photos/new.txt"));
    EXPECT_EQ(shown, QStringList({path("photos/trip"), path("photos")}));
    EXPECT_EQ(nameAfterClick, "notes.txt");
}

TEST_F(FileChooserTest, AMissingStartFolderOpensTheHomeFolder)
{
    QString shownFolder;
    // Escape ends the dialog once the folder has been read; the returned value does not matter
    // here.
    whenShown([&](QQuickWindow &dialog) {
        shownFolder = item(dialog, "shownFolder")->property("text").toString();
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    (void)FileChooser::chooseFolder({}, {}, path("gone"));
    EXPECT_EQ(shownFolder, QDir::homePath());
}

// Home's usual folders go by the names the places beside the list give them ("다운로드", "사진"), other
// folders by their own names.
TEST_F(FileChooserTest, HomesUsualFoldersHaveTheirPlaceNamesInTheList)
{
    // The folders are made in the home folder itself, as the special names belong to that place.
    // mkpath also succeeds when a folder is already there.
    const QDir home = QDir::home();
    for (const char *made : {"Downloads", "Pictures", "music-lessons"})
        ASSERT_TRUE(home.mkpath(QString::fromLatin1(made)));
    QStringList shownNames;
    whenShown([&](QQuickWindow &dialog) {
        for (const char *name : {"Downloads", "Pictures", "music-lessons"}) {
            QQuickItem *folderRow = row(dialog, QString::fromLatin1(name));
            // Rows are looked up by the folder's real name. A missing row adds an empty string, so
            // it shows up as a difference in the final comparison instead of a null access.
            shownNames << (folderRow ? folderRow->property("shownName").toString() : QString());
        }
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    (void)FileChooser::chooseFolder({}, {}, home.path());
    EXPECT_EQ(shownNames, QStringList({"다운로드", "사진", "music-lessons"}));
}

// Backspace and Alt+Up go up; arrows move through the list; Enter opens a folder, or chooses a file.
TEST_F(FileChooserTest, TheKeyboardWalksFoldersAndChooses)
{
    QStringList shown;
    whenShown([&](QQuickWindow &dialog) {
        QQuickItem *folderShown = item(dialog, "shownFolder");
        // Records the folder shown after each key press, ten in all, so moving within the list
        // shows as the same folder repeated.
        const auto press = [&](Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
            QTest::keyClick(&dialog, key, modifiers);
            shown.append(folderShown->property("text").toString());
        };
        press(Qt::Key_Backspace);
        (void)rows(dialog);
        // Nothing is selected at first: the first Down reaches "2026" and the second "trip", which
        // Return then opens.
        press(Qt::Key_Down);
        press(Qt::Key_Down);
        press(Qt::Key_Return);
        (void)rows(dialog);
        press(Qt::Key_Up, Qt::AltModifier);
        (void)rows(dialog);
        // Back in photos the order is 2026, trip, a.png, b.jpg, so four steps down reach b.jpg,
        // and Return chooses it because it is a file.
        for (int step = 0; step < 4; ++step)
            press(Qt::Key_Down);
        press(Qt::Key_Return);
    });
    EXPECT_EQ(FileChooser::chooseFiles("보낼 파일", "보내기", false, path("photos/2026")).join(",").toStdString(),
              path("photos/b.jpg").toStdString());
    const QString photos = path("photos");
    EXPECT_EQ(shown, QStringList({photos, photos, photos, path("photos/trip"), photos, photos, photos, photos, photos, photos}));
}

} // namespace
