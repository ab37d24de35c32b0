#include "engine/WaylandClipboard.h"

#include "engine/WaylandClipboardWrite.h"
#include "engine/WaylandQueueThread.h"
#include "engine/WaylandSelectionSource.h"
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

namespace {

// The data device's release request is in version 2; the selection needs nothing newer.
constexpr uint32_t managerVersion = 3;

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

WaylandClipboard::WaylandClipboard(wl_display *display)
    : m_markPrefix(QStringLiteral("application/x-quorvanta-write-%1-").arg(QRandomGenerator::global()->generate64(), 0, 16))
    , m_queue(display)
{
    m_queue.post([this] {
        m_registry = wl_display_get_registry(m_queue.display());
        wl_registry_add_listener(m_registry, &s_registryListener, this);
    });
}

WaylandClipboard::~WaylandClipboard()
{
    m_queue.post([this] { destroyAll(); });
}

// The queue's thread answers through the main thread's event loop; an answer that comes after the
// deadline finds nobody waiting for it.
QCoro::Task<bool> WaylandClipboard::write(const QMimeData &data, std::uint32_t serial,
                                          std::chrono::milliseconds deadline)
{
    QPointer self(this);
    const std::uint64_t write = ++m_writes;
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
    // Qt's seat of the moment: the one its input serials come from.
    auto *seat = static_cast<wl_seat *>(waylandResource("wl_seat"));
    m_queue.post([this, write, seat, serial, content = std::move(content)]() mutable {
        startWrite(write, seat, serial, std::move(content));
    });
    const QDeadlineTimer until(deadline);
    while (m_answeredWrite != write) {
        const bool answered = co_await nextEmission(this, &WaylandClipboard::answered,
                                                    std::chrono::milliseconds(until.remainingTime()));
        if (!self || !answered)
            co_return false;
    }
    co_return m_landed;
}

std::uint32_t WaylandClipboard::inputSerial() const
{
    return std::uint32_t(reinterpret_cast<quintptr>(waylandResource("serial")));
}

bool WaylandClipboard::isOurs(const QMimeData &data) const
{
    const QStringList formats = data.formats();
    return std::any_of(formats.begin(), formats.end(), [this](const QString &format) { return format.startsWith(m_markPrefix); });
}

// The first write waits for the registry's globals, which come before the answer to a round trip.
void WaylandClipboard::startWrite(std::uint64_t write, wl_seat *seat, std::uint32_t serial,
                                  std::map<QByteArray, QByteArray> content)
{
    if (!m_globalsKnown) {
        m_queue.afterRoundTrip([this, write, seat, serial, content] {
            m_globalsKnown = true;
            startWrite(write, seat, serial, content);
        });
        return;
    }
    const QString mark = m_markPrefix + QString::number(write);
    auto running = std::make_unique<WaylandClipboardWrite>(m_queue, m_manager, seat, std::move(content), mark,
                                                           [this, write](bool landed) { finishWrite(write, landed); });
    WaylandClipboardWrite &started = *running;
    m_running.emplace(write, std::move(running));
    started.start(serial);
}

// A source the compositor refused is destroyed: it is nobody's clipboard, and nothing else of the
// clipboard is touched.
void WaylandClipboard::finishWrite(std::uint64_t write, bool landed)
{
    auto finished = std::move(m_running.at(write));
    m_running.erase(write);
    std::unique_ptr<WaylandSelectionSource> source = finished->takeSource();
    if (landed && source)
        keep(std::move(source));
    QMetaObject::invokeMethod(
        this,
        [this, write, landed] {
            m_answeredWrite = write;
            m_landed = landed;
            emit answered();
        },
        Qt::QueuedConnection);
}

// Ours until the compositor cancels it, when another clipboard replaced it.
void WaylandClipboard::keep(std::unique_ptr<WaylandSelectionSource> source)
{
    if (source->cancelled())
        return;
    WaylandSelectionSource *kept = source.get();
    kept->whenCancelled([this, kept] { m_kept.erase(kept); });
    m_kept.emplace(kept, std::move(source));
}

void WaylandClipboard::destroyAll()
{
    m_running.clear();
    m_kept.clear();
    if (m_manager)
        wl_data_device_manager_destroy(m_manager);
    if (m_registry)
        wl_registry_destroy(m_registry);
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
