#include "clipboard/wayland/WaylandClipboard.h"

#include "clipboard/wayland/WaylandDataDevice.h"
#include "clipboard/wayland/WaylandQueueThread.h"
#include "clipboard/wayland/WaylandSelectionSource.h"
#include "platform/NextEmission.h"

#include <QBuffer>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QPointer>
#include <QRandomGenerator>
#include <QtConcurrent/QtConcurrentRun>
#include <qpa/qplatformnativeinterface.h>

#include <qcoro/qcorofuture.h>

#include <wayland-client.h>

#include <algorithm>
#include <cstring>
#include <utility>

#include <unistd.h>

namespace {

// The data device's release request is in version 2; the selection needs nothing newer.
constexpr uint32_t managerVersion = 3;
// Releasing the keyboard and the seat.
constexpr uint32_t seatVersion = 5;

// What other toolkits ask a text for, beside Qt's own type.
const char *const textTypes[] = {"text/plain;charset=utf-8", "text/plain", "UTF8_STRING", "TEXT", "STRING"};
const QByteArray qtImageType = QByteArrayLiteral("application/x-qt-image");

void *waylandResource(const char *name)
{
    QPlatformNativeInterface *native = QGuiApplication::platformNativeInterface();
    return native ? native->nativeResourceForIntegration(name) : nullptr;
}

QByteArray pngOf(const QImage &image)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return buffer.data();
}

// Every type the data has as Qt would offer it, texts also as other programs ask. An image is
// added by the caller, encoded away from the main thread.
WaylandSelectionSource::Content contentOf(const QMimeData &data)
{
    WaylandSelectionSource::Content content;
    for (const QString &format : data.formats())
        content[format.toUtf8()] = data.data(format);
    if (data.hasText()) {
        for (const char *type : textTypes)
            content[type] = data.text().toUtf8();
    }
    return content;
}

// Of two serials the compositor gave, the newer: they count up, and wrap.
std::uint32_t newerSerial(std::uint32_t first, std::uint32_t second)
{
    if (first == 0 || second == 0)
        return first | second;
    return std::int32_t(first - second) > 0 ? first : second;
}

} // namespace

const wl_registry_listener WaylandClipboard::s_registryListener = {&onGlobal, &onGlobalRemove};
const wl_seat_listener WaylandClipboard::s_seatListener = {&onCapabilities, &onSeatName};
const wl_keyboard_listener WaylandClipboard::s_keyboardListener = {&onKeymap, &onKeyboardEnter, &onKeyboardLeave,
                                                                   &onKey,    &onModifiers,     &onRepeatInfo};

std::unique_ptr<WaylandClipboard> WaylandClipboard::forThisPlatform()
{
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        return nullptr;
    auto *display = static_cast<wl_display *>(waylandResource("wl_display"));
    if (!display)
        return nullptr;
    return std::unique_ptr<WaylandClipboard>(new WaylandClipboard(display));
}

// Three round trips: the globals, the seat's capabilities, the keyboard's focus.
WaylandClipboard::WaylandClipboard(wl_display *display)
    : m_markPrefix(QStringLiteral("application/x-quorvanta-write-%1-").arg(QRandomGenerator::global()->generate64(), 0, 16))
    , m_queue(display)
{
    m_queue.post([this] {
        m_registry = wl_display_get_registry(m_queue.display());
        wl_registry_add_listener(m_registry, &s_registryListener, this);
        m_queue.afterRoundTrip([this] {
            m_queue.afterRoundTrip([this] {
                m_queue.afterRoundTrip([this] {
                    m_globalsKnown = true;
                    for (const WaylandQueueThread::Job &job : std::exchange(m_waitingForGlobals, {}))
                        job();
                });
            });
        });
    });
}

// The queue stops first: a round trip it still dispatched would use what is destroyed here.
WaylandClipboard::~WaylandClipboard()
{
    m_queue.stop();
    destroyAll();
}

