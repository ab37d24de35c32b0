/*
 * Checks the texts the file browser shows for names, dates and paths, using tables of inputs and
 * expected results. Labels and symbols depend on the name together with whether it is a folder or
 * a link, and dates on the locale inside DateLabels. Breadcrumbs split a path below the storage
 * root and label each part as folders are labelled, while the real path stays untouched for
 * navigation.
 */
#include "files/Breadcrumb.h"
#include "files/FileLabels.h"

#include <gtest/gtest.h>

namespace {

TEST(FileLabelsTest, FoldersGetTheirLabelAndSymbolFilesKeepTheirName)
{
    // Rows come in contrasting pairs: "Download" is translated as a folder but not as a file, and
    // lower-case "download" is an ordinary folder. File extensions, in contrast, match in either
    // case.
    const struct
    {
        QString name;
        bool isDirectory;
        bool isLink;
        QString label;
        QString symbol;
    } cases[] = {
        {"Download", true, false, "다운로드", "arrow.down.circle.fill"},
        {"Download", false, false, "Download", "doc"},
        {"download", true, false, "download", "folder.fill"},
        {"DCIM", true, false, "카메라", "camera.fill"},
        {"Camera", true, false, "카메라", "camera.fill"},
        {"KakaoTalkDownload", true, false, "카카오톡 받은 파일", "bubble.left.fill"},
        {"PHOTO.JPG", false, false, "PHOTO.JPG", "photo"},
        {"archive.tar.gz", false, false, "archive.tar.gz", "doc"},
        {"song.MP3", false, false, "song.MP3", "music.note"},
        {"a.apk", false, false, "a.apk", "shippingbox"},
        {"clip.mkv", false, false, "clip.mkv", "film"},
        {"Pictures", false, true, "Pictures", "link"},
        // Marks that would show "evilexe.jpg" are left out of the label, not out of the name's type.
        {QString::fromUtf16(u"evil\u202Egpj.exe"), false, false, "evilgpj.exe", "doc"},
        {QString::fromUtf16(u"\u2067\u202Eredlof"), true, false, "redlof", "folder.fill"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(FileLabels::folderDisplayName(c.name, c.isDirectory), c.label) << c.name.toStdString();
        EXPECT_EQ(FileLabels::fileIconName(c.name, c.isDirectory, c.isLink), c.symbol) << c.name.toStdString();
    }
}

TEST(FileLabelsTest, DatesReadAsKoreanDates)
{
    const DateLabels korean(QLocale(QLocale::Korean, QLocale::SouthKorea), QDateTime::currentDateTime());
    // Only text with three parts split by dashes is rewritten. A part that is no number becomes 0,
    // while "2024-03" and "Mar 5" come back as they are.
    const std::pair<QString, QString> dates[] = {
        {"2024-12-31", "2024. 12. 31."}, {"2024-03-05", "2024. 3. 5."}, {"2024-xx-05", "2024. 0. 5."},
        {"", ""},                       {"Mar 5", "Mar 5"},             {"2024-03", "2024-03"},
    };
    for (const auto &[modified, text] : dates)
        EXPECT_EQ(FileLabels::formatModifiedDate(modified, korean), text) << modified.toStdString();
}

// A file's date reads as its window language writes dates.
TEST(FileLabelsTest, DatesFollowTheWindowLanguage)
{
    // The same day comes out in a different order per language, and without leading zeros.
    const std::pair<const char *, QString> cases[] = {{"en", "3/5/2024"}, {"ja", "2024/3/5"}, {"zh-Hans", "2024/3/5"}};
    for (const auto &[language, date] : cases) {
        const DateLabels labels(QLocale(QString::fromLatin1(language)), QDateTime::currentDateTime());
        EXPECT_EQ(FileLabels::formatModifiedDate("2024-03-05", labels), date) << language;
    }
}

TEST(BreadcrumbTest, CrumbsFollowThePathUnderTheStorageRoot)
{
    using Crumb = Breadcrumb::Crumb;
    const QString root = Breadcrumb::storageRoot;
    EXPECT_EQ(Breadcrumb::crumbs(root), QList<Crumb>({{root, "내부 저장공간", root}}));
    EXPECT_EQ(Breadcrumb::crumbs(root + "/DCIM/Camera"),
              QList<Crumb>({{root, "내부 저장공간", root},
                            {root + "/DCIM", "카메라", root + "/DCIM"},
                            {root + "/DCIM/Camera", "카메라", root + "/DCIM/Camera"}}));
    // The crumb's label loses the mark, but its path keeps it, since only the exact name leads to
    // the folder.
    const QString turned = QString::fromUtf16(u"gpj\u202E.exe");
    EXPECT_EQ(Breadcrumb::crumbs(root + '/' + turned),
              QList<Crumb>({{root, "내부 저장공간", root}, {root + '/' + turned, "gpj.exe", root + '/' + turned}}));
    // Empty parts from a double or trailing slash give no crumb, and the paths are rebuilt with
    // single slashes.
    EXPECT_EQ(Breadcrumb::crumbs(root + "//a b//$x/"),
              QList<Crumb>({{root, "내부 저장공간", root},
                            {root + "/a b", "a b", root + "/a b"},
                            {root + "/a b/$x", "$x", root + "/a b/$x"}}));
    // Paths outside the root, also one that only starts with the same letters, are one crumb.
    EXPECT_EQ(Breadcrumb::crumbs("/sdcard/DCIM"), QList<Crumb>({{"/sdcard/DCIM", "/sdcard/DCIM", "/sdcard/DCIM"}}));
    // A bare prefix test would accept this path; the root must be followed by a slash to count as
    // its parent.
    EXPECT_EQ(Breadcrumb::crumbs(root + "1"), QList<Crumb>({{root + "1", root + "1", root + "1"}}));
}

} // namespace
