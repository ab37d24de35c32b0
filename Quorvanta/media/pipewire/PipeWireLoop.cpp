/*
 * Runs a PipeWire connection on its own thread and lets other threads wait for its answers.
 * connect() builds loop, context and core in that order, and the destructor takes down whatever
 * exists. A waiter holds the loop lock and sleeps in waitFor(), which releases it so that
 * callbacks can run and call signal(). roundTrip() builds on this by asking the daemon for a sync
 * and waiting for the matching reply.
 */
#include "media/pipewire/PipeWireLoop.h"

#include <pipewire/pipewire.h>

#include <mutex>

namespace {
void initialisePipeWire()
{
    // Connections may be opened from several threads at once; the flag lets one run pw_init while
    // the others wait for it.
    static std::once_flag once;
    std::call_once(once, [] { pw_init(nullptr, nullptr); });
}

struct RoundTrip {
    PipeWireLoop *loop = nullptr;
    int pendingSeq = 0;
    bool done = false;
};

void onCoreDone(void *data, uint32_t id, int seq)
{
    auto *trip = static_cast<RoundTrip *>(data);
    // Other syncs on the same core also raise done, so the sequence number must match.
    if (id == PW_ID_CORE && seq == trip->pendingSeq) {
        trip->done = true;
        trip->loop->signal();
    }
}
} // namespace

tl::expected<std::unique_ptr<PipeWireLoop>, QString> PipeWireLoop::connect(const char *name)
{
    initialisePipeWire();
    std::unique_ptr<PipeWireLoop> connection(new PipeWireLoop);
    connection->m_loop = pw_thread_loop_new(name, nullptr);
    if (!connection->m_loop)
        return tl::unexpected(QStringLiteral("pw_thread_loop_new failed"));
    // A context stopped right after it started (a connect that fails at once) can miss the stop
    // signal and wait for its data thread for ever; cancelling that thread cannot be missed.
    connection->m_context = pw_context_new(pw_thread_loop_get_loop(connection->m_loop),
                                           pw_properties_new("loop.cancel", "true", nullptr), 0);
    if (!connection->m_context)
        return tl::unexpected(QStringLiteral("pw_context_new failed"));
    if (pw_thread_loop_start(connection->m_loop) < 0)
        return tl::unexpected(QStringLiteral("pw_thread_loop_start failed"));
    // The loop thread is running, so the core is made under the lock. Declared after connection,
    // the guard unlocks first on a failed return, before the destructor stops the loop.
    std::lock_guard guard(*connection);
    connection->m_core = pw_context_connect(connection->m_context, nullptr, 0);
    if (!connection->m_core)
        return tl::unexpected(QStringLiteral("PipeWire daemon unreachable: %1").arg(qt_error_string(errno)));
    return connection;
}

PipeWireLoop::~PipeWireLoop()
{
    // Stopping joins the loop thread, so it must happen without the lock held and before the
    // objects it serves are freed. The loop itself goes last because the context still uses it.
    if (m_loop)
        pw_thread_loop_stop(m_loop);
    if (m_core)
        pw_core_disconnect(m_core);
    if (m_context)
        pw_context_destroy(m_context);
    if (m_loop)
        pw_thread_loop_destroy(m_loop);
}

void PipeWireLoop::lock()
{
    pw_thread_loop_lock(m_loop);
}

void PipeWireLoop::unlock()
{
    pw_thread_loop_unlock(m_loop);
}

void PipeWireLoop::signal()
{
    pw_thread_loop_signal(m_loop, false);
}

bool PipeWireLoop::waitFor(const std::function<bool()> &done, int timeoutMs)
{
    timespec deadline{};
    // An absolute deadline: wake-ups that do not satisfy done() do not extend the wait.
    pw_thread_loop_get_time(m_loop, &deadline, int64_t(timeoutMs) * SPA_NSEC_PER_MSEC);
    while (!done()) {
        // On timeout the condition gets one last check, as it may have become true just before the
        // lock was regained.
        if (pw_thread_loop_timed_wait_full(m_loop, &deadline) != 0)
            return done();
    }
    return true;
}

bool PipeWireLoop::roundTrip(int timeoutMs)
{
    static const pw_core_events events = [] {
        pw_core_events e{};
        e.version = PW_VERSION_CORE_EVENTS;
        e.done = onCoreDone;
        return e;
    }();
    std::lock_guard guard(*this);
    RoundTrip trip{this};
    spa_hook listener{};
    pw_core_add_listener(m_core, &listener, &events, &trip);
    // The lock is held from here until waitFor() sleeps, so the reply cannot be handled before
    // pendingSeq is stored.
    trip.pendingSeq = pw_core_sync(m_core, PW_ID_CORE, 0);
    const bool ok = waitFor([&] { return trip.done; }, timeoutMs);
    // Needed after a timeout too: a late reply would otherwise write to trip and listener, which
    // live on this stack frame.
    spa_hook_remove(&listener);
    return ok;
}
