#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

struct wl_callback;
struct wl_callback_listener;
struct wl_display;
struct wl_event_queue;

// A private event queue on Qt's Wayland connection, dispatched by a thread of its own. The objects
// made on it hear their events there, never on Qt's main thread, which may itself be waiting for
// one of them: Qt reads a clipboard offer synchronously, also one the app serves. Jobs posted here
// run on that thread too, so the objects on the queue are only ever touched by it.
class WaylandQueueThread
{
public:
    using Job = std::function<void()>;

    explicit WaylandQueueThread(wl_display *display);
    WaylandQueueThread(const WaylandQueueThread &) = delete;
    WaylandQueueThread &operator=(const WaylandQueueThread &) = delete;
    ~WaylandQueueThread();

    // Ends the thread: jobs not run yet and round trips still unanswered are dropped, so nothing
    // runs any more that uses what its owner destroys next. Any thread but the queue's.
    void stop();

    // The connection as seen from the queue: objects made from it are on the queue.
    wl_display *display() const { return m_wrapper; }
    // Any thread.
    void post(Job job);
    // On the queue's thread: runs once the compositor has handled every request sent so far and
    // the queue's events for them are dispatched.
    void afterRoundTrip(Job job);

private:
    static const wl_callback_listener s_roundTripListener;
    static void onRoundTripDone(void *data, wl_callback *callback, uint32_t serial);

    void run();
    bool runJobs();
    bool dispatchNextEvents();
    void wake();

    wl_display *m_display;
    wl_event_queue *m_queue;
    wl_display *m_wrapper;
    int m_wakeup;
    std::mutex m_mutex;
    std::vector<Job> m_jobs;
    bool m_stopping = false;
    std::map<wl_callback *, Job> m_roundTrips;
    std::thread m_thread;
};
