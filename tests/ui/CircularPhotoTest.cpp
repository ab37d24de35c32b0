#include "ui/CircularPhoto.h"

#include <QBuffer>

#include <gtest/gtest.h>

namespace {
QString pngBase64()
{
    QImage image(8, 6, QImage::Format_RGB32);
    image.fill(Qt::green);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return QString::fromLatin1(png.toBase64());
}
} // namespace

TEST(CircularPhotoTest, OnlyStrictBase64OfAnImageIsAPhoto)
{
    const QString photo = pngBase64();
    const auto decoded = CircularPhoto::decode(photo);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->size(), QSize(8, 6));

    QString withLineBreak = photo;
    withLineBreak.insert(12, u'\n');
    EXPECT_FALSE(CircularPhoto::decode(withLineBreak));
    EXPECT_FALSE(CircularPhoto::decode(QString(photo).insert(12, u'가')));
    EXPECT_FALSE(CircularPhoto::decode(QString::fromLatin1(QByteArray("not an image").toBase64())));
    EXPECT_FALSE(CircularPhoto::decode(QString()));
}