// The queue's thread answers through the main thread's event loop; an answer that comes after the
// deadline finds nobody waiting for it.
QCoro::Task<bool> WaylandClipboard::write(const QMimeData &data, std::chrono::milliseconds deadline)
{
    QPointer self(this);
    const std::uint64_t write = ++m_writes;
    m_answers.clear();
    const QDeadlineTimer until(deadline);
    auto content = contentOf(data);
    content[(m_markPrefix + QString::number(write)).toUtf8()] = QByteArray();
    // A photo's PNG takes a second to encode.
    if (data.hasImage()) {
        const QByteArray png = co_await QtConcurrent::run(pngOf, qvariant_cast<QImage>(data.imageData()));
        if (!self)
            co_return false;
        content[qtImageType] = png;
        content["image/png"] = png;
    }
    m_queue.post([this, write, serial = qtInputSerial(), content = std::move(content)]() mutable {
        whenGlobalsKnown([this, write, serial, content = std::move(content)]() mutable {
            startWrite(write, serial, std::move(content));
        });
    });
    while (!m_answers.contains(write)) {
        if (!co_await nextEmission(this, &WaylandClipboard::answered, std::chrono::milliseconds(until.remainingTime())) || !self)
            co_return false;
    }
    const Fate fate = m_answers.at(write);
    // Announced to Qt alone, as some compositors do; only while a window of ours has the keyboard.
    while (fate == Fate::Unknown && m_announcedToQt < write && keyboardIsOurs()) {
        if (!co_await nextEmission(this, &WaylandClipboard::answered, std::chrono::milliseconds(until.remainingTime())) || !self)
            co_return false;
    }
    co_return fate == Fate::Landed || m_announcedToQt == write;
}

bool WaylandClipboard::keyboardIsOurs() const
{
    return m_keyboardIsOurs || QGuiApplication::focusWindow();
}

void WaylandClipboard::announcedToQt(const QMimeData &data)
{
    if (const auto write = writeMarked(data.formats())) {
        m_announcedToQt = std::max(m_announcedToQt, *write);
        emit answered();
        m_queue.post([this, write = *write] { forgetBefore(write); });
        return;
    }
    // When Qt heard it is not ordered with our own requests: a device of our own hears it again.
    m_queue.post([this] {
        whenGlobalsKnown([this] {
            withKeyboardFocusKnown([this] {
                if (devicesCanBeMade())
                    probe([this, upTo = m_writesSent](const auto &selection) { settle(upTo, selection); });
            });
        });
    });
}

// Qt's seat of the moment gives the serial of the user's last input in our windows.
std::uint32_t WaylandClipboard::qtInputSerial() const
{
    return std::uint32_t(reinterpret_cast<quintptr>(waylandResource("serial")));
}

std::optional<std::uint64_t> WaylandClipboard::writeMarked(const QStringList &types) const
{
    for (const QString &type : types) {
        bool number = false;
        const std::uint64_t write = QStringView(type).mid(m_markPrefix.size()).toULongLong(&number);
        if (type.startsWith(m_markPrefix) && number)
            return write;
    }
    return std::nullopt;
}

void WaylandClipboard::answer(std::uint64_t write, Fate fate)
{
    QMetaObject::invokeMethod(
        this,
        [this, write, fate] {
            if (write != m_writes)
                return;
            m_answers[write] = fate;
            emit answered();
        },
        Qt::QueuedConnection);
}

void WaylandClipboard::whenGlobalsKnown(WaylandQueueThread::Job job)
{
    if (m_globalsKnown)
        job();
    else
        m_waitingForGlobals.push_back(std::move(job));
}

// Written with the newest serial the compositor gave us, and never with none: the compositor
// decides. A device made after the request hears what it decided, when a window of ours has
// the keyboard. A newer write that started meanwhile replaces this one.
void WaylandClipboard::startWrite(std::uint64_t write, std::uint32_t qtSerial, std::map<QByteArray, QByteArray> content)
{
    m_writesSent = write;
    withKeyboardFocusKnown([this, write, qtSerial, content = std::move(content)]() mutable {
        const std::uint32_t serial = newerSerial(qtSerial, m_keyboardSerial);
        if (write != m_writesSent || !devicesCanBeMade() || serial == 0) {
            answer(write, Fate::Refused);
            return;
        }
        sendWrite(write, serial, std::move(content));
    });
}

