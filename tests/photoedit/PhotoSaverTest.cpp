/*
 * Runs PhotoSaver against a temporary folder on the computer and a simulated phone, then checks
 * the files, the toast and the adb calls that result. Both save methods are coroutines;
 * QCoro::waitFor runs the event loop until one ends and returns whether it succeeded. The fixture
 * connects the saver to its settings and to adb, and brings one phone online, so a test changes
 * only the condition it is about.
 */
#include "photoedit/PhotoSaver.h"

#include "adb/ADBManager.h"
#include "platform/UserDefaults.h"

#include "PhoneSimulator.h"
#include "PictureFixtures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <qcoro/qcorotask.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

using namespace PictureFixtures;

namespace {

// The push fault in APhoneSaveThatCannotHappenSaysSo spells this serial out in its text, so the
// two must change together.
const QString serial = QStringLiteral("R58M");
// Names are appended directly, so the trailing slash is needed.
const QString phoneFolder = QStringLiteral("/sdcard/Pictures/Quorvanta/");

// A file that cannot be opened reads as empty, so comparing with non-empty content also proves
// that the file exists.
QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList stagingFolders()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::CacheLocation))
        .entryList({QStringLiteral("photo-save-*")}, QDir::Dirs | QDir::Hidden);
}

class PhotoSaverTest : public ::testing::Test
{
protected:
    // The defaults path is built from settingsFolder, which is therefore declared before it.
    // Settings are kept apart from saveFolder so that a test can expect that folder to be empty.
    PhotoSaverTest()
        : defaults(settingsFolder.filePath(QStringLiteral("defaults.json")))
    {
        saver.setUserDefaults(&defaults);
        saver.setAdbManager(&adb);
        defaults.set(QStringLiteral("galleryFolder"), saveFolder.path());
        simulator.setTransports({{serial, QStringLiteral("device"), {}, {}}});
        simulator.makePhoneFolder(serial, QStringLiteral("/sdcard/DCIM"));
    }

    // A picture carries its file bytes, the decoded base image, the edit and whether it was
    // edited. This one has bytes only; edited() has a base image and no bytes, so its result can
    // come only from rendering.
    static PhotoSaver::Picture original(const QByteArray &bytes) { return {bytes, {}, {}, false}; }
    static PhotoSaver::Picture edited(const QImage &base, const PhotoEdit &edit) { return {{}, base, edit, true}; }
    QString onPhone(const QString &name) const { return simulator.localPathOf(serial, phoneFolder + name); }
    QList<QJsonObject> broadcasts() const
    {
        QList<QJsonObject> sent;
        const QByteArray lines = contentOf(QDir(simulator.stateDir()).filePath("phones/" + serial + "/broadcasts.jsonl"));
        // The log holds one JSON object a line. Skipping empty pieces drops the one after the last
        // newline, and makes a log that does not exist give an empty list.
        for (const QByteArray &line : lines.split('\n'))
            if (!line.isEmpty())
                sent.append(QJsonDocument::fromJson(line).object());
        return sent;
    }

    PhoneSimulator simulator;
    QTemporaryDir settingsFolder;
    QTemporaryDir saveFolder;
    UserDefaults defaults;
    ADBManager adb;
    PhotoSaver saver;
};

TEST_F(PhotoSaverTest, TheComputerKeepsEverySaveUnderAFreeName)
{
    const QByteArray jpeg = encoded(quadrants({40, 30}), "JPEG");
    EXPECT_TRUE(QCoro::waitFor(saver.saveToComputer(original(jpeg), QStringLiteral("IMG_0412.jpg"))));
    // The name is taken by then, so the number goes in front of the extension and the first file
    // keeps its content.
    EXPECT_TRUE(QCoro::waitFor(saver.saveToComputer(original("second"), QStringLiteral("IMG_0412.jpg"))));
    EXPECT_EQ(contentOf(saveFolder.filePath("IMG_0412.jpg")), jpeg);
    EXPECT_EQ(contentOf(saveFolder.filePath("IMG_0412 (2).jpg")), "second");
    EXPECT_EQ(saver.toast(), QStringLiteral("‘%1’ 폴더에 저장했어요").arg(QDir(saveFolder.path()).dirName()));

    EXPECT_TRUE(QCoro::waitFor(saver.saveToComputer(edited(quadrants({40, 30}), {1, false, std::nullopt}),
                                                    QStringLiteral("IMG_0412_edit.png"))));
    const QImage saved(saveFolder.filePath("IMG_0412_edit.png"), "PNG");
    EXPECT_EQ(saved.size(), QSize(30, 40));
    // One turn to the right makes 40 x 30 into 30 x 40 and brings the blue bottom left quadrant to
    // the top left.
    EXPECT_EQ(saved.pixel(0, 0), QColor(Qt::blue).rgb());

    // The toast goes away by itself.
    EXPECT_TRUE(QTest::qWaitFor([&] { return saver.toast().isEmpty(); }, 4000));
}

