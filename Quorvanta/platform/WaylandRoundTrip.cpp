#include "platform/WaylandRoundTrip.h"

#include "platform/NextEmission.h"

#include <QPointer>

#include <wayland-client.h>

const wl_callback_listener WaylandRoundTrip::s_listener = {&onDone};

// The sync's answer comes after everything the compositor sends for the requests before it.
QCoro::Task<bool> WaylandRoundTrip::complete(wl_display *display, std::chrono::milliseconds deadline)
{
    WaylandRoundTrip roundTrip;
    wl_callback *sync = wl_display_sync(display);
    wl_callback_add_listener(sync, &s_listener, new QPointer<WaylandRoundTrip>(&roundTrip));
    wl_display_flush(display);
    co_return co_await nextEmission(&roundTrip, &WaylandRoundTrip::answered, deadline);
}

// An answer after the deadline finds nobody waiting and is let go.
void WaylandRoundTrip::onDone(void *data, wl_callback *callback, uint32_t)
{
    auto *waiting = static_cast<QPointer<WaylandRoundTrip> *>(data);
    if (*waiting)
        emit (*waiting)->answered();
    delete waiting;
    wl_callback_destroy(callback);
}
