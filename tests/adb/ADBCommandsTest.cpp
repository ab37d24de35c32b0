/*
 * Checks what ADBManager makes of the text and files that adb and the phone give back. The listing
 * tests hand text straight to its static parsers. The others run its commands against a
 * PhoneSimulator: a test puts files or a fault into the simulator, waits for the coroutine to
 * finish, then compares the typed result and, in places, the recorded command lines or the phone's
 * files. The simulator is new for each fixture test, but the manager is the shared instance and
 * lives on between them. A fault names the leading words of a command and gives its exit code,
 * stdout and stderr.
 */
#include "adb/ADBManager.h"

#include "PhoneSimulator.h"
#include "Printers.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using DirEntry = ADBManager::DirEntry;
using PhotoEntry = ADBManager::PhotoEntry;

const QString serial = QStringLiteral("R58M");
// The simulator files a phone's folders under this name, while adb commands address it by the
// serial, so simulator calls take this one and manager calls the other.
const QString phone = QStringLiteral("galaxy");

// Blocks until the coroutine is done and returns its result. waitFor spins an event loop
// meanwhile, so the process and timer events that the coroutine waits for still arrive.
template<typename T>
T await(QCoro::Task<T> &&task)
{
    return QCoro::waitFor(std::move(task));
}

class ADBCommandsTest : public ::testing::Test
{
protected:
    ADBCommandsTest()
    {
        // OFF1 is known to adb but not ready, so tests use it to see a command fail on a listed
        // phone. It has no phone name because there are no files behind it.
        simulator.setTransports({{serial, QStringLiteral("device"), phone, {}},
                                 {QStringLiteral("OFF1"), QStringLiteral("offline"), QString(), {}}});
    }

    QDateTime at(int secondsAfterBase) const { return base.addSecs(secondsAfterBase); }
    double dateAt(int secondsAfterBase) const { return double(at(secondsAfterBase).toSecsSinceEpoch()); }

    PhoneSimulator simulator;
    ADBManager &adb = ADBManager::shared();
    // A fixed moment in whole seconds, so file times and the dates expected from them neither
    // depend on the clock nor lose a fraction on the way through the listing.
    const QDateTime base = QDateTime::fromSecsSinceEpoch(1700000000);
};

TEST(LongListingTest, ReadsEntriesAndKeepsNamesExactly)
{
    // One blank separates the time from the name, so a second blank already belongs to the name. A
    // link is cut at its first arrow: "to folder -> /a -> b" gives "to folder". The total line,
    // the two dot folders, the row with too few fields, the ls error and the row with the unknown
    // type letter x yield no entry.
    const QString listing = QStringLiteral(
        "total 24\n"
        "drwxrwx--x 3 root sdcard_rw 4096 2024-01-05 10:00 DCIM\n"
        "-rw-rw---- 1 root sdcard_rw 12345 2024-01-05 10:01 two  blanks.txt\n"
        "-rw-rw---- 1 root sdcard_rw 1 2024-01-05 10:01  leading blank\n"
        "lrwxrwxrwx 1 root root 21 2024-01-05 10:01 sdcard -> /storage/self/primary\n"
        "lrwxrwxrwx 1 root root 21 2024-01-05 10:01 to folder -> /a -> b\n"
        "-rw-rw---- 1 root sdcard_rw abc 24-01-05 10:01 odd\n"
        "-rw-rw---- 1 root sdcard_rw 99999999999999999999 2024-01-05 10:01 huge\n"
        "-rw-rw---- 1 root sdcard_rw -5 2024-01-05 10:01 negative\n"
        "crw-rw-rw- 1 root root 10, 58 2024-01-05 10:01 fuse\n"
        "drwx------ 2 u g 4096 2024-01-05 10:00 .\n"
        "drwx------ 2 u g 4096 2024-01-05 10:00 ..\n"
        "-rw 1 2 3 4 5 6\n"
        "ls: /sdcard/x: Permission denied\n"
        "xrw-rw---- 1 root sdcard_rw 1 2024-01-05 10:01 not-a-type\n");
    // A size that is no number, too large or negative becomes 0, and a date without a four-digit
    // year becomes empty, but the row stays. The fuse row has two numbers where a size has one,
    // which shifts the fields: "10," is read as the size, "58" as the date and 2024-01-05 as the
    // time, leaving "10:01 fuse" as the name.
    const QList<DirEntry> expected = {
        {QStringLiteral("DCIM"), true, 4096, QStringLiteral("2024-01-05")},
        {QStringLiteral("two  blanks.txt"), false, 12345, QStringLiteral("2024-01-05")},
        {QStringLiteral(" leading blank"), false, 1, QStringLiteral("2024-01-05")},
        {QStringLiteral("sdcard"), false, 21, QStringLiteral("2024-01-05"), true},
        {QStringLiteral("to folder"), false, 21, QStringLiteral("2024-01-05"), true},
        {QStringLiteral("odd"), false, 0, QString()},
        {QStringLiteral("huge"), false, 0, QStringLiteral("2024-01-05")},
        {QStringLiteral("negative"), false, 0, QStringLiteral("2024-01-05")},
        {QStringLiteral("10:01 fuse"), false, 0, QString()},
    };
    EXPECT_EQ(ADBManager::parseLongListing(listing), expected);
}