void WaylandClipboard::sendWrite(std::uint64_t write, std::uint32_t serial, std::map<QByteArray, QByteArray> content)
{
    auto source = std::make_unique<WaylandSelectionSource>(m_manager, std::move(content));
    source->whenCancelled([this, write] { m_sources.erase(write); });
    WaylandDataDevice *setter = keep(std::make_unique<WaylandDataDevice>(m_manager, m_seat));
    setter->setSelection(source->handle(), serial);
    m_sources.emplace(write, std::move(source));
    release(setter);
    probe([this, write](const std::optional<QStringList> &selection) {
        settle(write, selection);
        if (!selection)
            answer(write, Fate::Unknown);
        else
            answer(write, writeMarked(*selection) == write ? Fate::Landed : Fate::Refused);
    });
}

// The compositor told our keyboard of a focus before any input Qt acted on since: after a round
// trip we know whether a window of ours has it.
void WaylandClipboard::withKeyboardFocusKnown(WaylandQueueThread::Job job)
{
    if (m_hasKeyboard)
        job();
    else
        m_queue.afterRoundTrip(std::move(job));
}

// Without the release request a device of ours would stay for good, and take the drags Qt must get.
// Nor is one made while no window of ours has the keyboard: mutter then keeps one device of a
// client only, and forgets Qt's, which never hears the clipboard again.
bool WaylandClipboard::devicesCanBeMade() const
{
    return m_manager && m_seat && m_hasKeyboard
           && wl_proxy_get_version(reinterpret_cast<wl_proxy *>(m_manager)) >= WL_DATA_DEVICE_RELEASE_SINCE_VERSION;
}

// A device made while a window of ours had the keyboard all along and told nothing: this
// compositor announces the selection to a device only at the next change (weston, mutter).
// Devices made to listen are then of no use, and each one made risks Qt's on mutter, should the
// keyboard have left us meanwhile (see devicesCanBeMade).
void WaylandClipboard::probe(std::function<void(const std::optional<QStringList> &)> heard)
{
    if (!m_newDevicesHearTheSelection) {
        heard(std::nullopt);
        return;
    }
    WaylandDataDevice *listening = keep(std::make_unique<WaylandDataDevice>(m_manager, m_seat));
    m_queue.afterRoundTrip([this, listening, leavesBefore = m_keyboardLeaves, heard = std::move(heard)] {
        const std::optional<QStringList> selection = listening->lastSelection();
        if (!selection && m_hasKeyboard && m_keyboardLeaves == leavesBefore)
            m_newDevicesHearTheSelection = false;
        heard(selection);
        release(listening);
    });
}

// A selection announced after the compositor handled the requests of writes up to `upTo`: none
// of their sources but the one it names can be the clipboard any more.
void WaylandClipboard::settle(std::uint64_t upTo, const std::optional<QStringList> &selection)
{
    if (!selection)
        return;
    const std::optional<std::uint64_t> selected = writeMarked(*selection);
    std::erase_if(m_sources, [&](const auto &source) { return source.first <= upTo && source.first != selected; });
}

// The compositor handles writes in order: an older one can no longer become the clipboard.
void WaylandClipboard::forgetBefore(std::uint64_t write)
{
    std::erase_if(m_sources, [&](const auto &source) { return source.first < write; });
}

WaylandDataDevice *WaylandClipboard::keep(std::unique_ptr<WaylandDataDevice> device)
{
    WaylandDataDevice *kept = device.get();
    m_devices.emplace(kept, std::move(device));
    return kept;
}

void WaylandClipboard::release(WaylandDataDevice *device)
{
    device->release(m_queue, [this, device] { m_devices.erase(device); });
}

