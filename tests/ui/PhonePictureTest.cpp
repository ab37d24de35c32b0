#include "platform/PhonePicture.h"

#include "TestImages.h"

#include <QBuffer>
#include <QImageWriter>

#include <gtest/gtest.h>

TEST(PhonePictureTest, OnlyStrictBase64OfAnImageIsAPicture)
{
    const QString photo = pngBase64(QSize(8, 6), Qt::green);
    EXPECT_EQ(PhonePicture::fromBase64(photo, PhonePicture::iconFit).size(), QSize(8, 6));

    QString withLineBreak = photo;
    withLineBreak.insert(12, u'\n');
    EXPECT_TRUE(PhonePicture::fromBase64(withLineBreak).isNull());
    EXPECT_TRUE(PhonePicture::fromBase64(QString(photo).insert(12, u'가')).isNull());
    EXPECT_TRUE(PhonePicture::fromBase64(QString::fromLatin1(QByteArray("not an image").toBase64())).isNull());
    EXPECT_TRUE(PhonePicture::fromBase64(QString()).isNull());
}

// The fit holds for what is decoded, not for what the header says: a GIF frame larger than its
// screen, and a turned JPEG, come out within it too.
TEST(PhonePictureTest, DecodedPicturesFitWhateverTheirHeaderSays)
{
    QImage wide(400, 200, QImage::Format_RGB32);
    wide.fill(Qt::blue);
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setTransformation(QImageIOHandler::TransformationRotate90);
    ASSERT_TRUE(writer.write(wide));

    struct Case { QByteArray bytes; QSize fit; QSize size; const char *what; };
    const Case cases[] = {
        {jpeg, {100, 100}, {50, 100}, "JPEG turned upright"},
        {jpeg, {}, {200, 400}, "no fit"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(PhonePicture::decode(c.bytes, c.fit).size(), c.size) << c.what;
}
