/*
 * Implements the event loop on a pw_loop. Each request creates a SourceWatch that holds the
 * callback and the loop source; PipeWire calls a static function with the watch's address, and
 * that runs the callback. Both kinds of timer go through addTimer and differ only in first delay
 * and period. Watches keep the loop pointer, so they must be destroyed while the loop still
 * exists.
 */
#include "PipeWireEventLoop.h"

#include <pipewire/loop.h>

#include <algorithm>

namespace {

// PipeWire keeps this object's address as callback data. It therefore lives on the heap, where
// moving the owning pointer does not move it.
class SourceWatch : public EventLoop::Watch {
public:
    SourceWatch(pw_loop *loop, std::function<void()> callback) : m_loop(loop), m_callback(std::move(callback)) {}
    ~SourceWatch() override
    {
        if (m_source)
            pw_loop_destroy_source(m_loop, m_source);
    }

    static void onIo(void *data, int, uint32_t) { static_cast<SourceWatch *>(data)->m_callback(); }
    static void onTimer(void *data, uint64_t) { static_cast<SourceWatch *>(data)->m_callback(); }

    pw_loop *m_loop;
    std::function<void()> m_callback;
    spa_source *m_source = nullptr;
};

} // namespace

PipeWireEventLoop::PipeWireEventLoop(pw_loop *loop) : m_loop(loop) {}

std::unique_ptr<EventLoop::Watch> PipeWireEventLoop::watchReadable(int fd, std::function<void()> onReadable)
{
    auto watch = std::make_unique<SourceWatch>(m_loop, std::move(onReadable));
    // Hang-ups and errors also wake the callback, so a closed peer is noticed without new data.
    // The false leaves closing the descriptor to the caller.
    watch->m_source = pw_loop_add_io(m_loop, fd, SPA_IO_IN | SPA_IO_HUP | SPA_IO_ERR, false, &SourceWatch::onIo,
                                     watch.get());
    return watch;
}

std::unique_ptr<EventLoop::Watch> PipeWireEventLoop::repeatEvery(std::chrono::nanoseconds interval,
                                                                 std::function<void()> onTick)
{
    // A zero value would disarm the timer: the first tick comes after one nanosecond.
    return addTimer(std::chrono::nanoseconds(1), interval, std::move(onTick));
}

std::unique_ptr<EventLoop::Watch> PipeWireEventLoop::runAfter(std::chrono::nanoseconds delay,
                                                              std::function<void()> onTimeout)
{
    // A delay of zero or below becomes one nanosecond, and the zero period makes the timer fire
    // only once.
    return addTimer(std::max(delay, std::chrono::nanoseconds(1)), std::chrono::nanoseconds(0), std::move(onTimeout));
}

std::unique_ptr<EventLoop::Watch> PipeWireEventLoop::addTimer(std::chrono::nanoseconds first,
                                                              std::chrono::nanoseconds period,
                                                              std::function<void()> callback)
{
    auto watch = std::make_unique<SourceWatch>(m_loop, std::move(callback));
    watch->m_source = pw_loop_add_timer(m_loop, &SourceWatch::onTimer, watch.get());
    const auto toTimespec = [](std::chrono::nanoseconds value) {
        // Splits whole seconds from the rest: 5 s gives {5, 0}, and a 30 Hz frame gives {0,
        // 33333333}.
        return timespec{time_t(value.count() / 1'000'000'000), long(value.count() % 1'000'000'000)};
    };
    timespec firstTime = toTimespec(first);
    timespec periodTime = toTimespec(period);
    // The false makes the first time relative to now rather than absolute.
    pw_loop_update_timer(m_loop, watch->m_source, &firstTime, &periodTime, false);
    return watch;
}
