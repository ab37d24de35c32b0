/*
 * Checks how GalleryStore::sectionsOf groups photos by local day. Fixed times around midnight in
 * Seoul test the edges of a day, and a fixed current time in the labels makes "today" and
 * "yesterday" repeatable.
 */
#include "gallery/GalleryStore.h"
#include "ui/DateLabels.h"

#include <QDateTime>
#include <QLocale>

#include <gtest/gtest.h>

namespace {

// Runs with TZ=Asia/Seoul (UTC+9): days begin at 15:00 UTC.
const qint64 dayOne = 1709650800;  // 2024-03-06 00:00 in Seoul
const qint64 dayTwo = dayOne + 86400;

// Dates are seconds since 1970, and 0 stands for a photo without a date.
GalleryPhoto photo(const char *name, double date)
{
    return {QUuid::createUuid(), QStringLiteral("/sdcard/DCIM/Camera/") + QString::fromLatin1(name), date, {}};
}

QStringList names(const GallerySection &section)
{
    QStringList list;
    for (const GalleryPhoto &p : section.photos)
        list.append(p.fileName());
    return list;
}

class GallerySectionsTest : public ::testing::Test
{
protected:
    // Now is 01:00 on the second day, so that day is today and the one before is yesterday.
    const DateLabels labels{QLocale(QStringLiteral("ko")), QDateTime::fromSecsSinceEpoch(dayTwo + 3600)};
};

TEST_F(GallerySectionsTest, DaysRunInFirstSeenOrderAndUndatedComesLast)
{
    // The order is mixed on purpose: dayOne + 86399 is the last second of its day, and 946684799
    // lies one second before the earliest time that counts as dated.
    const QList<GalleryPhoto> photos = {
        photo("old.jpg", 0),
        photo("late2.jpg", dayTwo + 80000),
        photo("edge.jpg", 946684800),
        photo("late1.jpg", dayOne + 86399),
        photo("early2.jpg", dayTwo),
        photo("before.jpg", 946684799),
    };
    const QList<GallerySection> sections = GalleryStore::sectionsOf(photos, labels);
    ASSERT_EQ(sections.size(), 4);
    // The id is the day's start in UTC: midnight on 7 March in Seoul is 15:00 on 6 March.
    EXPECT_EQ(sections[0].id, QStringLiteral("2024-03-06T15:00:00Z"));
    EXPECT_EQ(sections[0].label, QString::fromUtf8("오늘"));
    EXPECT_EQ(names(sections[0]), (QStringList{QStringLiteral("late2.jpg"), QStringLiteral("early2.jpg")}));
    // 2000-01-01 00:00 UTC itself is dated (it is 09:00 in Seoul).
    EXPECT_EQ(sections[1].id, QStringLiteral("1999-12-31T15:00:00Z"));
    EXPECT_EQ(names(sections[1]), QStringList{QStringLiteral("edge.jpg")});
    EXPECT_EQ(sections[2].label, QString::fromUtf8("어제"));
    EXPECT_EQ(names(sections[2]), QStringList{QStringLiteral("late1.jpg")});
    EXPECT_EQ(sections[3].id, QStringLiteral("undated"));
    EXPECT_EQ(sections[3].label, QString::fromUtf8("날짜 없음"));
    EXPECT_EQ(names(sections[3]), (QStringList{QStringLiteral("old.jpg"), QStringLiteral("before.jpg")}));
}

TEST_F(GallerySectionsTest, NoPhotosGiveNoSections)
{
    EXPECT_TRUE(GalleryStore::sectionsOf({}, labels).isEmpty());
}

} // namespace
