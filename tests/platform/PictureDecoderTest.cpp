#include "platform/picture/PictureDecoderPool.h"

#include "../photoedit/HevcBombs.h"
#include "../photoedit/PictureBombs.h"
#include "../photoedit/PictureFixtures.h"
#include "support/PeakMemory.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QTemporaryFile>
#include <QTest>
#include <QtConcurrent>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <string>
#include <thread>

namespace {

constexpr qint64 megabyte = 1024 * 1024;

QByteArray smallPhoto()
{
    return PictureFixtures::encoded(PictureFixtures::quadrants({120, 90}), "JPEG");
}

// A picture that keeps a decoder busy for a while: 324 MB of coefficients to gather.
QByteArray slowPicture()
{
    static const QByteArray picture = PictureBombs::progressiveJpeg({12000, 9000}, 2);
    return picture;
}

// HEVC items declared 7680x7680 holding eight pictures of that size, and grids of tiles declared
// 64x64 coding 16000x16000: made once, as ffmpeg takes seconds for each.
const std::optional<QByteArray> &manyPictures()
{
    static const std::optional<QByteArray> item = HevcBombs::itemOfManyPictures({7680, 7680}, 8);
    return item;
}

const std::optional<QByteArray> &lyingTiles()
{
    static const std::optional<QByteArray> grid = HevcBombs::gridOfLyingTiles({16000, 16000});
    return grid;
}

// The decoder programs running as children of that process (this one by default) now.
QSet<QString> runningDecoderProcesses(qint64 parentPid = getpid())
{
    QSet<QString> running;
    const QString parent = QString::number(parentPid);
    for (const QString &pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        // pid (comm) state ppid ...: the name may hold spaces, the fields after it do not.
        const QByteArray line = stat.readAll();
        const QList<QByteArray> rest = line.mid(line.lastIndexOf(')') + 2).split(' ');
        if (line.contains("(quorvanta-pictu") && rest.size() > 1 && rest.at(1) == parent.toLatin1())
            running.insert(pid);
    }
    return running;
}

// How many pictures the decoder has mapped to decode now: a picture's bytes stay mapped from the
// moment the decoder takes it until it is answered. With `bytes`, only mappings of pictures of
// that many bytes count (not the decoder's own shared memory of a reply, say).
int picturesMapped(qint64 pid, qint64 bytes = -1)
{
    QFile maps(QStringLiteral("/proc/%1/maps").arg(pid));
    if (!maps.open(QIODevice::ReadOnly))
        return 0;
    const qint64 page = sysconf(_SC_PAGESIZE);
    QSet<QByteArray> pictures;
    for (const QByteArray &line : maps.readAll().split('\n')) {
        const QList<QByteArray> range = line.split(' ').value(0).split('-');
        const qint64 length = range.value(1).toLongLong(nullptr, 16) - range.value(0).toLongLong(nullptr, 16);
        if (line.contains("memfd:quorvanta-picture") && (bytes < 0 || length == (bytes + page - 1) / page * page))
            pictures.insert(line.split(' ').value(4));
    }
    return int(pictures.size());
}

// Waits until the decoder decodes `count` pictures at once.
bool waitUntilDecoding(PictureDecoderPool &pool, int count)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (std::chrono::steady_clock::now() < deadline) {
        const QList<qint64> running = pool.runningDecoders();
        if (!running.isEmpty() && picturesMapped(running.first()) >= count)
            return true;
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return false;
}

// Whether the process runs (a process that ended but is not reaped yet does not).
bool isRunning(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray line = stat.readAll();
    return !line.mid(line.lastIndexOf(')') + 2).startsWith('Z');
}

// The processor time the process has used so far (zero once it is gone).
std::chrono::milliseconds processorTime(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return {};
    // utime and stime are the 12th and 13th fields after the name.
    const QByteArray line = stat.readAll();
    const QList<QByteArray> rest = line.mid(line.lastIndexOf(')') + 2).split(' ');
    const qint64 ticks = rest.value(11).toLongLong() + rest.value(12).toLongLong();
    return std::chrono::milliseconds(ticks * 1000 / sysconf(_SC_CLK_TCK));
}

bool showsQuadrantsSmall(const QImage &image)
{
    return image.size() == QSize(120, 90) && PictureFixtures::meanDifference(image, PictureFixtures::quadrants({120, 90})) < 8;
}

} // namespace

// A decoder killed while it works costs that picture alone: the caller gets a placeholder with the
// reason, and the next picture is decoded by a new decoder.
TEST(PictureDecoderTest, ADecoderKilledMidDecodeCostsOnePlaceholder)
{
    PictureDecoderPool pool(PictureDecoderPool::installedProgram());
    const QByteArray slow = slowPicture();
    QFuture<DecodedPicture> decoding = QtConcurrent::run([&] { return pool.decode(slow, {}); });
    ASSERT_TRUE(waitUntilDecoding(pool, 1));
    for (const qint64 pid : pool.runningDecoders())
        kill(pid_t(pid), SIGKILL);
    const DecodedPicture killed = decoding.result();
    EXPECT_TRUE(killed.image.isNull());
    EXPECT_TRUE(killed.refusal.contains(QStringLiteral("signal 9"))) << killed.refusal.toStdString();

    EXPECT_TRUE(showsQuadrantsSmall(pool.decode(smallPhoto(), {}).image));
}