// A photo larger than the decode budget is edited at a smaller size: its edit is saved at that
// size on either side, and the toast says which; its own bytes, unedited, go as they are.
TEST_F(PhotoSaverTest, AReducedPhotoSavesItsEditAtTheSizeTheToastNames)
{
    PhotoSaver::Picture reduced = edited(quadrants({40, 30}), {1, false, std::nullopt});
    // The toast must name the size of the saved result, 30 × 40 after the turn, not the 40 × 30 of
    // the base image.
    reduced.reduced = true;
    EXPECT_TRUE(QCoro::waitFor(saver.saveToComputer(reduced, QStringLiteral("IMG_0412_edit.png"))));
    EXPECT_EQ(saver.toast(), QStringLiteral("‘%1’ 폴더에 30×40 크기로 줄여 저장했어요").arg(QDir(saveFolder.path()).dirName()));
    EXPECT_EQ(QImage(saveFolder.filePath("IMG_0412_edit.png"), "PNG").size(), QSize(30, 40));

    ASSERT_TRUE(QCoro::waitFor(saver.saveToPhone(reduced, QStringLiteral("IMG_0412_edit.png"), serial)));
    EXPECT_EQ(saver.toast(), QStringLiteral("휴대폰 ‘Pictures/Quorvanta’에 30×40 크기로 줄여 저장했어요"));
    EXPECT_EQ(QImage(onPhone("IMG_0412_edit.png"), "PNG").size(), QSize(30, 40));

    const QByteArray jpeg = encoded(quadrants({40, 30}), "JPEG");
    // Marked as reduced but not edited: the 20 x 15 base image is ignored, the JPEG bytes are
    // written unchanged, and the toast mentions no size.
    EXPECT_TRUE(QCoro::waitFor(saver.saveToComputer({jpeg, quadrants({20, 15}), {}, false, true}, QStringLiteral("IMG_0412.jpg"))));
    EXPECT_EQ(contentOf(saveFolder.filePath("IMG_0412.jpg")), jpeg);
    EXPECT_EQ(saver.toast(), QStringLiteral("‘%1’ 폴더에 저장했어요").arg(QDir(saveFolder.path()).dirName()));
}

TEST_F(PhotoSaverTest, WithoutTheChosenFolderPhotosGoToDownloads)
{
    // This folder is never created. The setting changes after the saver received its defaults, so
    // the saver has to read it anew when asked.
    defaults.set(QStringLiteral("galleryFolder"), saveFolder.filePath("gone"));
    EXPECT_EQ(saver.defaultSaveFolder(), QStandardPaths::writableLocation(QStandardPaths::DownloadLocation));
    EXPECT_TRUE(QCoro::waitFor(saver.saveToComputer(original("x"), QStringLiteral("a.jpg"))));
    EXPECT_TRUE(QFile::exists(QDir(saver.defaultSaveFolder()).filePath("a.jpg")));
}

