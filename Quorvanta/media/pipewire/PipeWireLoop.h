#pragma once

#include <QString>

#include <tl/expected.hpp>

#include <functional>
#include <memory>

struct pw_thread_loop;
struct pw_context;
struct pw_core;

// A private PipeWire connection with its own loop thread. Objects made on it are
// touched only while the loop is locked (lock()/unlock(), so std::lock_guard works).
class PipeWireLoop
{
public:
    static tl::expected<std::unique_ptr<PipeWireLoop>, QString> connect(const char *name);
    ~PipeWireLoop();
    PipeWireLoop(const PipeWireLoop &) = delete;
    PipeWireLoop &operator=(const PipeWireLoop &) = delete;

    pw_thread_loop *threadLoop() const { return m_loop; }
    pw_core *core() const { return m_core; }

    void lock();
    void unlock();
    // Wakes waitFor(); called from loop callbacks.
    void signal();
    // With the loop locked: waits until done() holds; false after timeoutMs.
    bool waitFor(const std::function<bool()> &done, int timeoutMs);
    // Waits until the daemon has handled every earlier request (loop unlocked).
    bool roundTrip(int timeoutMs);

private:
    PipeWireLoop() = default;

    pw_thread_loop *m_loop = nullptr;
    pw_context *m_context = nullptr;
    pw_core *m_core = nullptr;
};
