#include "engine/WaylandClipboardWrite.h"

#include "engine/WaylandQueueThread.h"

#include <wayland-client.h>

const wl_data_device_listener WaylandClipboardWrite::s_deviceListener = {
    &onDataOffer, &onEnter, &onLeave, &onMotion, &onDrop, &onSelection,
};
const wl_data_offer_listener WaylandClipboardWrite::s_offerListener = {&onOfferType, &onOfferSourceActions, &onOfferAction};

WaylandClipboardWrite::WaylandClipboardWrite(WaylandQueueThread &queue, wl_data_device_manager *manager,
                                             wl_seat *seat, WaylandSelectionSource::Content content, QString mark,
                                             Finished finished)
    : m_queue(queue)
    , m_source(manager ? std::make_unique<WaylandSelectionSource>(manager, std::move(content)) : nullptr)
    , m_mark(std::move(mark))
    , m_finished(std::move(finished))
{
    if (!manager || !seat)
        return;
    m_device = wl_data_device_manager_get_data_device(manager, seat);
    wl_data_device_add_listener(m_device, &s_deviceListener, this);
}

// Only when the queue stops before the write finished: nothing more is dispatched for the device.
WaylandClipboardWrite::~WaylandClipboardWrite()
{
    for (const auto &[offer, types] : m_offers)
        wl_data_offer_destroy(offer);
    if (m_device)
        wl_data_device_destroy(m_device);
}

void WaylandClipboardWrite::start(std::uint32_t serial)
{
    if (!m_device) {
        finish(false);
        return;
    }
    wl_data_device_set_selection(m_device, m_source->handle(), serial);
    // After the round trip the compositor has handled the write, and announced it if it took it.
    m_queue.afterRoundTrip([this] { onAnswered(); });
}

// The release request goes without forgetting the device (wl_data_device_release would do both):
// the compositor may still be sending it offers, each one a new object, until it has handled the
// release. Forgotten earlier, the connection ends.
void WaylandClipboardWrite::onAnswered()
{
    if (wl_data_device_get_version(m_device) < WL_DATA_DEVICE_RELEASE_SINCE_VERSION) {
        finish(m_markAnnounced);
        return;
    }
    auto *device = reinterpret_cast<wl_proxy *>(m_device);
    wl_proxy_marshal_flags(device, WL_DATA_DEVICE_RELEASE, nullptr, wl_proxy_get_version(device), 0);
    m_queue.afterRoundTrip([this] { release(); });
}

void WaylandClipboardWrite::release()
{
    for (const auto &[offer, types] : m_offers)
        wl_data_offer_destroy(offer);
    m_offers.clear();
    wl_proxy_destroy(reinterpret_cast<wl_proxy *>(m_device));
    m_device = nullptr;
    finish(m_markAnnounced);
}

// Called from a copy: the write may be destroyed by it.
void WaylandClipboardWrite::finish(bool landed)
{
    const Finished finished = m_finished;
    finished(landed);
}

void WaylandClipboardWrite::onDataOffer(void *data, wl_data_device *, wl_data_offer *offer)
{
    auto *write = static_cast<WaylandClipboardWrite *>(data);
    write->m_offers.emplace(offer, QStringList());
    wl_data_offer_add_listener(offer, &s_offerListener, &write->m_offers.at(offer));
}

// Read from the selection that carries the mark, whatever comes after it (another program's copy,
// the compositor's own copy of ours): the write landed.
void WaylandClipboardWrite::onSelection(void *data, wl_data_device *, wl_data_offer *offer)
{
    auto *write = static_cast<WaylandClipboardWrite *>(data);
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
