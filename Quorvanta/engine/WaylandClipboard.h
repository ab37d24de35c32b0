#pragma once

#include "engine/WaylandQueueThread.h"

#include <QObject>
#include <QString>

#include <qcoro/qcorotask.h>

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>

class QMimeData;
class WaylandClipboardWrite;
class WaylandSelectionSource;
struct wl_data_device_manager;
struct wl_display;
struct wl_registry;
struct wl_registry_listener;
struct wl_seat;

// The compositor's clipboard written with sources of our own, beside Qt's clipboard, on Qt's
// Wayland connection: made only on the Wayland platform. Qt's clipboard reads whatever the
// compositor holds, our source included, and is never written or cleared here: a write the
// compositor refuses leaves nothing behind but our source, which is destroyed. Main thread only;
// the sources live on a queue of their own (see WaylandQueueThread).
class WaylandClipboard : public QObject
{
    Q_OBJECT

public:
    // None on any other platform.
    static std::unique_ptr<WaylandClipboard> forThisPlatform();
    ~WaylandClipboard() override;

    // Offers the data, with a mark of this write's own, as the clipboard with the serial. True
    // once the compositor announced it; false when it refused it or did not answer in time.
    QCoro::Task<bool> write(const QMimeData &data, std::uint32_t serial, std::chrono::milliseconds deadline);
    // The serial Qt sends its clipboard requests with: that of the user's last input in our windows.
    std::uint32_t inputSerial() const;
    // The clipboard offer is one of our writes.
    bool isOurs(const QMimeData &data) const;

signals:
    void answered();

private:
    explicit WaylandClipboard(wl_display *display);

    static const wl_registry_listener s_registryListener;
    static void onGlobal(void *data, wl_registry *registry, uint32_t name, const char *interface, uint32_t version);
    static void onGlobalRemove(void *data, wl_registry *registry, uint32_t name);

    // On the queue's thread.
    void startWrite(std::uint64_t write, wl_seat *seat, std::uint32_t serial, std::map<QByteArray, QByteArray> content);
    void finishWrite(std::uint64_t write, bool landed);
    void keep(std::unique_ptr<WaylandSelectionSource> source);
    void destroyAll();

    // Told apart from the marks of other programs and other runs.
    QString m_markPrefix;
    std::uint64_t m_writes = 0;
    // The newest write the queue answered, and its answer.
    std::uint64_t m_answeredWrite = 0;
    bool m_landed = false;

    // Touched only on the queue's thread.
    wl_registry *m_registry = nullptr;
    wl_data_device_manager *m_manager = nullptr;
    bool m_globalsKnown = false;
    std::map<std::uint64_t, std::unique_ptr<WaylandClipboardWrite>> m_running;
    std::map<WaylandSelectionSource *, std::unique_ptr<WaylandSelectionSource>> m_kept;

    // Last: it stops, running what was posted to it, before anything else here is destroyed.
    WaylandQueueThread m_queue;
};
