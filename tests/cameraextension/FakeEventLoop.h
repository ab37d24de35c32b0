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
    // Fires at the next tickTimers(), whatever the delay.
    std::unique_ptr<Watch> runAfter(std::chrono::nanoseconds delay, std::function<void()> onTimeout) override;

    void tickTimers();
    // Calls every live descriptor watch once.
    void serveReadable();
    int liveTimers() const;
    std::chrono::nanoseconds lastTimerInterval() const { return m_lastInterval; }
    std::chrono::nanoseconds lastTimeoutDelay() const { return m_lastDelay; }

private:
    struct Entry {
        bool timer = false;
        bool live = true;
        bool once = false;
        std::function<void()> callback;
    };
    std::unique_ptr<Watch> add(bool timer, std::function<void()> callback, bool once = false);
    void callLive(bool timers);

    std::list<std::shared_ptr<Entry>> m_entries;
    std::chrono::nanoseconds m_lastInterval{0};
    std::chrono::nanoseconds m_lastDelay{0};
};
