#pragma once

#include "EventLoop.h"

struct pw_loop;

// EventLoop on the PipeWire main loop, the thread that also runs every stream callback.
class PipeWireEventLoop : public EventLoop {
public:
    explicit PipeWireEventLoop(pw_loop *loop);

    std::unique_ptr<Watch> watchReadable(int fd, std::function<void()> onReadable) override;
    std::unique_ptr<Watch> repeatEvery(std::chrono::nanoseconds interval, std::function<void()> onTick) override;
    std::unique_ptr<Watch> runAfter(std::chrono::nanoseconds delay, std::function<void()> onTimeout) override;

private:
    // A zero period fires once.
    std::unique_ptr<Watch> addTimer(std::chrono::nanoseconds first, std::chrono::nanoseconds period,
                                    std::function<void()> callback);

    pw_loop *m_loop;
};