// Names end up in local and phone paths: anything but one plain name of the folder is
// dropped, and a name cut short by a newline goes with the rest of it.
TEST(LongListingTest, DropsNamesThatAreNoPlainFileName)
{
    // A complete row up to the single blank before the name, so whatever is appended becomes the
    // name.
    const QString entry = QStringLiteral("-rw-rw---- 1 u g 5 2024-01-05 10:01 ");
    // Dropping reaches back one row: "new" goes because "line.txt" after it is no row, and
    // "forged" goes because the row after it has an unusable name. It does not reach forward, so
    // "kept" and "after" survive. A carriage return at the line end is stripped rather than
    // counted as a control character, and names of dots are refused just for "." and "..", not for
    // "..." or "..x".
    const struct
    {
        QString listing;
        QStringList names;
    } cases[] = {
        {entry + "a/b\n" + entry + "kept", {QStringLiteral("kept")}},
        {entry + "new\nline.txt\n" + entry + "after", {QStringLiteral("after")}},
        {entry + "forged\n" + entry + "../../.config/autostart/x.desktop\n", {}},
        {entry + QStringLiteral("tab\there") + "\n" + entry + QStringLiteral("nul") + QChar(0) + "x", {}},
        {entry + QStringLiteral("bell\x07") + "\n" + entry + QStringLiteral("del\x7f"), {}},
        {"total 8\r\n" + entry + "crlf.txt\r\n", {QStringLiteral("crlf.txt")}},
        {entry + QStringLiteral("한글 파일 (1).txt\n") + entry + "it's $HOME `x`", {QStringLiteral("한글 파일 (1).txt"),
                                                                          QStringLiteral("it's $HOME `x`")}},
        {entry + "...\n" + entry + "..x", {QStringLiteral("..."), QStringLiteral("..x")}},
    };
    for (const auto &[listing, names] : cases) {
        QStringList parsed;
        for (const DirEntry &parsedEntry : ADBManager::parseLongListing(listing))
            parsed.append(parsedEntry.name);
        EXPECT_EQ(parsed, names) << listing.toStdString();
    }
}

// The picture listing feeds local file names: a name that could leave its folder, forge a line
// or hide text never comes out, and the others come out exactly, in listing order.
TEST(LongListingTest, PictureNamesAreKeptExactlyAndUnusableOnesLeftOut)
{
    // Extensions match in any case, so " lead.JPG" stays and notes.txt goes. The names with an
    // escape, a tab, a DEL or the C1 character U+0085 go despite a fitting extension. Shell
    // characters are plain text here and are no reason to drop a name.
    const QString listing = QStringLiteral(" lead.JPG\nnotes.txt\nIMG_1.heic\nesc\x1b[2J.jpg\ntab\t.png\n..\n"
                                           "del\x7f.jpeg\nit's $(touch pwned).png\n")
                            + QString::fromUtf8("사진.jpeg\nc1\u0085.jpg\n");
    EXPECT_EQ(ADBManager::parsePictureNames(listing),
              QStringList({QStringLiteral(" lead.JPG"), QStringLiteral("IMG_1.heic"), QStringLiteral("it's $(touch pwned).png"),
                           QString::fromUtf8("사진.jpeg")}));
}

