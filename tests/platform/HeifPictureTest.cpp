#include "platform/picture/HeifPicture.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

bool libheifLoaded()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("/libheif");
}

QByteArray bytes(const char *data, qsizetype size)
{
    return QByteArray(data, size);
}

} // namespace

// Telling a JPEG or PNG from a HEIF photo (every gallery thumbnail asks) does not open libheif and
// the codec libraries it brings; a file that starts like HEIF is still judged by libheif.
TEST(HeifPictureTest, OtherPicturesAreToldApartWithoutOpeningLibheif)
{
    ASSERT_FALSE(libheifLoaded());
    const QByteArray others[] = {
        bytes("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16),
        bytes("\xff\xd8\xff\xe0\0\x10JFIF\0\x01\x01\0\0\x01", 16),
        bytes("GIF89a\x01\0\x01\0\x80\0\0\0\0\0", 16),
        bytes("RIFF\x24\0\0\0WEBPVP8 ", 16),
        QByteArray(),
    };
    for (const QByteArray &other : others)
        EXPECT_FALSE(HeifPicture::isHeif(other)) << other.toHex().toStdString();
    EXPECT_FALSE(libheifLoaded());

    EXPECT_TRUE(HeifPicture::isHeif(bytes("\0\0\0\x18" "ftypheic\0\0\0\0mif1heic", 24)));
    EXPECT_FALSE(HeifPicture::isHeif(bytes("\0\0\0\x18" "ftypisom\0\0\0\0isommp41", 24))) << "an MP4 video";
}
