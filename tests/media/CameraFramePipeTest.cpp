/*
 * Follows pictures from H.264 samples to NV12 camera frames. The fitter scales one decoded picture
 * into a fixed 1920 x 1080 frame with black bars, and the pipe decodes samples, asks a target for
 * a buffer and submits it with a time stamp. A recording target plays the camera. The tests poll
 * its count under its lock rather than expect a frame to be there when decode returns.
 */
#include "H264Clip.h"

#include "media/CameraFrameFitter.h"
#include "media/CameraFramePipe.h"
#include "media/CameraFrameTarget.h"
#include "scrcpy/H264Assembler.h"

extern "C" {
#include <libavutil/frame.h>
}

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <chrono>
#include <mutex>
#include <thread>
#include <vector>

namespace {

using Frame = std::vector<uint8_t>;

// A flat picture: one luma value everywhere and neutral chroma, so a sample taken anywhere inside
// it after scaling has a known value. It owns the frame and frees it.
struct Picture {
    Picture(int width, int height, int format, uint8_t luma)
    {
        frame->width = width;
        frame->height = height;
        frame->format = format;
        // The size and format must be set before this call, which allocates by them. Rows may be
        // padded, so they are filled one at a time by linesize.
        av_frame_get_buffer(frame, 0);
        for (int row = 0; row < height; ++row)
            std::memset(frame->data[0] + row * frame->linesize[0], luma, size_t(width));
        // Packed RGB has no second plane, so the loop ends at once for it. Odd sizes round up, as
        // 4:2:0 chroma does.
        for (int plane = 1; plane <= 2 && frame->data[plane]; ++plane)
            for (int row = 0; row < (height + 1) / 2; ++row)
                std::memset(frame->data[plane] + row * frame->linesize[plane], 128, size_t((width + 1) / 2));
    }
    ~Picture() { av_frame_free(&frame); }
    // Member initialisers run before the constructor body, so the body can already use the frame.
    AVFrame *frame = av_frame_alloc();
};

uint8_t luma(const Frame &nv12, int x, int y)
{
    return nv12[size_t(y) * CameraFrameFitter::outWidth + size_t(x)];
}

// Chroma follows the luma plane as interleaved pairs, one pair for 2 x 2 pixels. For x = 961, y =
// 541 this reads byte 960 of chroma row 270, the first of the pair.
uint8_t chroma(const Frame &nv12, int x, int y)
{
    return nv12[CameraFrameFitter::lumaBytes + size_t(y / 2) * CameraFrameFitter::outWidth + size_t(x & ~1)];
}

struct FitCase {
    int width, height;
    CameraFrameFitter::Placement expected;
};

class CameraFrameFitterTest : public testing::TestWithParam<FitCase> {};

// The picture keeps its shape, fills the frame one way and sits centred between black bars,
// even in a buffer that held a full picture before (buffers are reused).
TEST_P(CameraFrameFitterTest, DrawsThePictureCentredBetweenBlackBars)
{
    const FitCase fitCase = GetParam();
    EXPECT_EQ(CameraFrameFitter::placement(fitCase.width, fitCase.height), fitCase.expected);

    // The filler differs from black, so a bar the fitter failed to paint would show.
    Frame nv12(CameraFrameFitter::frameBytes, 0xAA);
    Picture picture(fitCase.width, fitCase.height, 0 /* AV_PIX_FMT_YUV420P */, 180);
    CameraFrameFitter fitter;
    ASSERT_TRUE(fitter.fit(*picture.frame, nv12.data()));

    const auto [x, y, width, height] = fitCase.expected;
    EXPECT_NEAR(luma(nv12, x + width / 2, y + height / 2), 180, 2);
    EXPECT_NEAR(luma(nv12, x + 1, y + 1), 180, 2);
    EXPECT_NEAR(luma(nv12, x + width - 2, y + height - 2), 180, 2);
    // One point just outside each edge of the picture. Edges that touch the frame have no bar, and
    // their points fall outside it and are skipped.
    for (const auto &[barX, barY] : {std::pair{x - 1, 540}, {x + width, 540}, {960, y - 1}, {960, y + height}}) {
        if (barX < 0 || barX >= 1920 || barY < 0 || barY >= 1080)
            continue;
        EXPECT_EQ(luma(nv12, barX, barY), CameraFrameFitter::blackLuma) << barX << "," << barY;
        EXPECT_EQ(chroma(nv12, barX, barY), CameraFrameFitter::blackChroma) << barX << "," << barY;
    }
}

// For 1080 x 1920 the width is 1080 * 1080 / 1920 = 607.5, taken as 608, and x is (1920 - 608) / 2
// = 656. For 2560 x 1080 the height is 810 and y would be 135, but 134 is expected: the offsets
// and sizes here are all even, in step with chroma that covers two pixels each way.
INSTANTIATE_TEST_SUITE_P(Shapes, CameraFrameFitterTest,
                         testing::Values(FitCase{1920, 1080, {0, 0, 1920, 1080}}, FitCase{1280, 720, {0, 0, 1920, 1080}},
                                         FitCase{3840, 2160, {0, 0, 1920, 1080}},
                                         FitCase{1440, 1080, {240, 0, 1440, 1080}},
                                         FitCase{960, 720, {240, 0, 1440, 1080}},
                                         FitCase{1080, 1920, {656, 0, 608, 1080}},
                                         FitCase{720, 1280, {656, 0, 608, 1080}},
                                         FitCase{2560, 1080, {0, 134, 1920, 810}}));

TEST(CameraFrameFitter, FullRangePicturesBecomeVideoRangeAndEmptyOnesAreRefused)
{
    Frame nv12(CameraFrameFitter::frameBytes, 0);
    CameraFrameFitter fitter;
    Picture white(1920, 1080, 12 /* AV_PIX_FMT_YUVJ420P */, 255);
    ASSERT_TRUE(fitter.fit(*white.frame, nv12.data()));
    // Full range white, 255, is 235 in video range. The picture already has the frame's size, so
    // no scaling blurs the value.
    EXPECT_NEAR(luma(nv12, 960, 540), 235, 1);

    Frame untouched(CameraFrameFitter::frameBytes, 7);
    Picture rgb(64, 64, 2 /* AV_PIX_FMT_RGB24 */, 0);
    EXPECT_FALSE(fitter.fit(*rgb.frame, untouched.data()));
    // A refused picture must leave the caller's buffer as it was.
    EXPECT_EQ(untouched, Frame(CameraFrameFitter::frameBytes, 7));
    EXPECT_EQ(CameraFrameFitter::placement(0, 1080), CameraFrameFitter::Placement{});
}

// Takes frames into its own buffers; `free` false plays a camera whose buffers are all in flight.
class RecordingTarget : public CameraFrameTarget
{
public:
    // Each slot points at the same buffer, so a frame's contents last only until the next one is
    // drawn.
    std::optional<Slot> acquireFrame() override
    {
        std::lock_guard locker(lock);
        if (!free)
            return std::nullopt;
        return Slot{0, buffer.data(), nullptr};
    }
    void submitFrame(const Slot &, uint64_t ptsNs) override
    {
        std::lock_guard locker(lock);
        stamps.push_back(ptsNs);
        // The centre is read during the call because the next frame will overwrite the buffer.
        centreLuma.push_back(luma(buffer, 960, 540));
    }
    size_t submitted()
    {
        std::lock_guard locker(lock);
        return stamps.size();
    }

