#pragma once

#include <QByteArray>

#include <functional>
#include <map>

struct wl_data_device_manager;
struct wl_data_source;
struct wl_data_source_listener;

// The app's own clipboard content on Wayland: a data source offering each type with its bytes,
// which it gives every program that pastes, this app included, until the compositor cancels it.
// Made, used and destroyed on the thread of the queue its manager is on.
class WaylandSelectionSource
{
public:
    // Bytes by type, all ready before the source is made: they are written from other threads.
    using Content = std::map<QByteArray, QByteArray>;

    WaylandSelectionSource(wl_data_device_manager *manager, Content content);
    WaylandSelectionSource(const WaylandSelectionSource &) = delete;
    WaylandSelectionSource &operator=(const WaylandSelectionSource &) = delete;
    ~WaylandSelectionSource();

    wl_data_source *handle() const { return m_source; }
    // Another clipboard replaced this one: nobody pastes it any more.
    bool cancelled() const { return m_cancelled; }
    // Called once the compositor cancels the source; it may destroy the source.
    void whenCancelled(std::function<void()> forget) { m_forget = std::move(forget); }

private:
    static const wl_data_source_listener s_listener;
    static void onTarget(void *data, wl_data_source *source, const char *mimeType);
    static void onSend(void *data, wl_data_source *source, const char *mimeType, int32_t fd);
    static void onCancelled(void *data, wl_data_source *source);
    static void onDndDropPerformed(void *data, wl_data_source *source);
    static void onDndFinished(void *data, wl_data_source *source);
    static void onAction(void *data, wl_data_source *source, uint32_t action);

    wl_data_source *m_source;
    const Content m_content;
    bool m_cancelled = false;
    std::function<void()> m_forget;
};