// Dates that are no finite number (NaN breaks the newest-first sort) or lie outside the years a
// date label shows count as missing.
TEST(LongListingTest, PhotoDatesKeepPathsExactly)
{
    // The first blank ends the date and the rest is the path, blanks included. A path listed twice
    // takes its later line, so "a b.jpg" ends at 1700000002. 1e999 overflows a double, and 1e300
    // is finite but far outside the years. 253402300800 is the first second of year 10000 in UTC,
    // so the second before it is the last one accepted.
    const auto dates = ADBManager::parsePhotoDates(
        QStringLiteral("1700000000 /sdcard/a b.jpg\n1700000001 /sdcard/ lead.jpg\nnot-a-number /x.jpg\nlonely\n"
                       "1700000002 /sdcard/a b.jpg\nnan /sdcard/n.jpg\ninf /sdcard/i.jpg\n-inf /sdcard/m.jpg\n"
                       "1e999 /sdcard/e.jpg\n1e300 /sdcard/DCIM/Camera/a.jpg\n-1e300 /sdcard/b.jpg\n"
                       "253402300800 /sdcard/year-10000.jpg\n253402300799 /sdcard/year-9999.jpg\n"));
    // The exact count proves that the other lines left nothing behind, not even an entry with a
    // zero date.
    EXPECT_EQ(dates.size(), 3);
    EXPECT_EQ(dates.value(QStringLiteral("/sdcard/year-9999.jpg")), 253402300799.0);
    EXPECT_EQ(dates.value(QStringLiteral("/sdcard/a b.jpg")), 1700000002.0);
    EXPECT_EQ(dates.value(QStringLiteral("/sdcard/ lead.jpg")), 1700000001.0);
}

TEST_F(ADBCommandsTest, VersionIsTheTrimmedOutputOrTheExitError)
{
    const auto version = await(adb.version());
    ASSERT_TRUE(version.has_value());
    EXPECT_TRUE(version->startsWith(QStringLiteral("Android Debug Bridge version 1.0.41\nVersion 29.0.6-debian")));
    EXPECT_FALSE(version->endsWith(QLatin1Char('\n')));

    simulator.setFault(QStringLiteral("version"), 2, QString(), QStringLiteral("error: broken\n"));
    const auto failed = await(adb.version());
    ASSERT_FALSE(failed.has_value());
    // The error keeps stderr as it came, newline included. Trimming happens later, when
    // description() builds the message.
    EXPECT_EQ(failed.error(), ADBError::nonZeroExit(2, QStringLiteral("error: broken\n")));
}

TEST_F(ADBCommandsTest, PushAndPullCopyFilesWithAwkwardNames)
{
    QTemporaryDir local;
    // The quote, the blanks and the dollar sign would each change the path if a shell parsed it
    // unquoted on the way.
    const QString source = local.filePath(QStringLiteral("it's a $file.txt"));
    QFile file(source);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("hello phone");
    file.close();

    const QString remote = QStringLiteral("/sdcard/Download/it's a $file.txt");
    ASSERT_TRUE(await(adb.push(serial, source, remote)).has_value());
    // Looks at the simulator's own copy on disk, so the push is checked without relying on pull.
    EXPECT_TRUE(QFile::exists(simulator.localPathOf(phone, remote)));

    const QString back = local.filePath(QStringLiteral("back.txt"));
    ASSERT_TRUE(await(adb.pull(serial, remote, back)).has_value());
    QFile pulled(back);
    ASSERT_TRUE(pulled.open(QIODevice::ReadOnly));
    EXPECT_EQ(pulled.readAll(), QByteArray("hello phone"));

    const auto missing = await(adb.pull(serial, QStringLiteral("/sdcard/none.txt"), back));
    ASSERT_FALSE(missing.has_value());
    EXPECT_EQ(missing.error().kind(), ADBError::Kind::NonZeroExit);
    EXPECT_EQ(missing.error().description(),
              QStringLiteral("adb 오류(코드 1): adb: error: failed to stat remote object '/sdcard/none.txt': "
                             "No such file or directory"));
    EXPECT_FALSE(await(adb.push(QStringLiteral("OFF1"), source, remote)).has_value());
}

