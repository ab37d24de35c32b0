/*
 * Pins down how names coming from a phone become local files: which names are accepted, how a free
 * name is found beside existing files, and how a cache file name is derived from a path. The file
 * tests work in temporary folders of their own and look at the disk afterwards, so they check the
 * outcome and not just the returned value.
 */
#include "gallery/GalleryCacheKey.h"
#include "gallery/LocalFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A failed open ends only this helper, though the test is still marked as failed. The content is
// flushed when the file object goes out of scope.
void writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
}

// A missing file reads as empty, which still fails a comparison with expected text.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(LocalFilesTest, PhoneNamesThatCouldLeaveTheFolderOrHideTextAreRefused)
{
    const QStringList refused = {QString(), QStringLiteral("."), QStringLiteral(".."), QStringLiteral("a/b.jpg"),
                                 QStringLiteral("../x.jpg"), QStringLiteral("a\nb.jpg"), QStringLiteral("a\rb.jpg"),
                                 QStringLiteral("tab\t.jpg"), QStringLiteral("esc\x1b[2J.jpg"),
                                 QString::fromUtf16(u"c1\u0085.jpg"), QStringLiteral("del\x7f.jpg"),
                                 QString(QChar(0)) + QStringLiteral(".jpg")};
    for (const QString &name : refused)
        EXPECT_FALSE(LocalFiles::safeName(name)) << name.toStdString();
    // Accepted names come back unchanged: outer blanks are not trimmed, shell characters are not
    // escaped, and leading dots are fine unless the whole name is "." or "..".
    const QStringList kept = {QStringLiteral("IMG_1.jpg"), QStringLiteral(" blank .jpg"), QStringLiteral("it's $(x).jpg"),
                              QString::fromUtf8("사진 1.heic"), QStringLiteral("...jpg"), QString(240, QLatin1Char('a'))};
    for (const QString &name : kept)
        EXPECT_EQ(LocalFiles::safeName(name), name) << name.toStdString();
}

// A trailing slash is ignored, so a folder path gives the folder's name, and a path of slashes
// alone comes back whole.
TEST(LocalFilesTest, LastComponentOfPhonePaths)
{
    EXPECT_EQ(LocalFiles::lastComponent(QStringLiteral("/sdcard/DCIM/Camera/a.jpg")), QStringLiteral("a.jpg"));
    EXPECT_EQ(LocalFiles::lastComponent(QStringLiteral("/sdcard/DCIM/")), QStringLiteral("DCIM"));
    EXPECT_EQ(LocalFiles::lastComponent(QStringLiteral("///")), QStringLiteral("///"));
}

TEST(LocalFilesTest, TakenNamesGetTheNextFreeNumber)
{
    QTemporaryDir folder;
    for (const char *taken : {"a.jpg", "a (2).jpg", "x", ".hidden", "photo.tar.gz"})
        writeFile(folder.filePath(QString::fromLatin1(taken)), "old");
    // Numbering starts at 2 and goes before the last suffix: with "a.jpg" and "a (2).jpg" taken,
    // the next is "a (3).jpg". A leading dot does not begin a suffix, so ".hidden" gets its number
    // at the end.
    const struct
    {
        const char *name;
        const char *expected;
    } cases[] = {
        {"a.jpg", "a (3).jpg"}, {"x", "x (2)"}, {".hidden", ".hidden (2)"}, {"photo.tar.gz", "photo.tar (2).gz"},
        {"new.png", "new.png"},
    };
    for (const auto &entry : cases)
        EXPECT_EQ(LocalFiles::uniquePath(folder.path(), QString::fromLatin1(entry.name)),
                  folder.filePath(QString::fromLatin1(entry.expected)))
            << entry.name;
}

TEST(LocalFilesTest, PlacingAFileNeverReplacesOneAndLeavesNoTemporaryBehind)
{
    QTemporaryDir folder;
    writeFile(folder.filePath(QStringLiteral("a.jpg")), "first");

    const auto written = LocalFiles::writeUnique(folder.path(), QStringLiteral("a.jpg"), "second");
    ASSERT_TRUE(written);
    EXPECT_EQ(*written, folder.filePath(QStringLiteral("a (2).jpg")));
    EXPECT_EQ(readFile(folder.filePath(QStringLiteral("a.jpg"))), "first");
    EXPECT_EQ(readFile(*written), "second");

    // The source does not exist, so the copy must fail. Hidden files are counted too, so a
    // leftover temporary would raise the total above the two pictures.
    EXPECT_FALSE(LocalFiles::copyUnique(folder.path(), QStringLiteral("b.jpg"), folder.filePath(QStringLiteral("gone"))));
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);
}

TEST(LocalFilesTest, PrivateFoldersAreTheUsersAlone)
{
    QTemporaryDir root;
    const QString folder = root.filePath(QStringLiteral("cache/gallery"));
    ASSERT_TRUE(LocalFiles::makePrivateFolder(folder));
    // The mask covers the read, write and execute bits of group and others; none may be set.
    EXPECT_EQ(QFileInfo(folder).permissions() & 0x0077, QFile::Permissions());
}

TEST(GalleryCacheKeyTest, HashesUnicodeScalarsNotBytes)
{
    // The key starts at 5381 and each scalar gives key * 33 + scalar. An empty path keeps the
    // start value, and U+AC00 gives 177573 + 44032 = 221605.
    EXPECT_EQ(galleryCacheKey(QString()), 5381u);
    EXPECT_EQ(galleryCacheKey(QStringLiteral("abc")), 193485963u);
    EXPECT_EQ(galleryCacheKey(QString::fromUtf8("가")), 221605u);
    // A scalar beyond the basic plane counts once, not as two UTF-16 halves.
    EXPECT_EQ(galleryCacheKey(QString::fromUcs4(U"\U0001F600")), 5381u * 33 + 0x1F600);
    EXPECT_EQ(galleryCacheFileName(QStringLiteral("abc")), QStringLiteral("193485963.img"));
    // Long paths wrap in 64 bits instead of failing.
    EXPECT_NE(galleryCacheKey(QString(500, QLatin1Char('z'))), 0u);
}

} // namespace
