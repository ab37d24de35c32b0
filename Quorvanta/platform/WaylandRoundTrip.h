#pragma once

#include <QObject>

#include <qcoro/qcorotask.h>

#include <chrono>
#include <cstdint>

struct wl_callback;
struct wl_callback_listener;
struct wl_display;

// Waits, without blocking, until the compositor has handled every request sent on the connection
// so far and Qt has dispatched what it sent back for them. Main thread only.
class WaylandRoundTrip : public QObject
{
    Q_OBJECT

public:
    // False when the compositor did not answer within the deadline.
    static QCoro::Task<bool> complete(wl_display *display, std::chrono::milliseconds deadline);

signals:
    void answered();

private:
    static const wl_callback_listener s_listener;
    static void onDone(void *data, wl_callback *callback, uint32_t serial);
};