void WaylandClipboard::destroyAll()
{
    m_devices.clear();
    m_sources.clear();
    if (m_keyboard)
        wl_keyboard_release(m_keyboard);
    if (m_seat)
        wl_seat_release(m_seat);
    if (m_manager)
        wl_data_device_manager_destroy(m_manager);
    if (m_registry)
        wl_registry_destroy(m_registry);
}

void WaylandClipboard::onGlobal(void *data, wl_registry *registry, uint32_t name, const char *interface, uint32_t version)
{
    auto *clipboard = static_cast<WaylandClipboard *>(data);
    if (!clipboard->m_manager && std::strcmp(interface, wl_data_device_manager_interface.name) == 0) {
        clipboard->m_manager = static_cast<wl_data_device_manager *>(
            wl_registry_bind(registry, name, &wl_data_device_manager_interface, std::min(version, managerVersion)));
    }
    // Qt's default seat is the first one too.
    if (!clipboard->m_seat && std::strcmp(interface, wl_seat_interface.name) == 0 && version >= seatVersion) {
        clipboard->m_seat = static_cast<wl_seat *>(wl_registry_bind(registry, name, &wl_seat_interface, seatVersion));
        wl_seat_add_listener(clipboard->m_seat, &s_seatListener, clipboard);
    }
}

void WaylandClipboard::onGlobalRemove(void *, wl_registry *, uint32_t) {}

// A keyboard of our own beside Qt's: its focus gives us a serial Qt does not pass on.
void WaylandClipboard::onCapabilities(void *data, wl_seat *seat, uint32_t capabilities)
{
    auto *clipboard = static_cast<WaylandClipboard *>(data);
    const bool hasKeyboard = capabilities & WL_SEAT_CAPABILITY_KEYBOARD;
    if (hasKeyboard && !clipboard->m_keyboard) {
        clipboard->m_keyboard = wl_seat_get_keyboard(seat);
        wl_keyboard_add_listener(clipboard->m_keyboard, &s_keyboardListener, clipboard);
    } else if (!hasKeyboard && clipboard->m_keyboard) {
        wl_keyboard_release(std::exchange(clipboard->m_keyboard, nullptr));
    }
}

void WaylandClipboard::onKeyboardEnter(void *data, wl_keyboard *, uint32_t serial, wl_surface *, wl_array *)
{
    auto *clipboard = static_cast<WaylandClipboard *>(data);
    clipboard->m_keyboardSerial = serial;
    clipboard->m_hasKeyboard = true;
    QMetaObject::invokeMethod(clipboard, [clipboard] { clipboard->keyboardMoved(true); }, Qt::QueuedConnection);
}

void WaylandClipboard::onKeyboardLeave(void *data, wl_keyboard *, uint32_t, wl_surface *)
{
    auto *clipboard = static_cast<WaylandClipboard *>(data);
    clipboard->m_hasKeyboard = false;
    ++clipboard->m_keyboardLeaves;
    QMetaObject::invokeMethod(clipboard, [clipboard] { clipboard->keyboardMoved(false); }, Qt::QueuedConnection);
}

void WaylandClipboard::keyboardMoved(bool toUs)
{
    m_keyboardIsOurs = toUs;
    if (toUs)
        emit keyboardCameToUs();
}

void WaylandClipboard::onKey(void *data, wl_keyboard *, uint32_t serial, uint32_t, uint32_t, uint32_t)
{
    static_cast<WaylandClipboard *>(data)->m_keyboardSerial = serial;
}

void WaylandClipboard::onKeymap(void *, wl_keyboard *, uint32_t, int32_t fd, uint32_t)
{
    close(fd);
}

void WaylandClipboard::onSeatName(void *, wl_seat *, const char *) {}
void WaylandClipboard::onModifiers(void *, wl_keyboard *, uint32_t, uint32_t, uint32_t, uint32_t, uint32_t) {}
void WaylandClipboard::onRepeatInfo(void *, wl_keyboard *, int32_t, int32_t) {}