    std::mutex lock;
    bool free = true;
    Frame buffer = Frame(CameraFrameFitter::frameBytes, 0);
    std::vector<uint64_t> stamps;
    std::vector<uint8_t> centreLuma;
};

// Makes a clip of 25 pictures in a temporary directory and turns it into decodable samples. The
// assembler is given the stream's configuration before the first frame.
struct ClipSamples {
    explicit ClipSamples(int width, int height)
    {
        const H264Clip clip = H264Clip::make(directory.path(), width, height, 10, 25);
        H264Assembler assembler;
        assembler.update(clip.config);
        for (const QByteArray &frame : clip.frames)
            samples.push_back(*assembler.sampleBuffer(frame));
    }
    // The clip has a key frame every ten pictures.
    static bool isKeyFrame(size_t index) { return index % 10 == 0; }

    QTemporaryDir directory;
    std::vector<H264Sample> samples;
};

// Polls every 5 ms for up to 10 s. The condition is tested before the deadline, so one that
// already holds returns at once.
bool waitFor(const std::function<bool()> &condition)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

// A stream joined midway gives nothing until its next key frame: no half-built pictures.
TEST(CameraFramePipe, StartsAtAKeyFrameAndStampsWithTheHostClock)
{
    ClipSamples clip(640, 360);
    ASSERT_EQ(clip.samples.size(), 25u);
    RecordingTarget target;
    const uint64_t before = CameraFramePipe::hostTimeNs();
    {
        // The inner scope ends the pipe before the target's lists are read below without their
        // lock.
        CameraFramePipe pipe(target);
        // Samples 3 to 9 depend on a key frame the pipe never got. Decoding starts at 10, and 10
        // to 24 make the 15 pictures expected.
        for (size_t index = 3; index < clip.samples.size(); ++index)
            pipe.decode(clip.samples[index], ClipSamples::isKeyFrame(index));
        ASSERT_TRUE(waitFor([&] { return target.submitted() == 15; }));
    }
    EXPECT_TRUE(std::is_sorted(target.stamps.begin(), target.stamps.end()));
    // Stamps between two readings of the host clock cannot be the clip's own times, which start
    // near zero.
    EXPECT_GE(target.stamps.front(), before);
    EXPECT_LE(target.stamps.back(), CameraFramePipe::hostTimeNs());
    // testsrc has colour bars in the middle, never the bars' black.
    EXPECT_NE(target.centreLuma.front(), CameraFrameFitter::blackLuma);
}

TEST(CameraFramePipe, DropsFramesTheCameraCannotTakeAndNothingReachesItAfterInvalidate)
{
    ClipSamples clip(640, 360);
    RecordingTarget target;
    CameraFramePipe pipe(target);
    target.free = false;
    for (size_t index = 0; index < 10; ++index)
        pipe.decode(clip.samples[index], ClipSamples::isKeyFrame(index));
    target.free = true;
    // References carry on: the next pictures decode although earlier ones were not handed over.
    for (size_t index = 10; index < 15; ++index)
        pipe.decode(clip.samples[index], ClipSamples::isKeyFrame(index));
    // At least five, since pictures from the first ten that are still in progress when buffers
    // come free may be handed over too.
    ASSERT_TRUE(waitFor([&] { return target.submitted() >= 5; })) << target.submitted();
    pipe.invalidate();
    const size_t atInvalidate = target.submitted();
    // These samples include the key frame at 20, so a pipe still connected would have pictures to
    // deliver. The pause gives late ones time to arrive.
    for (size_t index = 15; index < 25; ++index)
        pipe.decode(clip.samples[index], ClipSamples::isKeyFrame(index));
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_EQ(target.submitted(), atInvalidate);
}

} // namespace
