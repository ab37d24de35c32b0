#pragma once

#include "clipboard/wayland/WaylandQueueThread.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <qcoro/qcorotask.h>

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

class QMimeData;
class WaylandDataDevice;
class WaylandSelectionSource;
struct wl_data_device_manager;
struct wl_display;
struct wl_keyboard;
struct wl_keyboard_listener;
struct wl_registry;
struct wl_registry_listener;
struct wl_seat;
struct wl_seat_listener;
struct wl_array;
struct wl_surface;

// The compositor's clipboard written with sources of our own, beside Qt's clipboard, on Qt's
// Wayland connection: made only on the Wayland platform. Qt's clipboard reads whatever the
// compositor holds, our source included, and is never written or cleared here.
//
// A compositor takes a selection by a rule of its own about the serial, says nothing when it
// refuses one, and announces a selection only to the client that has the keyboard. So a source is
// destroyed only when it is certain not to be the clipboard: the compositor cancelled it, or it
// announced, after it handled the source's selection request, a selection that is not it. Any
// other source is kept, however long: the compositor may hold it, and destroyed it would leave
// the clipboard empty. Main thread only; the sources live on a queue of their own (see
// WaylandQueueThread).
class WaylandClipboard : public QObject
{
    Q_OBJECT

public:
    // None on any other platform.
    static std::unique_ptr<WaylandClipboard> forThisPlatform();
    ~WaylandClipboard() override;

    // Offers the data, with a mark of this write's own, as the clipboard. True once the compositor
    // announced it; false when it refused it, when we cannot know (no window of ours has the
    // keyboard), or when it did not answer in time.
    QCoro::Task<bool> write(const QMimeData &data, std::chrono::milliseconds deadline);
    // Qt's clipboard heard the compositor announce the data: tells which of our sources can go.
    void announcedToQt(const QMimeData &data);
    // A window of ours has the keyboard, as the compositor or Qt says: Qt 6.4 at times shows no
    // window focused when the compositor took the keyboard away and gave it back at once.
    bool keyboardIsOurs() const;

signals:
    void answered();
    void keyboardCameToUs();

private:
    enum class Fate { Landed, Refused, Unknown };

    explicit WaylandClipboard(wl_display *display);

    static const wl_registry_listener s_registryListener;
    static const wl_seat_listener s_seatListener;
    static const wl_keyboard_listener s_keyboardListener;
    static void onGlobal(void *data, wl_registry *registry, uint32_t name, const char *interface, uint32_t version);
    static void onGlobalRemove(void *data, wl_registry *registry, uint32_t name);
    static void onCapabilities(void *data, wl_seat *seat, uint32_t capabilities);
    static void onSeatName(void *data, wl_seat *seat, const char *name);
    static void onKeymap(void *data, wl_keyboard *keyboard, uint32_t format, int32_t fd, uint32_t size);
    static void onKeyboardEnter(void *data, wl_keyboard *keyboard, uint32_t serial, wl_surface *surface, wl_array *keys);
    static void onKeyboardLeave(void *data, wl_keyboard *keyboard, uint32_t serial, wl_surface *surface);
    static void onKey(void *data, wl_keyboard *keyboard, uint32_t serial, uint32_t time, uint32_t key, uint32_t state);
    static void onModifiers(void *data, wl_keyboard *keyboard, uint32_t serial, uint32_t depressed, uint32_t latched,
                            uint32_t locked, uint32_t group);
    static void onRepeatInfo(void *data, wl_keyboard *keyboard, int32_t rate, int32_t delay);

    std::uint32_t qtInputSerial() const;
    std::optional<std::uint64_t> writeMarked(const QStringList &types) const;
    void answer(std::uint64_t write, Fate fate);
    void keyboardMoved(bool toUs);

    // On the queue's thread.
    void whenGlobalsKnown(WaylandQueueThread::Job job);
    void startWrite(std::uint64_t write, std::uint32_t qtSerial, std::map<QByteArray, QByteArray> content);
    void sendWrite(std::uint64_t write, std::uint32_t serial, std::map<QByteArray, QByteArray> content);
    void withKeyboardFocusKnown(WaylandQueueThread::Job job);
    bool devicesCanBeMade() const;
    void probe(std::function<void(const std::optional<QStringList> &)> heard);
    void settle(std::uint64_t upTo, const std::optional<QStringList> &selection);
    void forgetBefore(std::uint64_t write);
    WaylandDataDevice *keep(std::unique_ptr<WaylandDataDevice> device);
    void release(WaylandDataDevice *device);
    void destroyAll();

    // Told apart from the marks of other programs and other runs.
    QString m_markPrefix;
    std::uint64_t m_writes = 0;
    // The queue's answer to each write not yet taken by its waiter.
    std::map<std::uint64_t, Fate> m_answers;
    // The newest of our writes Qt's clipboard heard announced.
    std::uint64_t m_announcedToQt = 0;
    bool m_keyboardIsOurs = false;

    // Touched only on the queue's thread.
    wl_registry *m_registry = nullptr;
    wl_data_device_manager *m_manager = nullptr;
    wl_seat *m_seat = nullptr;
    wl_keyboard *m_keyboard = nullptr;
    bool m_globalsKnown = false;
    std::vector<WaylandQueueThread::Job> m_waitingForGlobals;
    // The serial of the keyboard's last focus on one of our windows or key press there.
    std::uint32_t m_keyboardSerial = 0;
    bool m_hasKeyboard = false;
    std::uint64_t m_keyboardLeaves = 0;
    // Whether the compositor announces the selection to a device made while we have the keyboard.
    bool m_newDevicesHearTheSelection = true;
    std::uint64_t m_writesSent = 0;
    std::map<std::uint64_t, std::unique_ptr<WaylandSelectionSource>> m_sources;
    // Devices of ours until the compositor handled their release.
    std::map<WaylandDataDevice *, std::unique_ptr<WaylandDataDevice>> m_devices;

    // Last: destroyed first, its thread stopped already.
    WaylandQueueThread m_queue;
};
