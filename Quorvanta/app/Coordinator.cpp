/*
 * Runs one pass after another with a pause between them. A pass asks for the serial to serve: with
 * one, the services are pointed at it again; without one, they are stopped and a wireless
 * reconnect may follow. A generation number tells a sleeping loop whether it is still the current
 * one.
 */
#include "app/Coordinator.h"

#include "app/PhoneBridge.h"
#include "platform/UserDefaults.h"
#include "platform/WithinLimit.h"

#include <QPointer>

#include <qcoro/qcorotimer.h>

Coordinator::Coordinator(Services services, Timing timing, Clock clock, QObject *parent)
    : QObject(parent)
    , m_services(std::move(services))
    , m_timing(timing)
    , m_clock(std::move(clock))
{
}

Coordinator::Clock Coordinator::steadyClock()
{
    // A monotonic clock, so setting the system time cannot stretch or shorten the reconnect
    // interval.
    return [] {
        return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch());
    };
}

bool Coordinator::clipboardSyncEnabled(const UserDefaults &defaults)
{
    return defaults.onUnlessTurnedOff(QStringLiteral("clipboardSync"));
}

void Coordinator::start()
{
    if (m_running)
        return;
    m_running = true;
    // Start, stop, start gives generations 1, 2, 3. A loop of generation 1 still asleep wakes,
    // sees 3 and ends, so it does not run beside the new one.
    loop(++m_generation);
}

void Coordinator::stop()
{
    m_running = false;
    ++m_generation;
}

QCoro::Task<> Coordinator::loop(int generation)
{
    // The coroutine can outlive the object, so self is checked before members are touched after a
    // wait.
    QPointer<Coordinator> self(this);
    while (self && m_generation == generation) {
        co_await runPass();
        if (!self || m_generation != generation)
            co_return;
        emit passFinished();
        co_await QCoro::sleepFor(m_timing.pause);
    }
}

QCoro::Task<> Coordinator::runPass()
{
    const std::optional<QString> serial = m_services.phones.servedSerial();
    if (serial) {
        serve(*serial);
        co_return;
    }
    serveNoPhone();
    co_await reconnectWirelessIfNeeded();
}

void Coordinator::serve(const QString &serial)
{
    // Repeated on each pass with a phone, which is also how changed settings take effect without a
    // restart.
    m_services.bridge.ensure(serial);
    if (clipboardSyncEnabled(m_services.defaults))
        m_services.clipboardSync().start(serial);
    else
        m_services.clipboardSync().stop();
    if (m_services.defaults.boolValue(QStringLiteral("photoAutoImport")))
        keepPhotoImport(serial);
    else
        stopPhotoImport();
}

void Coordinator::serveNoPhone()
{
    m_services.bridge.deviceGone();
    m_services.clipboardSync().stop();
    stopPhotoImport();
}

// The importer ignores a new serial while it runs, so a change of phone restarts it.
void Coordinator::keepPhotoImport(const QString &serial)
{
    if (m_photoImportSerial && *m_photoImportSerial != serial)
        m_services.photoImporter.stop();
    m_services.photoImporter.start(serial);
    m_photoImportSerial = serial;
}

void Coordinator::stopPhotoImport()
{
    m_services.photoImporter.stop();
    // With no serial remembered, the next phone starts importing without an extra stop.
    m_photoImportSerial.reset();
}

QCoro::Task<> Coordinator::reconnectWirelessIfNeeded()
{
    // The first attempt is due at once. With a 10 s interval, 10000 ms is still too early and
    // 10001 ms is enough.
    const bool intervalPassed = !m_lastReconnectAttempt
                                || m_clock() - *m_lastReconnectAttempt > m_timing.reconnectInterval;
    if (!intervalPassed)
        co_return;
    const std::optional<WirelessEndpoint> endpoint = m_services.reconnector.lastEndpoint();
    if (!endpoint)
        co_return;
    // Stamped before the wait, so the interval counts from the start of an attempt. A missing
    // endpoint leaves the stamp alone, and the next pass looks again.
    m_lastReconnectAttempt = m_clock();
    co_await connectWithinLimit(*endpoint);
}

// A hung "adb connect" must not hold up the loop: the wait ends at the limit whatever the
// reconnector does (which is told the same limit so that it kills its child).
QCoro::Task<> Coordinator::connectWithinLimit(WirelessEndpoint endpoint)
{
    co_await withinLimit(m_services.reconnector.connect(endpoint, m_timing.reconnectLimit), m_timing.reconnectLimit);
}
