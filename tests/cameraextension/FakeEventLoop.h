#pragma once

#include "EventLoop.h"

#include <chrono>
#include <list>
#include <memory>

// An EventLoop the test drives by hand: timers tick and descriptors are served only when asked.
class FakeEventLoop : public EventLoop {
public:
    std::unique_ptr<Watch> watchReadable(int fd, std::function<void()> onReadable) override;
    std::unique_ptr<Watch> repeatEvery(std::chrono::nanoseconds interval, std::function<void()> onTick) override;

    void tickTimers();
    // Calls every live descriptor watch once.
    void serveReadable();
    int liveTimers() const;
    std::chrono::nanoseconds lastTimerInterval() const { return m_lastInterval; }

private:
    struct Entry {
        bool timer = false;
        bool live = true;
        std::function<void()> callback;
    };
    std::unique_ptr<Watch> add(bool timer, std::function<void()> callback);
    void callLive(bool timers);

    std::list<std::shared_ptr<Entry>> m_entries;
    std::chrono::nanoseconds m_lastInterval{0};
};
