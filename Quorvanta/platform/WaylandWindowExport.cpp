/*
 * Obtains a handle for a window's surface through the xdg-foreign protocol, version 2 or else
 * version 1. Construction requests the registry, whose listener notes the names of the exporters
 * on offer. parentWindow then waits for one round trip, exports the surface and waits for a second
 * to receive the handle. Listeners get a raw pointer to this object, and the destructor destroys
 * their proxies before it goes.
 */
#include "platform/WaylandWindowExport.h"

#include "platform/WaylandRoundTrip.h"

#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QWindow>
#include <qpa/qplatformnativeinterface.h>

#include <wayland-client.h>
#include <xdg-foreign-unstable-v1-client.h>
#include <xdg-foreign-unstable-v2-client.h>

#include <cstring>

namespace {

std::chrono::milliseconds remaining(const QDeadlineTimer &deadline)
{
    return std::chrono::milliseconds(qMax<qint64>(0, deadline.remainingTime()));
}

} // namespace

const wl_registry_listener WaylandWindowExport::s_registryListener = {&onGlobal, &onGlobalRemove};
// The two protocol versions differ here just in the proxy type, so both lambdas forward to
// onHandle.
const zxdg_exported_v2_listener WaylandWindowExport::s_exportedV2Listener = {
    [](void *data, zxdg_exported_v2 *, const char *handle) { onHandle(data, handle); }};
const zxdg_exported_v1_listener WaylandWindowExport::s_exportedV1Listener = {
    [](void *data, zxdg_exported_v1 *, const char *handle) { onHandle(data, handle); }};

std::unique_ptr<WaylandWindowExport> WaylandWindowExport::of(QWindow *window)
{
    QPlatformNativeInterface *native = QGuiApplication::platformNativeInterface();
    // handle() is null until the platform window has been created. The prefix test also accepts
    // platform names such as "wayland-egl".
    if (!window || !window->handle() || !native || !QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        return nullptr;
    auto *display = static_cast<wl_display *>(native->nativeResourceForIntegration("wl_display"));
    auto *surface = static_cast<wl_surface *>(native->nativeResourceForWindow("surface", window));
    if (!display || !surface)
        return nullptr;
    // The constructor is private, which rules out std::make_unique.
    return std::unique_ptr<WaylandWindowExport>(new WaylandWindowExport(display, surface));
}

// The registry's globals arrive with Qt's next dispatch.
WaylandWindowExport::WaylandWindowExport(wl_display *display, wl_surface *surface)
    : m_display(display)
    , m_surface(surface)
    , m_registry(wl_display_get_registry(display))
{
    // The object's address is the listener data, so it must not move; the deleted copy operations
    // see to that.
    wl_registry_add_listener(m_registry, &s_registryListener, this);
    wl_display_flush(m_display);
}

// Destroying the export takes the handle back: whoever was lent the window loses it.
WaylandWindowExport::~WaylandWindowExport()
{
    if (m_exportedV2)
        zxdg_exported_v2_destroy(m_exportedV2);
    if (m_exportedV1)
        zxdg_exported_v1_destroy(m_exportedV1);
    if (m_exporterV2)
        zxdg_exporter_v2_destroy(m_exporterV2);
    if (m_exporterV1)
        zxdg_exporter_v1_destroy(m_exporterV1);
    wl_registry_destroy(m_registry);
    // Sends the destroy requests now instead of leaving them in the client's buffer until some
    // later flush.
    wl_display_flush(m_display);
}

// Keep this object alive until the task has finished, because members are read after each wait.
// Once a handle is known, further calls return it without waiting.
QCoro::Task<QString> WaylandWindowExport::parentWindow(std::chrono::milliseconds deadline)
{
    // Both waits share this one deadline: if 200 of 500 ms go on the first, the second gets 300.
    const QDeadlineTimer timer(deadline);
    // Every global is announced before the answer to a round trip.
    if (!m_exportedV2 && !m_exportedV1) {
        // Nothing has been exported at this point, so a call after a timeout starts again from
        // here.
        if (!co_await WaylandRoundTrip::complete(m_display, remaining(timer)))
            co_return QString();
        exportSurface();
    }
    // The compositor names the export as it makes it.
    if ((m_exportedV2 || m_exportedV1) && m_handle.isEmpty())
        co_await WaylandRoundTrip::complete(m_display, remaining(timer));
    // The second wait's result is not needed, as the handle itself shows whether the compositor
    // answered.
    co_return m_handle.isEmpty() ? QString() : QStringLiteral("wayland:") + m_handle;
}

void WaylandWindowExport::exportSurface()
{
    // A name of 0 stands for an exporter that is not on offer. With neither offered, nothing is
    // exported and parentWindow returns an empty string.
    if (m_exporterV2Name) {
        m_exporterV2 = static_cast<zxdg_exporter_v2 *>(
            wl_registry_bind(m_registry, m_exporterV2Name, &zxdg_exporter_v2_interface, 1));
        m_exportedV2 = zxdg_exporter_v2_export_toplevel(m_exporterV2, m_surface);
        // Attached before control returns to the event loop, since libwayland drops events that
        // are dispatched to a proxy without a listener.
        zxdg_exported_v2_add_listener(m_exportedV2, &s_exportedV2Listener, this);
    } else if (m_exporterV1Name) {
        m_exporterV1 = static_cast<zxdg_exporter_v1 *>(
            wl_registry_bind(m_registry, m_exporterV1Name, &zxdg_exporter_v1_interface, 1));
        m_exportedV1 = zxdg_exporter_v1_export(m_exporterV1, m_surface);
        zxdg_exported_v1_add_listener(m_exportedV1, &s_exportedV1Listener, this);
    }
    wl_display_flush(m_display);
}

void WaylandWindowExport::onGlobal(void *data, wl_registry *, uint32_t name, const char *interface, uint32_t)
{
    auto *lending = static_cast<WaylandWindowExport *>(data);
    // Just notes the name; binding waits for exportSurface, so version 2 is preferred whichever is
    // announced first.
    if (std::strcmp(interface, zxdg_exporter_v2_interface.name) == 0)
        lending->m_exporterV2Name = name;
    else if (std::strcmp(interface, zxdg_exporter_v1_interface.name) == 0)
        lending->m_exporterV1Name = name;
}

void WaylandWindowExport::onGlobalRemove(void *data, wl_registry *, uint32_t name)
{
    auto *lending = static_cast<WaylandWindowExport *>(data);
    // Forgetting the name stops a later bind to a global that is gone; an export already made is
    // left as it is.
    if (lending->m_exporterV2Name == name)
        lending->m_exporterV2Name = 0;
    if (lending->m_exporterV1Name == name)
        lending->m_exporterV1Name = 0;
}

void WaylandWindowExport::onHandle(void *data, const char *handle)
{
    // Copied, because the string belongs to libwayland and lasts only for the callback.
    static_cast<WaylandWindowExport *>(data)->m_handle = QString::fromUtf8(handle);
}
