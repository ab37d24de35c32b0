#include "engine/WaylandClipboard.h"

#include "engine/WaylandClipboardWrite.h"
#include "platform/WaylandRoundTrip.h"

#include <QGuiApplication>
#include <QMimeData>
#include <QRandomGenerator>
#include <qpa/qplatformnativeinterface.h>

#include <wayland-client.h>

#include <algorithm>
#include <cstring>

namespace {

// The data device's release request is in version 2; the selection needs nothing newer.
constexpr uint32_t managerVersion = 3;

void *waylandResource(const char *name)
{
    QPlatformNativeInterface *native = QGuiApplication::platformNativeInterface();
    return native ? native->nativeResourceForIntegration(name) : nullptr;
}

} // namespace

const wl_registry_listener WaylandClipboard::s_registryListener = {&onGlobal, &onGlobalRemove};

std::unique_ptr<WaylandClipboard> WaylandClipboard::forThisPlatform()
{
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        return nullptr;
    auto *display = static_cast<wl_display *>(waylandResource("wl_display"));
    if (!display)
        return nullptr;
    return std::unique_ptr<WaylandClipboard>(new WaylandClipboard(display));
}

// The registry's globals arrive with Qt's next dispatch, long before the first write.
WaylandClipboard::WaylandClipboard(wl_display *display)
    : m_display(display)
    , m_registry(wl_display_get_registry(display))
    , m_markPrefix(QStringLiteral("application/x-quorvanta-write-%1-").arg(QRandomGenerator::global()->generate64(), 0, 16))
{
    wl_registry_add_listener(m_registry, &s_registryListener, this);
    wl_display_flush(m_display);
}

WaylandClipboard::~WaylandClipboard()
{
    if (m_manager)
        wl_data_device_manager_destroy(m_manager);
    wl_registry_destroy(m_registry);
}

QCoro::Task<> WaylandClipboard::ready(std::chrono::milliseconds deadline)
{
    if (!m_manager)
        co_await WaylandRoundTrip::complete(m_display, deadline);
}

std::unique_ptr<WaylandClipboardWrite> WaylandClipboard::watchWrite(QMimeData &data)
{
    const QString mark = m_markPrefix + QString::number(++m_writes);
    data.setData(mark, QByteArray());
    // Qt's seat of the moment: the one its clipboard writes through.
    auto *seat = static_cast<wl_seat *>(waylandResource("wl_seat"));
    return std::make_unique<WaylandClipboardWrite>(m_display, m_manager, seat, mark);
}

std::uint32_t WaylandClipboard::inputSerial() const
{
    return std::uint32_t(reinterpret_cast<quintptr>(waylandResource("serial")));
}

void WaylandClipboard::onGlobal(void *data, wl_registry *registry, uint32_t name, const char *interface, uint32_t version)
{
    auto *clipboard = static_cast<WaylandClipboard *>(data);
    if (clipboard->m_manager || std::strcmp(interface, wl_data_device_manager_interface.name) != 0)
        return;
    clipboard->m_manager = static_cast<wl_data_device_manager *>(
        wl_registry_bind(registry, name, &wl_data_device_manager_interface, std::min(version, managerVersion)));
}

void WaylandClipboard::onGlobalRemove(void *, wl_registry *, uint32_t) {}
