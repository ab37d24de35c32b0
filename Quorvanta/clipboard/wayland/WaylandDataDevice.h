#pragma once

#include <QStringList>

#include <cstdint>
#include <functional>
#include <map>
#include <optional>

class WaylandQueueThread;
struct wl_data_device;
struct wl_data_device_listener;
struct wl_data_device_manager;
struct wl_data_offer;
struct wl_data_offer_listener;
struct wl_data_source;
struct wl_seat;
struct wl_surface;

// A data device of our own beside Qt's, for a moment: it sets a selection, or hears which one the
// compositor announces. While one of our windows has the seat's keyboard, wlroots announces the
// selection to a device when it is made, and each new selection after: what it hears was announced
// after every request sent before the device was made. Weston and mutter tell it nothing until
// the next change. It lives only for a round trip: the compositor gives a drag over our windows
// to one data device of ours, the newest, and Qt's must have it. Made, run and destroyed on the
// queue's thread; needs version 2 of the manager.
class WaylandDataDevice
{
public:
    WaylandDataDevice(wl_data_device_manager *manager, wl_seat *seat);
    WaylandDataDevice(const WaylandDataDevice &) = delete;
    WaylandDataDevice &operator=(const WaylandDataDevice &) = delete;
    // Before release() finished only when the queue has stopped: nothing more is dispatched for it.
    ~WaylandDataDevice();

    void setSelection(wl_data_source *source, std::uint32_t serial);
    // The types of the last selection announced to the device (none for an empty clipboard);
    // nothing when none was.
    const std::optional<QStringList> &lastSelection() const { return m_lastSelection; }
    // Gives the device back; `gone` is called once the compositor handled that, and may destroy it.
    void release(WaylandQueueThread &queue, std::function<void()> gone);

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

    void forget();

    wl_data_device *m_device;
    // Every offer the compositor introduced to the device, with the types it listed.
    std::map<wl_data_offer *, QStringList> m_offers;
    std::optional<QStringList> m_lastSelection;
};
