#include "notifications/AppIconCache.h"
#include "platform/PhonePicture.h"

#include "../ui/TestImages.h"

#include <QCoro/QCoroFuture>

#include <gtest/gtest.h>

namespace {

QCoro::Task<QImage> awaited(QFuture<QImage> icon)
{
    co_return co_await icon;
}

// The icon once the cache has it; decodes finish on this (the main) thread's event loop.
QImage iconOf(AppIconCache &cache, const QString &base64)
{
    return QCoro::waitFor(awaited(cache.icon(base64)));
}

} // namespace

// Many distinct icons (one per app the phone names) keep a few megabytes, not one entry each.
TEST(AppIconCacheTest, KeptIconsWeighTheirBytesWithinTheBound)
{
    AppIconCache cache;
    for (int app = 0; app < 100; ++app) {
        const QImage icon = iconOf(cache, pngBase64(PhonePicture::iconFit, QColor::fromRgb(QRgb(0x010203 * (app + 1)))));
        ASSERT_EQ(icon.size(), PhonePicture::iconFit) << app;
        EXPECT_LE(cache.bytes(), AppIconCache::maxBytes) << app;
    }
    EXPECT_GT(cache.bytes(), AppIconCache::maxBytes / 2);
}

// An icon far larger than any screen shows is kept at the icon size; text that holds none is null.
TEST(AppIconCacheTest, IconsAreDecodedAtMostIconSized)
{
    AppIconCache cache;
    EXPECT_EQ(iconOf(cache, pngBase64(QSize(3900, 1950), Qt::red)).size(), QSize(256, 128));
    EXPECT_EQ(iconOf(cache, pngBase64(QSize(48, 48), Qt::red)).size(), QSize(48, 48));
    EXPECT_TRUE(iconOf(cache, QStringLiteral("not an icon")).isNull());
    EXPECT_LE(cache.bytes(), 256 * 128 * 4 + 48 * 48 * 4 + 1);
}
