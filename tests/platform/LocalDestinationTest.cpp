/*
 * Checks how an outside file name becomes a path in a chosen folder, and that saving under a taken
 * name picks a numbered one instead of replacing a file. The name functions are run over tables of
 * input and expected result. The saving functions work on real files in a temporary folder that
 * goes away with its test: writeFile puts the existing files there, and readFile shows afterwards
 * that they kept their content. The last test looks at the permission bits of a newly made private
 * folder.
 */
#include "platform/FileName.h"
#include "platform/LocalDestination.h"
#include "platform/PrivateFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A failed ASSERT leaves only this helper, not the test that called it, so the caller runs on and
// its own checks have to notice the gap.
void writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
}

// A missing file reads the same as an empty one, so the tests compare against content that is not
// empty.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(LocalDestinationTest, OnlyThePlainLastComponentLandsInsideTheFolder)
{
    QTemporaryDir folder;
    const QString inside = folder.filePath("inside");
    ASSERT_TRUE(QDir().mkpath(inside));
    // A link inside the folder that points out of it must not carry a file out.
    ASSERT_TRUE(QFile::link(folder.path(), QDir(inside).filePath("up")));

    // nullopt means the name is refused. Folders in front are dropped, not followed:
    // "../../.config/autostart/x.desktop" keeps just "x.desktop", and "up/escaped.txt" never goes
    // through the link. "dir/" is refused because nothing follows its last slash.
    const std::pair<QString, std::optional<QString>> cases[] = {
        {"report.pdf", QDir(inside).filePath("report.pdf")},
        {"it's a $file `x`.txt", QDir(inside).filePath("it's a $file `x`.txt")},
        {"한글 파일.txt", QDir(inside).filePath("한글 파일.txt")},
        {"../../.config/autostart/x.desktop", QDir(inside).filePath("x.desktop")},
        {"..", std::nullopt},
        {".", std::nullopt},
        {"", std::nullopt},
        {"dir/", std::nullopt},
        {"new\nline", std::nullopt},
        {QStringLiteral("nul") + QChar(0), std::nullopt},
        {"up/escaped.txt", QDir(inside).filePath("escaped.txt")},
        // Marks that turn the shown order around leave the name: it is saved in the order it reads.
        {QString::fromUtf16(u"evil\u202Egpj.exe"), QDir(inside).filePath("evilgpj.exe")},
        {QString::fromUtf16(u"\u202Dr\u202Ae\u202Bp\u202Co\u2066r\u2067t\u2068.\u2069p\u200Ed\u200Ff\u061C"),
         QDir(inside).filePath("report.pdf")},
        {QString::fromUtf16(u"\u202E\u2066"), std::nullopt},
    };
    for (const auto &[name, expected] : cases)
        EXPECT_EQ(LocalDestination::fileInside(inside, name), expected) << name.toStdString();
}

TEST(LocalDestinationTest, NumberedNamesKeepTheExtension)
{
    // Number 1 stands for the name as it is; from 2 on the number goes before the last dot, so
    // only ".gz" counts as the extension of "archive.tar.gz". A dot at the very start begins no
    // extension, which is why ".bashrc" gets its number at the end.
    const std::tuple<QString, int, QString> cases[] = {
        {"a.txt", 1, "a.txt"},          {"a.txt", 2, "a (2).txt"},   {"archive.tar.gz", 3, "archive.tar (3).gz"},
        {".bashrc", 2, ".bashrc (2)"},  {"README", 2, "README (2)"}, {"사진.jpg", 10, "사진 (10).jpg"},
    };
    for (const auto &[name, number, expected] : cases)
        EXPECT_EQ(LocalDestination::numberedName(name, number), expected);

    // 83 Hangul syllables and ".txt" are 253 bytes: " (2)" takes the place of the last syllable.
    const QString longName = QString(83, QChar(u'가')) + QStringLiteral(".txt");
    // A syllable takes 3 bytes in UTF-8: 83 * 3 + 4 = 253, and 4 more for " (2)" would make 257,
    // over the 255 bytes that common Linux file systems allow. With one syllable less it is 246 +
    // 4 + 4 = 254. The cut falls between whole characters, and the extension stays.
    EXPECT_EQ(LocalDestination::numberedName(longName, 2), QString(82, QChar(u'가')) + QStringLiteral(" (2).txt"));
}

TEST(LocalDestinationTest, AFinishedFileNeverReplacesAnother)
{
    QTemporaryDir folder;
    writeFile(folder.filePath("a.txt"), "mine");
    writeFile(folder.filePath("a (2).txt"), "mine too");
    const QString partial = folder.filePath(".part");
    writeFile(partial, "from the phone");

    const auto moved = LocalDestination::moveOntoFreeName(partial, folder.path(), "a.txt");
    // The text after << is evaluated only on failure, so error() is not touched when there is a
    // value. ASSERT also ends the test before *moved could be read without one.
    ASSERT_TRUE(moved.has_value()) << moved.error().toStdString();
    EXPECT_EQ(*moved, folder.filePath("a (3).txt"));
    EXPECT_EQ(readFile(*moved), "from the phone");
    EXPECT_EQ(readFile(folder.filePath("a.txt")), "mine");
    EXPECT_EQ(readFile(folder.filePath("a (2).txt")), "mine too");
    // The file was moved, not copied, so nothing stays under the partial name.
    EXPECT_FALSE(QFile::exists(partial));
}