TEST_F(ADBCommandsTest, ForwardReturnsThePortAdbChose)
{
    // Fixes the local port the simulator will hand out for this remote end, so the answer can be
    // compared.
    simulator.setForwardPort(QStringLiteral("tcp:38099"), 41234);
    EXPECT_EQ(await(adb.forward(serial, 38099)).value_or(-1), 41234);
    // Local port tcp:0 leaves the choice to adb, which prints the port it took. A number fixed
    // here could already be in use on the computer.
    EXPECT_EQ(simulator.invocations().last().argv,
              QStringList({QStringLiteral("-s"), serial, QStringLiteral("forward"), QStringLiteral("tcp:0"),
                           QStringLiteral("tcp:38099")}));

    const QString command = QStringLiteral("-s R58M forward");
    // A port counts just when adb exits with 0 and prints a number: "5555" with exit code 1 is
    // quoted as an error text. The message takes stdout trimmed, so "  cannot bind " loses its
    // blanks. With stdout empty it takes stderr unchanged, which is why the second message ends in
    // a newline.
    const struct {
        int exitCode;
        QString out;
        QString err;
        tl::expected<int, ADBError> expected;
    } cases[] = {
        {0, QStringLiteral("54321\n"), QString(), 54321},
        {0, QString(), QStringLiteral("error: closed\n"),
         tl::unexpected(ADBError::operationFailed(QStringLiteral("forward 실패: error: closed\n")))},
        {1, QStringLiteral("  cannot bind \n"), QString(),
         tl::unexpected(ADBError::operationFailed(QStringLiteral("forward 실패: cannot bind")))},
        {1, QStringLiteral("5555\n"), QString(),
         tl::unexpected(ADBError::operationFailed(QStringLiteral("forward 실패: 5555")))},
    };
    for (const auto &entry : cases) {
        simulator.setFault(command, entry.exitCode, entry.out, entry.err);
        EXPECT_EQ(await(adb.forward(serial, 38099)), entry.expected) << qPrintable(entry.out + entry.err);
    }
}

TEST_F(ADBCommandsTest, ScreencapReturnsPngBytesWithoutALogLine)
{
    const auto png = await(adb.screencap(serial));
    ASSERT_TRUE(png.has_value());
    // The PNG signature holds both a CR LF pair and a bare LF, so a newline conversion between
    // phone and computer would already show in these eight bytes.
    EXPECT_TRUE(png->startsWith("\x89PNG\r\n\x1a\n"));

    // Exit code 0 with no bytes: a clean exit alone is not a picture, so this must come back as an
    // error and not as an empty image.
    simulator.setFault(QStringLiteral("-s R58M exec-out"), 0, QString(), QString());
    EXPECT_EQ(await(adb.screencap(serial)), tl::unexpected(ADBError::operationFailed(QStringLiteral("화면 캡처 실패"))));
    EXPECT_FALSE(await(adb.screencap(QStringLiteral("OFF1"))).has_value());
}

