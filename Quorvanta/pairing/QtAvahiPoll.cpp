/*
 * Lets an Avahi client run on a Qt event loop by filling Avahi's poll table with functions backed
 * by socket notifiers and timers. Avahi creates its watches and time-outs through the table; a
 * ready descriptor or an expired timer then calls the stored callback with its userdata. The
 * objects belong to the thread that creates them, which needs a running event loop.
 */
#include "pairing/QtAvahiPoll.h"

#include <QObject>
#include <QSocketNotifier>
#include <QTimer>

#include <sys/time.h>

// Avahi may free a watch or a time-out from inside its own callback, so both are deleted
// later from the event loop, after they have been silenced.
struct AvahiWatch : QObject
{
    AvahiWatch(int fd, AvahiWatchEvent events, AvahiWatchCallback callback, void *userdata)
        : fd(fd), callback(callback), userdata(userdata), reader(fd, QSocketNotifier::Read, this),
          writer(fd, QSocketNotifier::Write, this)
    {
        QObject::connect(&reader, &QSocketNotifier::activated, this, [this] { dispatch(AVAHI_WATCH_IN); });
        QObject::connect(&writer, &QSocketNotifier::activated, this, [this] { dispatch(AVAHI_WATCH_OUT); });
        watchFor(events);
    }

    void watchFor(AvahiWatchEvent events)
    {
        reader.setEnabled(events & AVAHI_WATCH_IN);
        writer.setEnabled(events & AVAHI_WATCH_OUT);
    }

    void dispatch(AvahiWatchEvent event)
    {
        if (!callback)
            return;
        // Holds the event just for the length of the callback, where Avahi can ask for it through
        // watchGetEvents().
        happened = event;
        callback(this, fd, event, userdata);
        // Even if the callback has freed this watch, the object still exists here, since release()
        // only defers the deletion.
        happened = AvahiWatchEvent(0);
    }

    void release()
    {
        callback = nullptr;
        watchFor(AvahiWatchEvent(0));
        deleteLater();
    }

    int fd;
    AvahiWatchCallback callback;
    void *userdata;
    AvahiWatchEvent happened = AvahiWatchEvent(0);
    // Members and also children of this object: they are destroyed before the QObject base and
    // leave its child list by then, so nothing is deleted twice.
    QSocketNotifier reader;
    QSocketNotifier writer;
};

struct AvahiTimeout : QObject
{
    AvahiTimeout(const timeval *when, AvahiTimeoutCallback callback, void *userdata)
        : callback(callback), userdata(userdata), timer(this)
    {
        timer.setSingleShot(true);
        timer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&timer, &QTimer::timeout, this, [this] {
            if (this->callback)
                this->callback(this, this->userdata);
        });
        schedule(when);
    }

    // Avahi gives absolute wall-clock times (gettimeofday); none means disarmed.
    void schedule(const timeval *when)
    {
        if (!when) {
            timer.stop();
            return;
        }
        timeval now{};
        gettimeofday(&now, nullptr);
        // From 10.9 s to 12.1 s this gives 2000 - 800 = 1200 ms.
        const qint64 milliseconds = (qint64(when->tv_sec) - now.tv_sec) * 1000 + (qint64(when->tv_usec) - now.tv_usec) / 1000;
        // A time already past becomes 0 and fires from the event loop, not inside this call.
        timer.start(int(std::max<qint64>(0, milliseconds)));
    }

    void release()
    {
        callback = nullptr;
        timer.stop();
        deleteLater();
    }

    AvahiTimeoutCallback callback;
    void *userdata;
    QTimer timer;
};

namespace {

AvahiWatch *watchNew(const AvahiPoll *, int fd, AvahiWatchEvent events, AvahiWatchCallback callback, void *userdata)
{
    return new AvahiWatch(fd, events, callback, userdata);
}

void watchUpdate(AvahiWatch *watch, AvahiWatchEvent events)
{
    watch->watchFor(events);
}

AvahiWatchEvent watchGetEvents(AvahiWatch *watch)
{
    return watch->happened;
}

void watchFree(AvahiWatch *watch)
{
    watch->release();
}

AvahiTimeout *timeoutNew(const AvahiPoll *, const timeval *when, AvahiTimeoutCallback callback, void *userdata)
{
    return new AvahiTimeout(when, callback, userdata);
}

void timeoutUpdate(AvahiTimeout *timeout, const timeval *when)
{
    timeout->schedule(when);
}

void timeoutFree(AvahiTimeout *timeout)
{
    timeout->release();
}

} // namespace

// The table's own userdata stays null, as none of the functions reads it; the rest follow the
// field order of AvahiPoll.
QtAvahiPoll::QtAvahiPoll()
    : m_poll{nullptr, watchNew, watchUpdate, watchGetEvents, watchFree, timeoutNew, timeoutUpdate, timeoutFree}
{
}
