#pragma once

#include <QString>
#include <QStringList>

#include <qcoro/qcorotask.h>

#include <chrono>
#include <map>

struct wl_data_device;
struct wl_data_device_listener;
struct wl_data_device_manager;
struct wl_data_offer;
struct wl_data_offer_listener;
struct wl_display;
struct wl_seat;
struct wl_surface;

// One write to the Wayland clipboard, watched until the compositor has handled it. A compositor
// takes a selection only when its input serial is newer than the current selection's, and says
// nothing when it refuses; when it takes one, it announces it to the focused client's data
// devices with the types offered, among them a mark that is this write's alone. A data device of
// our own, beside Qt's, hears that announcement. It lives only as long as the write is watched:
// the compositor gives a drag over our windows to one data device of ours, the newest.
// Writes are watched one at a time. Main thread only (the listeners run where Qt dispatches the
// connection's events).
class WaylandClipboardWrite
{
public:
    WaylandClipboardWrite(const WaylandClipboardWrite &) = delete;
    WaylandClipboardWrite &operator=(const WaylandClipboardWrite &) = delete;
    // Made right before the data carrying the mark is written: the compositor handles the
    // device before the write.
    WaylandClipboardWrite(wl_display *display, wl_data_device_manager *manager, wl_seat *seat, QString mark);
    // Drops what is left when finish() did not run to its end (the deadline passed).
    ~WaylandClipboardWrite();

    // True when the compositor announced a selection carrying the mark by the time it had
    // handled the write, even when another selection came after it; false when it did not, or
    // did not answer within the deadline.
    QCoro::Task<bool> landed(std::chrono::milliseconds deadline);
    // Gives the data device back. The compositor may still be sending it offers (each one a new
    // object) until it has handled the release: the device goes on hearing them until then, and
    // only after that is it forgotten here. Forgotten earlier, the connection ends.
    QCoro::Task<> finish(std::chrono::milliseconds deadline);

private:
    static const wl_data_device_listener s_deviceListener;
    static const wl_data_offer_listener s_offerListener;

    static void onDataOffer(void *data, wl_data_device *device, wl_data_offer *offer);
    static void onEnter(void *data, wl_data_device *device, uint32_t serial, wl_surface *surface, int32_t x,
                        int32_t y, wl_data_offer *offer);
    static void onLeave(void *data, wl_data_device *device);
    static void onMotion(void *data, wl_data_device *device, uint32_t time, int32_t x, int32_t y);
    static void onDrop(void *data, wl_data_device *device);
    static void onSelection(void *data, wl_data_device *device, wl_data_offer *offer);
    static void onOfferType(void *data, wl_data_offer *offer, const char *mimeType);
    static void onOfferSourceActions(void *data, wl_data_offer *offer, uint32_t actions);
    static void onOfferAction(void *data, wl_data_offer *offer, uint32_t action);

    void dropOffers();

    wl_display *m_display;
    wl_data_device *m_device = nullptr;
    bool m_released = false;
    QString m_mark;
    // Every offer the compositor introduced to the device, with the types it listed.
    std::map<wl_data_offer *, QStringList> m_offers;
    bool m_markAnnounced = false;
};
