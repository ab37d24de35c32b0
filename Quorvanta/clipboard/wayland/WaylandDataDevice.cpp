/*
 * Turns the compositor's events for one data device into the list of types of the current
 * selection. An offer is introduced first, its types then arrive one by one on the offer itself,
 * and the selection event names the offer whose collected types are copied as the result. Handing
 * the device back takes two steps: the release request, and a round trip later the destruction of
 * the local objects.
 */
#include "clipboard/wayland/WaylandDataDevice.h"

#include "clipboard/wayland/WaylandQueueThread.h"

#include <wayland-client.h>

const wl_data_device_listener WaylandDataDevice::s_deviceListener = {
    &onDataOffer, &onEnter, &onLeave, &onMotion, &onDrop, &onSelection,
};
const wl_data_offer_listener WaylandDataDevice::s_offerListener = {&onOfferType, &onOfferSourceActions, &onOfferAction};

WaylandDataDevice::WaylandDataDevice(wl_data_device_manager *manager, wl_seat *seat)
    : m_device(wl_data_device_manager_get_data_device(manager, seat))
{
    wl_data_device_add_listener(m_device, &s_deviceListener, this);
}

WaylandDataDevice::~WaylandDataDevice()
{
    forget();
}

void WaylandDataDevice::setSelection(wl_data_source *source, std::uint32_t serial)
{
    wl_data_device_set_selection(m_device, source, serial);
}

// The release request goes without forgetting the device (wl_data_device_release would do both):
// the compositor may still be sending it offers, each one a new object, until it has handled the
// release. Forgotten earlier, the connection ends.
void WaylandDataDevice::release(WaylandQueueThread &queue, std::function<void()> gone)
{
    auto *device = reinterpret_cast<wl_proxy *>(m_device);
    wl_proxy_marshal_flags(device, WL_DATA_DEVICE_RELEASE, nullptr, wl_proxy_get_version(device), 0);
    queue.afterRoundTrip([this, gone = std::move(gone)] {
        forget();
        // Last, because it may destroy this object.
        gone();
    });
}

void WaylandDataDevice::forget()
{
    // Runs after a finished release and again from the destructor: the emptied map and the null
    // device make the second run do nothing.
    for (const auto &[offer, types] : m_offers)
        wl_data_offer_destroy(offer);
    m_offers.clear();
    if (m_device)
        wl_proxy_destroy(reinterpret_cast<wl_proxy *>(m_device));
    m_device = nullptr;
}

void WaylandDataDevice::onDataOffer(void *data, wl_data_device *, wl_data_offer *offer)
{
    auto *device = static_cast<WaylandDataDevice *>(data);
    device->m_offers.emplace(offer, QStringList());
    // The offer's listener writes straight into the map's list. Entries of a std::map keep their
    // address while others are added, so the pointer holds until forget() clears the map.
    wl_data_offer_add_listener(offer, &s_offerListener, &device->m_offers.at(offer));
}

void WaylandDataDevice::onSelection(void *data, wl_data_device *, wl_data_offer *offer)
{
    auto *device = static_cast<WaylandDataDevice *>(data);
    const auto found = device->m_offers.find(offer);
    // A null offer, sent for an empty clipboard, is not in the map and gives an empty list, which
    // stays distinct from the unset optional of a device that heard nothing.
    device->m_lastSelection = found == device->m_offers.end() ? QStringList() : found->second;
}

void WaylandDataDevice::onOfferType(void *data, wl_data_offer *, const char *mimeType)
{
    static_cast<QStringList *>(data)->append(QString::fromUtf8(mimeType));
}

// A drag over our windows is Qt's to handle; this device only listens for the selection.
void WaylandDataDevice::onEnter(void *, wl_data_device *, uint32_t, wl_surface *, int32_t, int32_t, wl_data_offer *) {}
void WaylandDataDevice::onLeave(void *, wl_data_device *) {}
void WaylandDataDevice::onMotion(void *, wl_data_device *, uint32_t, int32_t, int32_t) {}
void WaylandDataDevice::onDrop(void *, wl_data_device *) {}
void WaylandDataDevice::onOfferSourceActions(void *, wl_data_offer *, uint32_t) {}
void WaylandDataDevice::onOfferAction(void *, wl_data_offer *, uint32_t) {}