TEST_F(ADBCommandsTest, InstallNeedsExitZeroAndSuccess)
{
    QTemporaryDir local;
    const QString apk = local.filePath(QStringLiteral("companion app.apk"));
    QFile file(apk);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    EXPECT_TRUE(await(adb.install(serial, apk)).has_value());
    // Checks the phone's side as well. The whole file name on one line shows that its blank did
    // not split the argument.
    QFile packages(simulator.stateDir() + QStringLiteral("/phones/galaxy/packages.txt"));
    ASSERT_TRUE(packages.open(QIODevice::ReadOnly));
    EXPECT_EQ(packages.readAll(), QByteArray("companion app.apk\n"));

    const QString command = QStringLiteral("-s R58M install");
    // Both conditions must hold. "Success" may arrive on stderr, as in the first row, but its case
    // matters, and exit code 1 outweighs it. The failure text is the trimmed output, and when that
    // is blank the message says 알 수 없는 오류 instead.
    const struct {
        int exitCode;
        QString out;
        QString err;
        QString failure;  // empty: success
    } cases[] = {
        {0, QStringLiteral("Performing Streamed Install\n"), QStringLiteral("Success\n"), QString()},
        {0, QStringLiteral("\n  Failure [INSTALL_FAILED_OLDER_SDK]\n"), QString(),
         QStringLiteral("설치 실패: Failure [INSTALL_FAILED_OLDER_SDK]")},
        {1, QStringLiteral("Success\n"), QString(), QStringLiteral("설치 실패: Success")},
        {1, QString(), QStringLiteral(" \n"), QStringLiteral("설치 실패: 알 수 없는 오류")},
        {0, QStringLiteral("success\n"), QString(), QStringLiteral("설치 실패: success")},
    };
    for (const auto &entry : cases) {
        simulator.setFault(command, entry.exitCode, entry.out, entry.err);
        const auto result = await(adb.install(serial, apk));
        if (entry.failure.isEmpty())
            EXPECT_TRUE(result.has_value()) << qPrintable(entry.out);
        else
            EXPECT_EQ(result, tl::unexpected(ADBError::operationFailed(entry.failure))) << qPrintable(entry.out);
    }
}

TEST_F(ADBCommandsTest, ListDirectoryQuotesThePathForThePhoneShell)
{
    // adb joins the words after "shell" and the phone's shell parses them again, so the path needs
    // quoting for that second pass. This name has both kinds of quotes, a variable, a command
    // substitution, a backslash and blanks, each of which would otherwise be changed.
    const QString folder = QStringLiteral("/sdcard/My $HOME 'quoted' \"x\" `id` \\ folder");
    simulator.writePhoneFile(phone, folder + QStringLiteral("/two  blanks.jpg"), "12345", at(0));
    simulator.writePhoneFile(phone, folder + QStringLiteral("/ leading.txt"), "1", at(0));
    simulator.makePhoneFolder(phone, folder + QStringLiteral("/sub"));

    auto entries = await(adb.listDirectory(serial, folder));
    ASSERT_TRUE(entries.has_value());
    // Sorted here so that the checks do not rest on the order of the listing. A blank sorts before
    // letters, which puts " leading.txt" first.
    std::sort(entries->begin(), entries->end(), [](const DirEntry &a, const DirEntry &b) { return a.name < b.name; });
    // Formatted in local time, the zone ls prints its dates in.
    const QString day = at(0).toString(QStringLiteral("yyyy-MM-dd"));
    ASSERT_EQ(entries->size(), 3);
    EXPECT_EQ(entries->at(0), (DirEntry{QStringLiteral(" leading.txt"), false, 1, day}));
    // The size of a folder depends on the file system below the simulator, so the entry is not
    // compared as a whole.
    EXPECT_EQ(entries->at(1).name, QStringLiteral("sub"));
    EXPECT_TRUE(entries->at(1).isDirectory);
    EXPECT_EQ(entries->at(2), (DirEntry{QStringLiteral("two  blanks.jpg"), false, 5, day}));

    // A folder that does not exist is reported as success with an empty list, so callers get no
    // error to tell them it is absent.
    const auto missing = await(adb.listDirectory(serial, QStringLiteral("/sdcard/none")));
    ASSERT_TRUE(missing.has_value());
    EXPECT_TRUE(missing->isEmpty());
}

