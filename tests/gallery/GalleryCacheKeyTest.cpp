#include "gallery/GalleryCacheKey.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(GalleryCacheKeyTest, HashesUnicodeScalarsNotBytes)
{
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
