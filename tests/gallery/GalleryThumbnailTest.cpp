#include "gallery/GalleryThumbnail.h"

#include "../photoedit/PictureFixtures.h"
#include "support/DecodeCount.h"

#include <QFile>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>

#include <gtest/gtest.h>

namespace {

// A cell laid out again while its picture is still being decoded (the grid settling, the window
// growing) waits for that decode instead of starting another, and the one decode serves it.
TEST(GalleryThumbnailTest, ACellThatGrowsTwiceWhileItsPhotoIsDecodedDecodesItOnce)
{
    const DecodeCount count;
    QTemporaryDir folder;
    ASSERT_TRUE(count.isValid() && folder.isValid());
    const QString path = folder.filePath(QStringLiteral("photo.jpg"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(PictureFixtures::encoded(PictureFixtures::quadrants({4000, 3000}), "JPEG"));
    file.close();

    QQuickWindow window;
    GalleryThumbnail thumbnail(window.contentItem());
    thumbnail.setSize({160, 160});
    thumbnail.setSource(path);
    // Still decoding: the answer comes through this thread's event loop.
    thumbnail.setSize({250, 250});
    thumbnail.setSize({330, 330});
    // Nor does it hold more of the workers every cell shares.
    EXPECT_LE(GalleryThumbnail::decoders().activeThreadCount(), 1);

    ASSERT_TRUE(QTest::qWaitFor([&] { return thumbnail.isReady(); }, 30000));
    // An answer to a request that should not have been made would come in meanwhile.
    QTest::qWait(1000);
    EXPECT_EQ(count.taken(), 1);
    EXPECT_FALSE(thumbnail.hasFailed());
}

} // namespace