TEST_F(PhotoSaverTest, AFailedRenderOrWriteIsReportedAndSavesNothing)
{
    const QString failure = QStringLiteral("저장하지 못했어요. 다시 시도해 주세요.");
    // An edited picture that cannot be rendered is not saved as the unedited bytes.
    EXPECT_FALSE(QCoro::waitFor(saver.saveToComputer({"jpeg bytes", QImage(), {1, false, std::nullopt}, true},
                                                     QStringLiteral("a_edit.png"))));
    EXPECT_EQ(saver.toast(), failure);
    EXPECT_TRUE(QDir(saveFolder.path()).isEmpty());

    // A plain file stands where a parent folder would be needed, so file/sub cannot be created
    // whatever the permissions are.
    QFile blocker(saveFolder.filePath("file"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    EXPECT_FALSE(QCoro::waitFor(saver.saveToComputer(original("x"), "a.jpg", saveFolder.filePath("file/sub"))));
    EXPECT_EQ(saver.toast(), failure);
}

TEST_F(PhotoSaverTest, APhoneSaveNeverReplacesAPhoneFileAndKeepsTheNameOutOfTheShell)
{
    // Holds a quote, two forms of command substitution, spaces and Hangul. If a shell expanded it,
    // touch would run and leave the files looked for below.
    const QString name = QStringLiteral("it's $(touch pwned) `touch pwned2` 사진_edit.png");
    // The phone already has this name in capitals. Names that differ only in case count as taken,
    // so the new picture becomes number (2) and the older one stays.
    simulator.writePhoneFile(serial, phoneFolder + name.toUpper(), "older");
    ASSERT_TRUE(QCoro::waitFor(saver.saveToPhone(original("new picture"), name, serial))) << saver.toast().toStdString();

    const QString expected = QStringLiteral("it's $(touch pwned) `touch pwned2` 사진_edit (2).png");
    EXPECT_EQ(contentOf(onPhone(expected)), "new picture");
    EXPECT_EQ(contentOf(onPhone(name.toUpper())), "older");
    EXPECT_FALSE(QFile::exists(simulator.localPathOf(serial, "/pwned")));
    EXPECT_FALSE(QFile::exists(simulator.localPathOf(serial, "/pwned2")));
    const QList<QJsonObject> sent = broadcasts();
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0]["action"].toString(), "android.intent.action.MEDIA_SCANNER_SCAN_FILE");
    // The broadcast carries a file URL in which special characters are escaped; QUrl decodes it
    // back to the path on the phone.
    EXPECT_EQ(QUrl(sent[0]["data"].toString()).toLocalFile(), phoneFolder + expected);
    EXPECT_EQ(saver.toast(), QStringLiteral("휴대폰 ‘Pictures/Quorvanta’에 저장했어요"));
    // The picture waited in a private folder of the user's cache, gone once the copy was made.
    const auto pushes = simulator.invocations();
    const auto push = std::find_if(pushes.begin(), pushes.end(), [](const auto &call) { return call.argv.contains("push"); });
    ASSERT_NE(push, pushes.end());
    // adb push ends with the local source and then the destination, so the source is the argument
    // before the last.
    const QFileInfo staged(push->argv.at(push->argv.size() - 2));
    // The prefix photo-save- is 11 characters long; the rest of the folder's name varies.
    EXPECT_EQ(staged.dir().dirName().left(11), "photo-save-");
    EXPECT_EQ(QFileInfo(staged.dir().path()).path(), QStandardPaths::writableLocation(QStandardPaths::CacheLocation));
    EXPECT_TRUE(stagingFolders().isEmpty());
}

TEST_F(PhotoSaverTest, APhoneSaveThatCannotHappenSaysSo)
{
    const QString failure = QStringLiteral("휴대폰에 저장하지 못했어요.");
    EXPECT_FALSE(QCoro::waitFor(saver.saveToPhone(original("x"), "a.jpg", QString())));
    EXPECT_EQ(saver.toast(), failure);
    // Without a serial the save is refused before adb is run at all.
    EXPECT_TRUE(simulator.invocations().isEmpty());

    // Only the push fails here. The save must then send no broadcast, and still remove its staging
    // folder.
    simulator.setFault(QStringLiteral("-s R58M push"), 1, {}, QStringLiteral("adb: error: failed to copy"));
    EXPECT_FALSE(QCoro::waitFor(saver.saveToPhone(original("x"), "a.jpg", serial)));
    EXPECT_EQ(saver.toast(), failure);
    EXPECT_TRUE(broadcasts().isEmpty());
    EXPECT_TRUE(stagingFolders().isEmpty());

    // A phone that no longer answers: nothing is pushed blind over a file it could not list.
    simulator.clearFaults();
    simulator.setTransports({});
    EXPECT_FALSE(QCoro::waitFor(saver.saveToPhone(original("x"), "a.jpg", serial)));
    EXPECT_EQ(saver.toast(), failure);
}

// The page shows the outcome in its toast while it lives; a save that ends after the page is gone
// tells it elsewhere, and the page's toast stays empty for the next page.
TEST_F(PhotoSaverTest, AnOutcomeGoesToThePageWhileItLivesAndElsewhereOnceItIsGone)
{
    QStringList toldElsewhere;
    saver.setReportWithoutPage([&](const QString &message) { toldElsewhere << message; });
    // Held by pointer so that the page can be destroyed in the middle of the test.
    auto page = std::make_unique<QObject>();
    saver.setToastPage(page.get());
    const QString saved = QStringLiteral("‘%1’ 폴더에 저장했어요").arg(QDir(saveFolder.path()).dirName());

    EXPECT_TRUE(QCoro::waitFor(saver.saveToComputer(original("x"), "a.jpg")));
    EXPECT_EQ(saver.toast(), saved);
    EXPECT_TRUE(toldElsewhere.isEmpty());

    // The first toast must have gone before the second save; otherwise the last check could not
    // tell it from a new one.
    ASSERT_TRUE(QTest::qWaitFor([&] { return saver.toast().isEmpty(); }, 10000));
    // The saver is not told that the page is gone; it has to notice the destruction itself and
    // send the same message, once, to the other receiver.
    page.reset();
    EXPECT_TRUE(QCoro::waitFor(saver.saveToComputer(original("x"), "a.jpg")));
    EXPECT_EQ(toldElsewhere, QStringList{saved});
    EXPECT_TRUE(saver.toast().isEmpty());
}

} // namespace
