#include "engine/WaylandClipboardWrite.h"

#include "engine/WaylandRoundTrip.h"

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

WaylandClipboardWrite::~WaylandClipboardWrite()
{
    for (const auto &[offer, types] : m_offers)
        wl_data_offer_destroy(offer);
    if (!m_device)
        return;
    if (wl_data_device_get_version(m_device) >= WL_DATA_DEVICE_RELEASE_SINCE_VERSION)
        wl_data_device_release(m_device);
    else
        wl_data_device_destroy(m_device);
    wl_display_flush(m_display);
}

QCoro::Task<bool> WaylandClipboardWrite::landed(std::chrono::milliseconds deadline)
{
    if (!m_device)
        co_return false;
    // After the round trip the compositor has handled the write, and announced the selection if it took it.
    const bool caughtUp = co_await WaylandRoundTrip::complete(m_display, deadline);
    co_return caughtUp && m_selectionTypes.contains(m_mark);
}

void WaylandClipboardWrite::onDataOffer(void *data, wl_data_device *, wl_data_offer *offer)
{
    auto *write = static_cast<WaylandClipboardWrite *>(data);
    write->m_offers.emplace(offer, QStringList());
    wl_data_offer_add_listener(offer, &s_offerListener, &write->m_offers.at(offer));
}

void WaylandClipboardWrite::onSelection(void *data, wl_data_device *, wl_data_offer *offer)
{
    auto *write = static_cast<WaylandClipboardWrite *>(data);
    const auto found = write->m_offers.find(offer);
    write->m_selectionTypes = found != write->m_offers.end() ? found->second : QStringList();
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
