#pragma once

#include "platform/UniqueFd.h"

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <sys/types.h>

// The end of a child process, watched on a thread of its own: the child is reaped as soon as it
// ends (no zombie is left while nobody asks), its status can be read from any thread, and it is
// killed through a pidfd, which never reaches another process that took its id.
class ChildExit
{
public:
    explicit ChildExit(pid_t pid);

    // The child's wait status, once it has ended.
    std::optional<int> status() const;
    // Waits up to `within` for it to end; then kills it and waits for that.
    int statusAfter(std::chrono::milliseconds within);

private:
    struct State
    {
        std::mutex mutex;
        std::condition_variable ended;
        std::optional<int> status;
    };
    void kill();

    pid_t m_pid;
    UniqueFd m_pidFd;
    std::shared_ptr<State> m_state = std::make_shared<State>();
};
