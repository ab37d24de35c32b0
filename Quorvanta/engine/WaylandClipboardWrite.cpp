#include "engine/WaylandClipboardWrite.h"

#include "platform/WaylandRoundTrip.h"

#include <wayland-client.h>

const wl_data_device_listener WaylandClipboardWrite::s_deviceListener = {
    &onDataOffer, &onEnter, &onLeave, &onMotion, &onDrop, &onSelection,
};
const wl_data_offer_listener WaylandClipboardWrite::s_offerListener = {&onOfferType, &onOfferSourceActions, &onOfferAction};

WaylandClipboardWrite::WaylandClipboardWrite(wl_display *display, wl_data_device_manager *manager, wl_seat *seat,
                                             QString mark)
    : m_display(display)
    , m_mark(std::move(mark))
{
    if (!manager || !seat)
        return;
    m_device = wl_data_device_manager_get_data_device(manager, seat);
    wl_data_device_add_listener(m_device, &s_deviceListener, this);
}

// A device the compositor may still send offers to stays known to the connection, without us:
// its offers are dropped as they come.
WaylandClipboardWrite::~WaylandClipboardWrite()
{
    dropOffers();
    if (!m_device)
        return;
    if (!m_released && wl_data_device_get_version(m_device) >= WL_DATA_DEVICE_RELEASE_SINCE_VERSION)
        wl_proxy_marshal_flags(reinterpret_cast<wl_proxy *>(m_device), WL_DATA_DEVICE_RELEASE, nullptr,
                               wl_proxy_get_version(reinterpret_cast<wl_proxy *>(m_device)), 0);
    wl_proxy_set_user_data(reinterpret_cast<wl_proxy *>(m_device), nullptr);
    wl_display_flush(m_display);
}

QCoro::Task<bool> WaylandClipboardWrite::landed(std::chrono::milliseconds deadline)
{
    if (!m_device)
        co_return false;
    // After the round trip the compositor has handled the write, and announced the selection if it took it.
    const bool caughtUp = co_await WaylandRoundTrip::complete(m_display, deadline);
    co_return caughtUp && m_markAnnounced;
}

// The release request goes without forgetting the device (wl_data_device_release would do both):
// once the compositor answered the round trip after it, nothing more comes for the device.
QCoro::Task<> WaylandClipboardWrite::finish(std::chrono::milliseconds deadline)
{
    if (!m_device || wl_data_device_get_version(m_device) < WL_DATA_DEVICE_RELEASE_SINCE_VERSION)
        co_return;
    auto *device = reinterpret_cast<wl_proxy *>(m_device);
    wl_proxy_marshal_flags(device, WL_DATA_DEVICE_RELEASE, nullptr, wl_proxy_get_version(device), 0);
    m_released = true;
    if (!co_await WaylandRoundTrip::complete(m_display, deadline))
        co_return;
    wl_proxy_destroy(device);
    m_device = nullptr;
}

void WaylandClipboardWrite::dropOffers()
{
    for (const auto &[offer, types] : m_offers)
        wl_data_offer_destroy(offer);
    m_offers.clear();
}

void WaylandClipboardWrite::onDataOffer(void *data, wl_data_device *, wl_data_offer *offer)
{
    auto *write = static_cast<WaylandClipboardWrite *>(data);
    if (!write) {
        wl_data_offer_destroy(offer);
        return;
    }
    write->m_offers.emplace(offer, QStringList());
    wl_data_offer_add_listener(offer, &s_offerListener, &write->m_offers.at(offer));
}

// Read from the selection that carries the mark, whatever comes after it (another program's copy,
// the compositor's own copy of ours): the write landed.
void WaylandClipboardWrite::onSelection(void *data, wl_data_device *, wl_data_offer *offer)
{
    auto *write = static_cast<WaylandClipboardWrite *>(data);
    if (!write)
        return;
    const auto found = write->m_offers.find(offer);
    if (found != write->m_offers.end() && found->second.contains(write->m_mark))
        write->m_markAnnounced = true;
}

void WaylandClipboardWrite::onOfferType(void *data, wl_data_offer *, const char *mimeType)
{
    static_cast<QStringList *>(data)->append(QString::fromUtf8(mimeType));
}

// A drag over our windows is Qt's to handle; this device only listens for the selection.
void WaylandClipboardWrite::onEnter(void *, wl_data_device *, uint32_t, wl_surface *, int32_t, int32_t, wl_data_offer *) {}
void WaylandClipboardWrite::onLeave(void *, wl_data_device *) {}
void WaylandClipboardWrite::onMotion(void *, wl_data_device *, uint32_t, int32_t, int32_t) {}
void WaylandClipboardWrite::onDrop(void *, wl_data_device *) {}
void WaylandClipboardWrite::onOfferSourceActions(void *, wl_data_offer *, uint32_t) {}
void WaylandClipboardWrite::onOfferAction(void *, wl_data_offer *, uint32_t) {}
