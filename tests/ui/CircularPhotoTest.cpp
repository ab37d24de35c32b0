/*
 * Checks that a photo is accepted only as unbroken Base64 text of a real image.
 */
#include "ui/CircularPhoto.h"

#include "TestImages.h"

#include <gtest/gtest.h>

TEST(CircularPhotoTest, OnlyStrictBase64OfAnImageIsAPhoto)
{
    const QString photo = pngBase64(QSize(8, 6), Qt::green);
    const auto decoded = CircularPhoto::decode(photo);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->size(), QSize(8, 6));

    // One line break or one Hangul letter at position 12 is enough to refuse text that decodes
    // otherwise.
    QString withLineBreak = photo;
    withLineBreak.insert(12, u'\n');
    EXPECT_FALSE(CircularPhoto::decode(withLineBreak));
    EXPECT_FALSE(CircularPhoto::decode(QString(photo).insert(12, u'가')));
    EXPECT_FALSE(CircularPhoto::decode(QString::fromLatin1(QByteArray("not an image").toBase64())));
    EXPECT_FALSE(CircularPhoto::decode(QString()));
}
