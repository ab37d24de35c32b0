/*
 * Runs a worker thread that turns queued H.264 samples into frames in the target's buffers.
 * decode() queues a job and wakes run(), which takes jobs in order and passes each to process()
 * with the lock released. The lock guards the queue and the invalid flag; the decoder, fitter and
 * format are used on the worker alone.
 */
#include "media/CameraFramePipe.h"

#include "media/CameraFrameTarget.h"

#include <ctime>

// The thread starts in the initialiser list, so m_thread must stay the last member: run() uses the
// lock, queue and flag at once.
CameraFramePipe::CameraFramePipe(CameraFrameTarget &target)
    : m_target(target)
    , m_thread([this] { run(); })
{
}

CameraFramePipe::~CameraFramePipe()
{
    // Must come before join(), or run() would go on waiting for jobs.
    invalidate();
    m_thread.join();
}

void CameraFramePipe::decode(H264Sample sample, bool isKeyFrame)
{
    {
        std::lock_guard locker(m_lock);
        if (m_invalid)
            return;
        m_jobs.push_back({std::move(sample), isKeyFrame});
    }
    m_wake.notify_one();
}

void CameraFramePipe::invalidate()
{
    {
        std::lock_guard locker(m_lock);
        m_invalid = true;
        m_jobs.clear();
    }
    m_wake.notify_one();
}

uint64_t CameraFramePipe::hostTimeNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return uint64_t(now.tv_sec) * 1000000000u + uint64_t(now.tv_nsec);
}

void CameraFramePipe::run()
{
    std::unique_lock locker(m_lock);
    for (;;) {
        m_wake.wait(locker, [this] { return m_invalid || !m_jobs.empty(); });
        if (m_invalid)
            return;
        const Job job = std::move(m_jobs.front());
        m_jobs.pop_front();
        locker.unlock();
        process(job);
        locker.lock();
    }
}

void CameraFramePipe::process(const Job &job)
{
    // A new format opens a new decoder, which needs a key frame again.
    if (m_format != job.sample.format) {
        m_format = job.sample.format;
        m_awaitingKeyFrame = true;
    }
    if (m_awaitingKeyFrame && !job.isKeyFrame)
        return;
    m_awaitingKeyFrame = false;
    const std::optional<DecodedVideoFrame> picture = m_decoder.decode(job.sample);
    if (!picture) {
        // After a failed decode the following delta frames lack their reference, so samples are
        // skipped until the next key frame.
        m_decoder.flush();
        m_awaitingKeyFrame = true;
        return;
    }
    // Asked for after decoding, so a dropped frame still advances the decoder for the pictures
    // that depend on it.
    const std::optional<CameraFrameTarget::Slot> slot = m_target.acquireFrame();
    if (!slot || !m_fitter.fit(*picture->avFrame(), slot->data))
        return;
    // Handed over under the lock, so nothing reaches the target once invalidate() returned.
    std::lock_guard locker(m_lock);
    if (!m_invalid)
        m_target.submitFrame(*slot, hostTimeNs());
}
