#pragma once

#include <QString>

#include <qcoro/qcorotask.h>

#include <chrono>
#include <cstdint>
#include <memory>

class QMimeData;
class WaylandClipboardWrite;
struct wl_data_device_manager;
struct wl_display;
struct wl_registry;
struct wl_registry_listener;

// The compositor's clipboard as seen beside Qt's, on Qt's own Wayland connection: made only on
// the Wayland platform, to learn whether the compositor took a write. Main thread only.
class WaylandClipboard
{
public:
    WaylandClipboard(const WaylandClipboard &) = delete;
    WaylandClipboard &operator=(const WaylandClipboard &) = delete;
    // None on any other platform.
    static std::unique_ptr<WaylandClipboard> forThisPlatform();
    ~WaylandClipboard();

    // Once the compositor's data device manager is known (at the first round trip after start).
    QCoro::Task<> ready(std::chrono::milliseconds deadline);
    // Marks the data with a type of its own and starts watching for the compositor's answer to
    // its write; call it right before the data is written.
    std::unique_ptr<WaylandClipboardWrite> watchWrite(QMimeData &data);
    // The serial Qt sends its clipboard requests with: that of the user's last input in our windows.
    std::uint32_t inputSerial() const;

private:
    explicit WaylandClipboard(wl_display *display);

    static const wl_registry_listener s_registryListener;
    static void onGlobal(void *data, wl_registry *registry, uint32_t name, const char *interface, uint32_t version);
    static void onGlobalRemove(void *data, wl_registry *registry, uint32_t name);

    wl_display *m_display;
    wl_registry *m_registry;
    wl_data_device_manager *m_manager = nullptr;
    // Told apart from the marks of other programs and other runs.
    QString m_markPrefix;
    std::uint64_t m_writes = 0;
};
