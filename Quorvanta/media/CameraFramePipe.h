#pragma once

#include "media/CameraFrameFitter.h"
#include "scrcpy/H264Assembler.h"
#include "scrcpy/H264Decoder.h"

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <thread>

class CameraFrameTarget;

// One camera session's way from the phone's H.264 samples to the virtual camera: each
// sample is decoded on the pipe's own thread, fitted into 1920x1080 NV12 straight in the
// target's buffer and handed over, stamped with the host clock. Decoding begins at a key
// frame, so a stream joined midway shows no half-built pictures. decode() and invalidate()
// are for the owner's thread; neither waits for the decoder.
class CameraFramePipe
{
public:
    explicit CameraFramePipe(CameraFrameTarget &target);
    ~CameraFramePipe();
    CameraFramePipe(const CameraFramePipe &) = delete;
    CameraFramePipe &operator=(const CameraFramePipe &) = delete;

    void decode(H264Sample sample, bool isKeyFrame);
    // Ends the pipe: queued samples are dropped and nothing more reaches the target.
    void invalidate();

    static uint64_t hostTimeNs();

private:
    struct Job {
        H264Sample sample;
        bool isKeyFrame = false;
    };

    void run();
    void process(const Job &job);

    CameraFrameTarget &m_target;
    H264Decoder m_decoder;
    CameraFrameFitter m_fitter;
    std::optional<H264Format> m_format;
    bool m_awaitingKeyFrame = true;

    std::mutex m_lock;
    std::condition_variable m_wake;
    std::deque<Job> m_jobs;
    bool m_invalid = false;
    std::thread m_thread;
};
