#include "files/LocalDestination.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

void writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
}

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
    };
    for (const auto &[name, expected] : cases)
        EXPECT_EQ(LocalDestination::fileInside(inside, name), expected) << name.toStdString();
}

TEST(LocalDestinationTest, NumberedNamesKeepTheExtension)
{
    const std::tuple<QString, int, QString> cases[] = {
        {"a.txt", 1, "a.txt"},          {"a.txt", 2, "a (2).txt"},   {"archive.tar.gz", 3, "archive.tar (3).gz"},
        {".bashrc", 2, ".bashrc (2)"},  {"README", 2, "README (2)"}, {"사진.jpg", 10, "사진 (10).jpg"},
    };
    for (const auto &[name, number, expected] : cases)
        EXPECT_EQ(LocalDestination::numberedName(name, number), expected);

    // 83 Hangul syllables and ".txt" are 253 bytes: " (2)" takes the place of the last syllable.
    const QString longName = QString(83, QChar(u'가')) + QStringLiteral(".txt");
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
    ASSERT_TRUE(moved.has_value()) << moved.error().toStdString();
    EXPECT_EQ(*moved, folder.filePath("a (3).txt"));
    EXPECT_EQ(readFile(*moved), "from the phone");
    EXPECT_EQ(readFile(folder.filePath("a.txt")), "mine");
    EXPECT_EQ(readFile(folder.filePath("a (2).txt")), "mine too");
    EXPECT_FALSE(QFile::exists(partial));
}

} // namespace
