#pragma once

#include "engine/WaylandSelectionSource.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>

class WaylandQueueThread;
struct wl_data_device;
struct wl_data_device_listener;
struct wl_data_device_manager;
struct wl_data_offer;
struct wl_data_offer_listener;
struct wl_seat;
struct wl_surface;

// One write of the Wayland clipboard: our source set as the selection, watched until the
// compositor has handled it. A compositor takes a selection only when its input serial is newer
// than the current selection's, and says nothing when it refuses; when it takes one, it announces
// it to the focused client's data devices with the types offered, among them a mark that is this
// write's alone. A data device of our own, beside Qt's, sets the selection and hears that
// announcement. It lives only as long as the write: the compositor gives a drag over our windows
// to one data device of ours, the newest, and Qt's must have it. Made, run and destroyed on the
// queue's thread.
class WaylandClipboardWrite
{
public:
    // Called once the device is given back; it may destroy the write.
    using Finished = std::function<void(bool landed)>;

    WaylandClipboardWrite(WaylandQueueThread &queue, wl_data_device_manager *manager, wl_seat *seat,
                          WaylandSelectionSource::Content content, QString mark, Finished finished);
    WaylandClipboardWrite(const WaylandClipboardWrite &) = delete;
    WaylandClipboardWrite &operator=(const WaylandClipboardWrite &) = delete;
    ~WaylandClipboardWrite();

    void start(std::uint32_t serial);
    // The source, once the write finished: the clipboard while the compositor does not cancel it.
    std::unique_ptr<WaylandSelectionSource> takeSource() { return std::move(m_source); }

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

    void onAnswered();
    void release();
    void finish(bool landed);

    WaylandQueueThread &m_queue;
    wl_data_device *m_device = nullptr;
    std::unique_ptr<WaylandSelectionSource> m_source;
    QString m_mark;
    Finished m_finished;
    // Every offer the compositor introduced to the device, with the types it listed.
    std::map<wl_data_offer *, QStringList> m_offers;
    bool m_markAnnounced = false;
};
