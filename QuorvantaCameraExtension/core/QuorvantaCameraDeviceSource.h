#pragma once

#include "EventLoop.h"
#include "SinkClient.h"
#include "SinkFrame.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class CameraFrameOutput;

// The virtual camera's streaming state: forwards sink frames to the source while someone reads,
// and sends the placeholder picture 30 times a second while readers wait and no sink is active.
// Every call comes from the one event loop.
class QuorvantaCameraDeviceSource {
public:
    QuorvantaCameraDeviceSource(CameraFrameOutput &output, EventLoop &loop,
                                std::function<uint64_t()> hostClock);

    void sourceStarted();
    void sourceStopped();
    void sinkStarted(SinkClient client);
    void sinkStopped();
    SinkFrameResult sinkBufferArrived(const SinkFrame &frame);

    int64_t sourceReaders() const { return m_sourceReaders; }
    bool sinkActive() const { return m_sinkActive; }
    std::optional<SinkClient> sinkClient() const { return m_sinkClient; }
    bool placeholderRunning() const { return m_placeholderTimer != nullptr; }
    uint64_t seq() const { return m_seq; }

private:
    void startPlaceholderIfNeeded();
    void cancelPlaceholderTimer();
    void sendPlaceholderFrame();

    CameraFrameOutput &m_output;
    EventLoop &m_loop;
    std::function<uint64_t()> m_hostClock;
    int64_t m_sourceReaders = 0;
    bool m_sinkActive = false;
    std::optional<SinkClient> m_sinkClient;
    std::unique_ptr<EventLoop::Watch> m_placeholderTimer;
    std::vector<uint8_t> m_placeholderBuffer;
    uint64_t m_seq = 0;
};