// A program killed while its decoder decodes two large pictures (so no lane of it waits on its
// socket) leaves no decoder working on.
TEST(PictureDecoderTest, ADecoderEndsWithTheProgramThatStartedIt)
{
    // 182 MB of coefficients: two fit the decoder's cap together.
    const QByteArray slow = PictureBombs::progressiveJpeg({9000, 6750}, 2);
    QTemporaryFile picture;
    ASSERT_TRUE(picture.open());
    picture.write(slow);
    picture.close();
    QProcess parent;
    parent.start(QStringLiteral(QUORVANTA_PICTURE_DECODER_PARENT), {PictureDecoderPool::installedProgram(), picture.fileName()});
    ASSERT_TRUE(parent.waitForStarted());
    qint64 decoder = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!decoder && std::chrono::steady_clock::now() < deadline) {
        for (const QString &pid : runningDecoderProcesses(parent.processId()))
            if (picturesMapped(pid.toLongLong(), slow.size()) == 2)
                decoder = pid.toLongLong();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_NE(decoder, 0) << "the decoder never took both pictures";

    const std::chrono::milliseconds atTheEnd = processorTime(decoder);
    kill(pid_t(parent.processId()), SIGKILL);
    ASSERT_TRUE(parent.waitForFinished());
    // Left alone, it would spend a second or more finishing both pictures. Its own processor time
    // counts, not the wall clock: other programs on a busy machine do not lengthen it.
    std::chrono::milliseconds lastSeen = atTheEnd;
    const auto givenUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (isRunning(decoder) && std::chrono::steady_clock::now() < givenUp) {
        lastSeen = std::max(lastSeen, processorTime(decoder));
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    lastSeen = std::max(lastSeen, processorTime(decoder));
    EXPECT_FALSE(isRunning(decoder));
    EXPECT_LT((lastSeen - atTheEnd).count(), 400) << "the decoder went on decoding without its application";
    kill(pid_t(decoder), SIGKILL);
}

// Quitting ends the decoders: the pictures under way and those still waiting for a decoder are
// refused at once, and so is every picture asked for afterwards.
TEST(PictureDecoderTest, AClosedPoolRefusesEveryPicture)
{
    PictureDecoderPool pool(PictureDecoderPool::installedProgram());
    const QByteArray slow = slowPicture();
    QThreadPool callers;
    callers.setMaxThreadCount(6);
    QList<QFuture<DecodedPicture>> pictures;
    for (int caller = 0; caller < 6; ++caller)
        pictures.append(QtConcurrent::run(&callers, [&] { return pool.decode(slow, {}); }));
    ASSERT_TRUE(waitUntilDecoding(pool, 1));
    const QList<qint64> decoders = pool.runningDecoders();

    pool.close();
    for (QFuture<DecodedPicture> &one : pictures) {
        EXPECT_TRUE(one.result().image.isNull());
        EXPECT_FALSE(one.result().refusal.isEmpty());
    }
    for (const qint64 pid : decoders)
        EXPECT_FALSE(isRunning(pid)) << pid;
    const DecodedPicture after = pool.decode(smallPhoto(), {});
    EXPECT_TRUE(after.image.isNull());
    EXPECT_EQ(after.refusal, QStringLiteral("the application is quitting"));
}

// A decoder that ended between two pictures (killed, or gone idle) is replaced at the next one.
TEST(PictureDecoderTest, ADecoderThatEndedWhileIdleIsReplaced)
{
    PictureDecoderPool pool(PictureDecoderPool::installedProgram());
    ASSERT_TRUE(showsQuadrantsSmall(pool.decode(smallPhoto(), {}).image));
    const QList<qint64> first = pool.runningDecoders();
    ASSERT_EQ(first.size(), 1);
    kill(pid_t(first.first()), SIGKILL);
    EXPECT_TRUE(showsQuadrantsSmall(pool.decode(smallPhoto(), {}).image));
    EXPECT_NE(pool.runningDecoders(), first);
}

// Two pictures in one decoder when it is killed: each is decoded again, alone.
TEST(PictureDecoderTest, PicturesThatSharedAKilledDecoderAreDecodedAgainAlone)
{
    PictureDecoderPool pool(PictureDecoderPool::installedProgram(), PictureDecoderPool::defaultDeadline(), 1);
    // 144 MB of coefficients each: both fit the decoder's cap together.
    const QByteArray slow = PictureBombs::progressiveJpeg({8000, 6000}, 2);
    QList<QFuture<DecodedPicture>> decoding;
    for (int picture = 0; picture < 2; ++picture)
        decoding.append(QtConcurrent::run([&] { return pool.decode(slow, {400, 400}); }));
    ASSERT_TRUE(waitUntilDecoding(pool, 2));
    for (const qint64 pid : pool.runningDecoders())
        kill(pid_t(pid), SIGKILL);
    for (QFuture<DecodedPicture> &one : decoding)
        EXPECT_EQ(one.result().image.size(), QSize(400, 300)) << one.result().refusal.toStdString();
}

// A picture that takes its decoder's memory costs only its own placeholder: a photo decoded
// beside it in the same decoder, or after it in what it left there, still shows.
TEST(PictureDecoderTest, APictureBesideOrAfterOneThatTakesTheCapStillShows)
{
    ASSERT_TRUE(manyPictures()) << "ffmpeg could not code HEVC";
    PictureDecoderPool pool(PictureDecoderPool::installedProgram(), PictureDecoderPool::defaultDeadline(), 1);
    // Whole, the progressive photo's coefficients and pixels take half the cap.
    const QByteArray photo = slowPicture();
    for (int round = 0; round < 3; ++round) {
        QFuture<DecodedPicture> bomb = QtConcurrent::run([&] { return pool.decode(*manyPictures(), {200, 200}); });
        QFuture<DecodedPicture> beside = QtConcurrent::run([&] { return pool.decode(photo, {}); });
        EXPECT_TRUE(bomb.result().image.isNull());
        EXPECT_FALSE(beside.result().image.isNull()) << beside.result().refusal.toStdString();
    }
    EXPECT_TRUE(pool.decode(*manyPictures(), {200, 200}).image.isNull());
    const DecodedPicture after = pool.decode(photo, {});
    EXPECT_FALSE(after.image.isNull()) << after.refusal.toStdString();
}

// HEVC data that codes far more than its boxes declare: a tile declared 64x64 carrying a
// 16000x16000 picture, an item of 7680x7680 holding eight pictures. Decoded in this process they
// took 1.5 and 0.9 GB; in the decoder its cap stops them, and this process does not grow.
TEST(PictureDecoderTest, PicturesPastTheCapCostOnlyTheirDecoder)
{
    ASSERT_TRUE(lyingTiles() && manyPictures()) << "ffmpeg or libheif could not code HEVC";
    PictureDecoderPool pool(PictureDecoderPool::installedProgram());
    for (const QByteArray &bomb : {*lyingTiles(), *manyPictures()}) {
        for (const QSize fit : {QSize(200, 200), QSize()}) {
            DecodedPicture decoded;
            const qint64 growth = peakMemoryGrowth([&] { decoded = pool.decode(bomb, fit); });
            EXPECT_TRUE(decoded.image.isNull());
            EXPECT_LT(growth, 32 * megabyte) << growth / megabyte << " MB";
        }
    }
    EXPECT_TRUE(showsQuadrantsSmall(pool.decode(smallPhoto(), {}).image));
}

// However many pictures are asked for at once, at most two decoders run, and every picture comes.
TEST(PictureDecoderTest, AtMostTwoDecodersRunAtOnce)
{
    PictureDecoderPool pool(PictureDecoderPool::installedProgram());
    const QByteArray photo = PictureFixtures::encoded(PictureFixtures::quadrants({3000, 2000}), "JPEG");
    QThreadPool callers;
    callers.setMaxThreadCount(6);
    // The application's own pool may keep decoders of earlier tests.
    const QSet<QString> before = runningDecoderProcesses();
    QList<QFuture<QImage>> pictures;
    for (int caller = 0; caller < 6; ++caller)
        pictures.append(QtConcurrent::run(&callers, [&] { return pool.decode(photo, {300, 300}).image; }));
    int most = 0;
    while (!std::all_of(pictures.cbegin(), pictures.cend(), [](const QFuture<QImage> &one) { return one.isFinished(); })) {
        most = std::max(most, int((runningDecoderProcesses() - before).size()));
        QTest::qWait(5);
    }
    EXPECT_LE(most, PictureDecoderPool::mostDecoders);
    EXPECT_GE(most, 1);
    for (QFuture<QImage> &picture : pictures)
        EXPECT_EQ(picture.result().size(), QSize(300, 200));
}

// A decoder is ours, but it has just read a crafted file: its answer is checked against its
// pixels, so a lying one costs a placeholder, never this process (no read past the memory it
// shared, no SIGBUS from memory it could shrink, no wait past the deadline).
TEST(PictureDecoderTest, AnAnswerThatDoesNotMatchItsPixelsIsRefused)
{
    const QString lying = QDir(qEnvironmentVariable("QUORVANTA_SOURCE_DIR")).filePath(QStringLiteral("tests/platform/lying_picture_decoder.py"));
    PictureDecoderPool pool(lying, std::chrono::milliseconds(1500));
    for (const char *mode : {"short-pixels", "unsealed-pixels", "no-pixels", "huge-picture", "narrow-rows", "garbage", "silent", "crash"}) {
        SCOPED_TRACE(mode);
        qputenv("LYING_DECODER_MODE", mode);
        const DecodedPicture decoded = pool.decode(smallPhoto(), {});
        EXPECT_TRUE(decoded.image.isNull());
        EXPECT_FALSE(decoded.refusal.isEmpty());
    }
    qunsetenv("LYING_DECODER_MODE");
}
