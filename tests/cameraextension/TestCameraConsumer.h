#pragma once

#include <pipewire/pipewire.h>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

// A camera client: a PipeWire video input stream linked to the camera node, on its own thread,
// keeping the timestamp and a digest of every frame it receives.
class TestCameraConsumer {
public:
    struct Frame {
        int64_t pts;
        uint64_t seq;
        std::size_t digest;
        bool placeholder;
    };

    explicit TestCameraConsumer(const std::string &targetNode);
    ~TestCameraConsumer();

    static std::size_t digestOf(const uint8_t *data, std::size_t size);

    // Waits until count frames in all have arrived.
    bool waitForFrames(std::size_t count, std::chrono::milliseconds timeout);
    // Waits until a frame stamped pts has arrived.
    bool waitForFrameStamped(int64_t pts, std::chrono::milliseconds timeout);
    std::vector<Frame> frames() const;
    void clear();

private:
    static void onProcess(void *data);
    static void onParamChanged(void *data, uint32_t id, const spa_pod *param);

    pw_thread_loop *m_loop = nullptr;
    pw_stream *m_stream = nullptr;
    spa_hook m_listener{};
    std::size_t m_placeholderDigest;
    mutable std::mutex m_mutex;
    std::condition_variable m_arrived;
    std::vector<Frame> m_frames;
};
