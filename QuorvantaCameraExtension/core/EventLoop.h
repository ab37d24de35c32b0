#pragma once

#include <chrono>
#include <functional>
#include <memory>

// The one loop every callback of the program runs on, so no state is ever touched concurrently.
class EventLoop {
public:
    // Destroying a watch stops it.
    class Watch {
    public:
        virtual ~Watch() = default;
    };

    virtual ~EventLoop() = default;
    virtual std::unique_ptr<Watch> watchReadable(int fd, std::function<void()> onReadable) = 0;
    // Ticks at once, then every interval.
    virtual std::unique_ptr<Watch> repeatEvery(std::chrono::nanoseconds interval, std::function<void()> onTick) = 0;
    // Calls onTimeout once, after delay.
    virtual std::unique_ptr<Watch> runAfter(std::chrono::nanoseconds delay, std::function<void()> onTimeout) = 0;
};
