#pragma once

#include <QString>

#include <qcoro/qcorotask.h>

#include <chrono>
#include <cstdint>
#include <memory>

class QWindow;
struct wl_display;
struct wl_registry;
struct wl_registry_listener;
struct wl_surface;
struct zxdg_exporter_v1;
struct zxdg_exporter_v2;
struct zxdg_exported_v1;
struct zxdg_exported_v1_listener;
struct zxdg_exported_v2;
struct zxdg_exported_v2_listener;

// Lends a window on Wayland to another program's dialog (the desktop's file chooser), as the handle
// the compositor issues for it, so that the dialog can stay over the window. The window stays lent
// while this object lives. Main thread only.
class WaylandWindowExport
{
public:
    // None unless the app runs on Wayland and the window has a surface.
    static std::unique_ptr<WaylandWindowExport> of(QWindow *window);
    ~WaylandWindowExport();

    WaylandWindowExport(const WaylandWindowExport &) = delete;
    WaylandWindowExport &operator=(const WaylandWindowExport &) = delete;

    // The window as the desktop portal names windows, "wayland:<handle>"; empty when the compositor
    // lends no windows or did not answer within the deadline. Waits without blocking.
    QCoro::Task<QString> parentWindow(std::chrono::milliseconds deadline);

private:
    WaylandWindowExport(wl_display *display, wl_surface *surface);

    void exportSurface();

    static const wl_registry_listener s_registryListener;
    static const zxdg_exported_v2_listener s_exportedV2Listener;
    static const zxdg_exported_v1_listener s_exportedV1Listener;
    static void onGlobal(void *data, wl_registry *registry, uint32_t name, const char *interface, uint32_t version);
    static void onGlobalRemove(void *data, wl_registry *registry, uint32_t name);
    static void onHandle(void *data, const char *handle);

    wl_display *m_display;
    wl_surface *m_surface;
    wl_registry *m_registry;
    uint32_t m_exporterV2Name = 0;
    uint32_t m_exporterV1Name = 0;
    zxdg_exporter_v2 *m_exporterV2 = nullptr;
    zxdg_exporter_v1 *m_exporterV1 = nullptr;
    zxdg_exported_v2 *m_exportedV2 = nullptr;
    zxdg_exported_v1 *m_exportedV1 = nullptr;
    QString m_handle;
};
