/*
 * A detached thread blocks in waitpid and publishes the wait status under a mutex it shares with
 * this object; status() peeks at it, while statusAfter() sleeps until it is there and kills the
 * child when the time is up.
 */
#include "platform/picture/ChildExit.h"

#include <cerrno>
#include <csignal>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

ChildExit::ChildExit(pid_t pid)
    : m_pid(pid)
    , m_pidFd(int(syscall(SYS_pidfd_open, pid, 0)))
{
    // The thread may outlive this object: it holds the state, not the object.
    std::thread([pid, state = m_state] {
        int status = 0;
        // A signal can interrupt the wait; without the retry, 0 would be published while the child
        // still runs.
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
        {
            const std::lock_guard lock(state->mutex);
            state->status = status;
        }
        state->ended.notify_all();
    }).detach();
}

std::optional<int> ChildExit::status() const
{
    const std::lock_guard lock(m_state->mutex);
    return m_state->status;
}

int ChildExit::statusAfter(std::chrono::milliseconds within)
{
    std::unique_lock lock(m_state->mutex);
    if (!m_state->ended.wait_for(lock, within, [&] { return m_state->status.has_value(); })) {
        kill();
        // This wait needs no limit, as SIGKILL cannot be caught.
        m_state->ended.wait(lock, [&] { return m_state->status.has_value(); });
    }
    return *m_state->status;
}

void ChildExit::kill()
{
    if (m_pidFd.isValid())
        syscall(SYS_pidfd_send_signal, m_pidFd.get(), SIGKILL, nullptr, 0);
    else
        ::kill(m_pid, SIGKILL);
}
