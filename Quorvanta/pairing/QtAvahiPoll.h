#pragma once

#include <avahi-common/watch.h>

// Avahi's main-loop abstraction served by the Qt event loop of the calling thread: file
// watches become socket notifiers and time-outs single-shot timers, so the Avahi client's
// callbacks run on that thread. Avahi frees its watches and time-outs before this goes.
class QtAvahiPoll
{
public:
    QtAvahiPoll();
    QtAvahiPoll(const QtAvahiPoll &) = delete;
    QtAvahiPoll &operator=(const QtAvahiPoll &) = delete;

    const AvahiPoll *poll() const { return &m_poll; }

private:
    AvahiPoll m_poll;
};