TEST_F(ADBCommandsTest, ListPhotosDeduplicatesAcrossFoldersAndKeepsPictureExtensions)
{
    simulator.writePhoneFile(phone, QStringLiteral("/sdcard/DCIM/Camera/IMG_1.JPG"), {}, at(10));
    simulator.writePhoneFile(phone, QStringLiteral("/sdcard/DCIM/Camera/clip.mp4"), {}, at(20));
    simulator.writePhoneFile(phone, QStringLiteral("/sdcard/DCIM/Camera/notes.txt"), {}, at(30));
    simulator.writePhoneFile(phone, QStringLiteral("/sdcard/Download/img_1.jpg"), {}, at(40));
    simulator.writePhoneFile(phone, QStringLiteral("/sdcard/Download/scan.HEIC"), {}, at(5));
    simulator.writePhoneFile(phone, QStringLiteral("/sdcard/Pictures/drawing.Png"), {}, at(6));

    // IMG_1.JPG and img_1.jpg count as one picture, and the Camera copy stays although the one in
    // Download is newer, 40 against 10. The mp4 and txt files go by extension. What remains is
    // sorted newest first: 10, 6, 5.
    const QList<PhotoEntry> expected = {
        {QStringLiteral("/sdcard/DCIM/Camera/IMG_1.JPG"), dateAt(10)},
        {QStringLiteral("/sdcard/Pictures/drawing.Png"), dateAt(6)},
        {QStringLiteral("/sdcard/Download/scan.HEIC"), dateAt(5)},
    };
    EXPECT_EQ(await(adb.listPhotos(serial, 12)), expected);
}

TEST_F(ADBCommandsTest, ListPhotosFillsTheLimitFromTheCameraFolderFirst)
{
    for (int index = 0; index < 20; ++index)
        simulator.writePhoneFile(phone, QStringLiteral("/sdcard/DCIM/Camera/IMG_%1.jpg").arg(index), {}, at(index));
    simulator.writePhoneFile(phone, QStringLiteral("/sdcard/Pictures/Screenshots/newest.png"), {}, at(1000));

    // The camera folder has 20 pictures for 8 places, so the screenshot stays out although it is
    // the newest of all. IMG_19 down to IMG_12 are expected, which shows that dates pick the
    // eight: sorted by name, IMG_9 would come after IMG_19 and be among the last.
    const QList<PhotoEntry> photos = await(adb.listPhotos(serial, 8));
    ASSERT_EQ(photos.size(), 8);
    for (int index = 0; index < 8; ++index)
        EXPECT_EQ(photos[index], (PhotoEntry{QStringLiteral("/sdcard/DCIM/Camera/IMG_%1.jpg").arg(19 - index),
                                             dateAt(19 - index)}));
    // The result is a plain list with no room for an error, so a phone that cannot be asked looks
    // like one without pictures.
    EXPECT_TRUE(await(adb.listPhotos(QStringLiteral("OFF1"), 8)).isEmpty());
}

TEST_F(ADBCommandsTest, ListPhotosReachesStatWithAwkwardNamesAndPutsUndatedLast)
{
    const QString camera = QStringLiteral("/sdcard/DCIM/Camera/");
    simulator.writePhoneFile(phone, camera + QStringLiteral("it's $HOME  `id` \"x\".jpg"), {}, at(3));
    simulator.writePhoneFile(phone, camera + QStringLiteral(" leading.png"), {}, at(2));
    simulator.writePhoneFile(phone, camera + QStringLiteral("back\\slash.jpeg"), {}, at(1));
    // A dangling link: ls lists it, stat cannot date it.
    QFile::link(QStringLiteral("/nonexistent/target"), simulator.localPathOf(phone, camera + QStringLiteral("gone.jpg")));

    // A picture without a date is kept with date 0 rather than dropped, and 0 places it behind the
    // dated ones.
    const QList<PhotoEntry> expected = {
        {camera + QStringLiteral("it's $HOME  `id` \"x\".jpg"), dateAt(3)},
        {camera + QStringLiteral(" leading.png"), dateAt(2)},
        {camera + QStringLiteral("back\\slash.jpeg"), dateAt(1)},
        {camera + QStringLiteral("gone.jpg"), 0},
    };
    EXPECT_EQ(await(adb.listPhotos(serial, 12)), expected);
}

TEST_F(ADBCommandsTest, ListPhotosOnAnEmptyPhoneRunsNoStat)
{
    EXPECT_TRUE(await(adb.listPhotos(serial, 12)).isEmpty());
    // With no names found there is nothing to pass to stat, which fails when given no file. The
    // recorded command lines show that it was not called; listing the folders is still allowed.
    for (const auto &invocation : simulator.invocations())
        EXPECT_FALSE(invocation.argv.join(QLatin1Char(' ')).contains(QStringLiteral("stat")));
}

} // namespace
