#pragma once

#include "EventLoop.h"

struct pw_loop;

// EventLoop on the PipeWire main loop, the thread that also runs every stream callback.
class PipeWireEventLoop : public EventLoop {
public:
    explicit PipeWireEventLoop(pw_loop *loop);

    std::unique_ptr<Watch> watchReadable(int fd, std::function<void()> onReadable) override;
    std::unique_ptr<Watch> repeatEvery(std::chrono::nanoseconds interval, std::function<void()> onTick) override;

private:
    pw_loop *m_loop;
};
