/*
 * Runs a loop on one thread that alternates between posted jobs and the queue's Wayland events,
 * sleeping in poll() on the connection and on an eventfd. Other threads reach it through the job
 * list, guarded by the mutex, and then signal the eventfd. The map of round trips has no lock: the
 * queue's thread alone uses it until that thread is joined.
 */
#include "clipboard/wayland/WaylandQueueThread.h"

#include <wayland-client.h>

#include <cerrno>
#include <cstdint>

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

const wl_callback_listener WaylandQueueThread::s_roundTripListener = {&onRoundTripDone};

WaylandQueueThread::WaylandQueueThread(wl_display *display)
    : m_display(display)
    , m_queue(wl_display_create_queue(display))
    , m_wrapper(static_cast<wl_display *>(wl_proxy_create_wrapper(display)))
    , m_wakeup(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK))
{
    wl_proxy_set_queue(reinterpret_cast<wl_proxy *>(m_wrapper), m_queue);
    // Started once the wrapper is on the queue, so the loop finds everything it uses ready.
    m_thread = std::thread([this] { run(); });
}

WaylandQueueThread::~WaylandQueueThread()
{
    stop();
    wl_proxy_wrapper_destroy(m_wrapper);
    wl_event_queue_destroy(m_queue);
    close(m_wakeup);
}

// The thread is gone: what is left is touched here alone.
void WaylandQueueThread::stop()
{
    // The destructor calls this again after an owner's earlier stop(); a joined thread is no
    // longer joinable.
    if (!m_thread.joinable())
        return;
    {
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    // After the flag is set: poll() has no timeout, and the woken thread must find the flag.
    wake();
    m_thread.join();
    m_jobs.clear();
    for (const auto &[callback, job] : m_roundTrips)
        wl_callback_destroy(callback);
    m_roundTrips.clear();
}

void WaylandQueueThread::post(Job job)
{
    {
        const std::lock_guard lock(m_mutex);
        m_jobs.push_back(std::move(job));
    }
    wake();
}

void WaylandQueueThread::afterRoundTrip(Job job)
{
    wl_callback *callback = wl_display_sync(m_wrapper);
    m_roundTrips.emplace(callback, std::move(job));
    wl_callback_add_listener(callback, &s_roundTripListener, this);
}

void WaylandQueueThread::onRoundTripDone(void *data, wl_callback *callback, uint32_t)
{
    auto *thread = static_cast<WaylandQueueThread *>(data);
    // Moved out and erased before it runs, so the job may start another round trip or destroy the
    // object that asked for this one.
    const Job job = std::move(thread->m_roundTrips.at(callback));
    thread->m_roundTrips.erase(callback);
    wl_callback_destroy(callback);
    job();
}

// A connection that broke ends the thread; Qt reports it and the application ends.
void WaylandQueueThread::run()
{
    while (runJobs() && dispatchNextEvents()) {
    }
}

// Jobs posted once it is stopping are never run.
bool WaylandQueueThread::runJobs()
{
    std::vector<Job> jobs;
    {
        const std::lock_guard lock(m_mutex);
        if (m_stopping)
            return false;
        // Swapped out so that jobs run without the mutex: a job that calls post() would otherwise
        // deadlock. What it posts runs on the next turn.
        jobs.swap(m_jobs);
    }
    for (const Job &job : jobs)
        job();
    return true;
}

// Qt's own event thread reads the same connection: libwayland lets every reader that prepared
// read in turn, and files each event on its object's queue.
bool WaylandQueueThread::dispatchNextEvents()
{
    // Fails while the queue still holds events, so those are dispatched first. Once it succeeds,
    // each path must read or cancel, or the connection's other readers would wait for this one.
    while (wl_display_prepare_read_queue(m_display, m_queue) != 0) {
        if (wl_display_dispatch_queue_pending(m_display, m_queue) < 0)
            return false;
    }
    pollfd watched[] = {{wl_display_get_fd(m_display), POLLIN, 0}, {m_wakeup, POLLIN, 0}};
    // The socket is full: poll also waits for room, and the next turn flushes the rest.
    if (wl_display_flush(m_display) < 0 && errno == EAGAIN)
        watched[0].events |= POLLOUT;
    // An interrupted poll leaves both revents at 0, so the read is cancelled below and the loop
    // goes round again.
    if (poll(watched, 2, -1) < 0 && errno != EINTR) {
        wl_display_cancel_read(m_display);
        return false;
    }
    if (watched[0].revents & (POLLIN | POLLERR | POLLHUP)) {
        if (wl_display_read_events(m_display) < 0)
            return false;
    } else {
        wl_display_cancel_read(m_display);
    }
    std::uint64_t wakeups = 0;
    if (watched[1].revents & POLLIN) {
        // Reading resets the counter: three posts leave it at 3, one read brings it to 0, and the
        // next runJobs() takes all three jobs.
        [[maybe_unused]] const auto drained = read(m_wakeup, &wakeups, sizeof wakeups);
    }
    return wl_display_dispatch_queue_pending(m_display, m_queue) >= 0;
}

void WaylandQueueThread::wake()
{
    const std::uint64_t one = 1;
    [[maybe_unused]] const auto written = write(m_wakeup, &one, sizeof one);
}