TEST(FileNameTest, PhoneNamesThatCouldLeaveTheFolderOrHideTextAreRefused)
{
    // Unlike fileInside, which cuts a path down to its last part, isPlain refuses a name with a
    // slash outright. Control characters are refused across their ranges: below 0x20, 0x7f, and
    // U+0085 from the block above it.
    const QStringList refused = {QString(), QStringLiteral("."), QStringLiteral(".."), QStringLiteral("a/b.jpg"),
                                 QStringLiteral("../x.jpg"), QStringLiteral("a\nb.jpg"), QStringLiteral("a\rb.jpg"),
                                 QStringLiteral("tab\t.jpg"), QStringLiteral("esc\x1b[2J.jpg"),
                                 QString::fromUtf16(u"c1\u0085.jpg"), QStringLiteral("del\x7f.jpg"),
                                 QString(QChar(0)) + QStringLiteral(".jpg")};
    for (const QString &name : refused)
        EXPECT_FALSE(FileName::isPlain(name)) << name.toStdString();
    // Blanks, quotes and shell characters are ordinary in a name, and "...jpg" is neither "." nor
    // "..".
    const QStringList kept = {QStringLiteral("IMG_1.jpg"), QStringLiteral(" blank .jpg"), QStringLiteral("it's $(x).jpg"),
                              QString::fromUtf8("사진 1.heic"), QStringLiteral("...jpg"), QString(240, QLatin1Char('a'))};
    for (const QString &name : kept)
        EXPECT_TRUE(FileName::isPlain(name)) << name.toStdString();
}

TEST(FileNameTest, LastComponentOfPhonePaths)
{
    EXPECT_EQ(FileName::lastComponent(QStringLiteral("/sdcard/DCIM/Camera/a.jpg")), QStringLiteral("a.jpg"));
    // A slash at the end is skipped here, while fileInside refuses "dir/".
    EXPECT_EQ(FileName::lastComponent(QStringLiteral("/sdcard/DCIM/")), QStringLiteral("DCIM"));
    EXPECT_EQ(FileName::lastComponent(QStringLiteral("///")), QStringLiteral("///"));
}

TEST(LocalDestinationTest, TakenNamesGetTheNextFreeNumber)
{
    QTemporaryDir folder;
    for (const char *taken : {"a.jpg", "a (2).jpg", "x", ".hidden", "photo.tar.gz"})
        writeFile(folder.filePath(QString::fromLatin1(taken)), "old");
    const struct
    {
        const char *name;
        const char *expected;
    } cases[] = {
        {"a.jpg", "a (3).jpg"}, {"x", "x (2)"}, {".hidden", ".hidden (2)"}, {"photo.tar.gz", "photo.tar (2).gz"},
        {"new.png", "new.png"},
    };
    // Each pass leaves its file in the folder, so the names in the table must differ: a second
    // "a.jpg" would get (4).
    for (const auto &entry : cases)
        EXPECT_EQ(LocalDestination::writeOntoFreeName(folder.path(), QString::fromLatin1(entry.name), "new"),
                  folder.filePath(QString::fromLatin1(entry.expected)))
            << entry.name;
}

TEST(LocalDestinationTest, PlacingAFileNeverReplacesOneAndLeavesNoTemporaryBehind)
{
    QTemporaryDir folder;
    writeFile(folder.filePath(QStringLiteral("a.jpg")), "first");

    const auto written = LocalDestination::writeOntoFreeName(folder.path(), QStringLiteral("a.jpg"), "second");
    ASSERT_TRUE(written);
    EXPECT_EQ(*written, folder.filePath(QStringLiteral("a (2).jpg")));
    EXPECT_EQ(readFile(folder.filePath(QStringLiteral("a.jpg"))), "first");
    EXPECT_EQ(readFile(*written), "second");

    // The source does not exist, so the copy has to fail.
    EXPECT_FALSE(LocalDestination::copyOntoFreeName(folder.path(), QStringLiteral("b.jpg"), folder.filePath(QStringLiteral("gone"))));
    // The two files are "a.jpg" and "a (2).jpg". QDir::Hidden makes a leftover whose name starts
    // with a dot count too.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);
}

TEST(PrivateFolderTest, PrivateFoldersAreTheUsersAlone)
{
    QTemporaryDir root;
    const QString folder = root.filePath(QStringLiteral("cache/gallery"));
    ASSERT_TRUE(PrivateFolder::make(folder));
    // Qt's permission flags are hexadecimal digits, not octal: 0x0070 is the group and 0x0007
    // everyone else, so the mask leaves out the owner's bits.
    EXPECT_EQ(QFileInfo(folder).permissions() & 0x0077, QFile::Permissions());
}

} // namespace
