/*
 * Polls adb for its transports, turns them into rows for two list models and reads a profile for
 * each ready transport in the background. A pass goes from the listing through parsing and sorting
 * to setDevices, then starts missing profile reads and drops data of serials that are gone. Phones
 * are not stored: they are grouped from m_devices and m_profiles on demand, so a change to either
 * has to be followed by publishPhysicalDevices. The coroutines can outlive the object, so they
 * hold a QPointer and test it after a wait before touching members.
 */
#include "adb/DeviceManager.h"

#include "platform/Log.h"

#include <QPointer>
#include <QSet>

#include <qcoro/qcorotimer.h>

#include <algorithm>

namespace {

bool isReady(const AdbDevice &device)
{
    return device.state == AdbDevice::ConnectionState::Device;
}

QString connectionKindName(PhysicalDevice::ConnectionKind kind)
{
    switch (kind) {
    case PhysicalDevice::ConnectionKind::Usb:
        return QStringLiteral("usb");
    case PhysicalDevice::ConnectionKind::Wifi:
        return QStringLiteral("wifi");
    case PhysicalDevice::ConnectionKind::Mixed:
        return QStringLiteral("mixed");
    }
    return {};
}

// The keys must match transportRoles; absent fields become empty strings.
QVariantMap transportRow(const AdbDevice &device)
{
    return {
        {QStringLiteral("serial"), device.serial},
        {QStringLiteral("state"), AdbDevice::rawValue(device.state)},
        {QStringLiteral("model"), device.model.value_or(QString())},
        {QStringLiteral("product"), device.product.value_or(QString())},
        {QStringLiteral("device"), device.device.value_or(QString())},
        {QStringLiteral("transportId"), device.transportId.value_or(QString())},
    };
}

// The keys must match phoneRoles. The model comes from the profile once one is read, and until
// then from the primary transport's listing.
QVariantMap phoneRow(const PhysicalDevice &phone)
{
    const BrandAndName names = phone.brandAndName();
    return {
        {QStringLiteral("id"), phone.id},
        {QStringLiteral("displayName"), PhysicalDevice::displayName(names.brand, names.name)},
        {QStringLiteral("brand"), names.brand},
        {QStringLiteral("name"), names.name},
        {QStringLiteral("model"), phone.profile ? phone.profile->model : phone.primaryTransport().model.value_or(QString())},
        {QStringLiteral("isReady"), phone.isReady()},
        {QStringLiteral("state"), AdbDevice::rawValue(phone.state())},
        {QStringLiteral("connectionKind"), connectionKindName(phone.connectionKind())},
        {QStringLiteral("primarySerial"), phone.primaryTransport().serial},
    };
}

const QList<QByteArray> transportRoles{"serial", "state", "model", "product", "device", "transportId"};
const QList<QByteArray> phoneRoles{"id",    "displayName", "brand",          "name",         "model",
                                   "isReady", "state",     "connectionKind", "primarySerial"};

} // namespace

DeviceManager::DeviceManager(ADBManager &adb, QObject *parent)
    : QObject(parent)
    , m_adb(adb)
    , m_deviceModel(transportRoles)
    , m_physicalDeviceModel(phoneRoles)
{
}

QList<AdbDevice> DeviceManager::sortedForDisplay(QList<AdbDevice> devices)
{
    // Serials compare as text, so "10" sorts before "9". The fixed order also lets setDevices see
    // two listings of the same transports as equal when adb merely reorders them.
    std::stable_sort(devices.begin(), devices.end(), [](const AdbDevice &a, const AdbDevice &b) {
        if (isReady(a) != isReady(b))
            return isReady(a);
        return a.serial < b.serial;
    });
    return devices;
}

QList<PhysicalDevice> DeviceManager::physicalDevices() const
{
    return PhysicalDevice::group(m_devices, m_profiles);
}

std::optional<PhysicalDevice> DeviceManager::firstReadyPhone() const
{
    for (const PhysicalDevice &phone : physicalDevices()) {
        if (phone.isReady())
            return phone;
    }
    return std::nullopt;
}

void DeviceManager::startPolling()
{
    if (m_polling)
        return;
    // Set before the loop starts, so a slot on pollingChanged that calls startPolling again
    // returns at the guard instead of starting a second loop.
    m_polling = true;
    emit pollingChanged();
    qCInfo(Log::device(), "device polling started");
    pollLoop();
}

QCoro::Task<> DeviceManager::pollLoop()
{
    QPointer<DeviceManager> self(this);
    co_await loadAdbVersion();
    while (self) {
        co_await self->refresh();
        if (!self)
            break;
        // The pause begins after the pass has ended: with a 2000 ms interval and a 500 ms pass,
        // passes start 2500 ms apart. The interval is read anew each round, so a changed one
        // applies from the next pause.
        co_await QCoro::sleepFor(self->m_pollInterval);
    }
}

QCoro::Task<> DeviceManager::loadAdbVersion()
{
    QPointer<DeviceManager> self(this);
    const auto version = co_await m_adb.version();
    if (!self)
        co_return;
    if (!version)
        qCCritical(Log::device(), "adb version failed: %s", qUtf8Printable(version.error().description()));
    // A failure clears an earlier version, and the polling loop goes on regardless.
    setAdbVersion(version ? std::optional<QString>(*version) : std::nullopt);
}

QCoro::Task<> DeviceManager::refresh()
{
    QPointer<DeviceManager> self(this);
    // Loading shows only before the first result; later polls keep Loaded or Failed until they
    // have an outcome, so the phase doesn't flicker on every pass.
    if (m_phase == Phase::Idle)
        setPhase(Phase::Loading);

    // A listing during the launch's server restart would start a second server that fights
    // the restarted one for the port.
    co_await m_adb.serverRestartFinished();
    if (!self)
        co_return;
    const QStringList arguments{QStringLiteral("devices"), QStringLiteral("-l")};
    const auto result = co_await m_adb.run(arguments);
    if (!self)
        co_return;
    if (!result) {
        failRefresh(result.error());
        co_return;
    }
    if (result->exitCode != 0) {
        failRefresh(ADBError::nonZeroExit(result->exitCode, result->stderrText));
        co_return;
    }

    const QList<AdbDevice> listed = ADBManager::parseDevices(result->stdoutText);
    // The list is stored before any profile read starts, because a finished read checks its serial
    // against m_devices through isListedReady.
    setDevices(sortedForDisplay(listed));
    profileNewTransports(listed);
    pruneProfiles(listed);
    setPhase(Phase::Loaded);
    setLastUpdated(QDateTime::currentDateTime());
}

// Each in a task of its own, so a phone that stopped answering (killed at the runner's
// deadline) holds up neither the poll nor the other phones.
void DeviceManager::profileNewTransports(const QList<AdbDevice> &listed)
{
    for (const AdbDevice &device : listed) {
        if (profileWanted(device))
            fetchProfile(device.serial);
    }
}

bool DeviceManager::profileWanted(const AdbDevice &device) const
{
    // A serial already being read is skipped, so polls that come during a slow read don't start
    // another for the same transport.
    if (!isReady(device) || m_profiles.contains(device.serial) || m_profilesInFlight.contains(device.serial))
        return false;
    const auto retry = m_profileRetries.constFind(device.serial);
    // The steady clock keeps the pause right when the wall time is changed.
    return retry == m_profileRetries.cend() || std::chrono::steady_clock::now() >= retry->notBefore;
}

// The serial is taken by value because the coroutine runs on after the caller's listing is gone; a
// reference would dangle.
QCoro::Task<> DeviceManager::fetchProfile(QString serial)
{
    QPointer<DeviceManager> self(this);
    m_profilesInFlight.insert(serial);
    const auto profile = co_await m_adb.deviceProfile(serial);
    if (!self)
        co_return;
    // Removed on success and failure alike; a serial left here would never be read again.
    m_profilesInFlight.remove(serial);
    if (!profile) {
        qCWarning(Log::device(), "profile of %s failed: %s", qUtf8Printable(serial),
                  qUtf8Printable(profile.error().description()));
        postponeProfile(serial);
        co_return;
    }
    // Forgetting the pause makes any later failure start again from the first one.
    m_profileRetries.remove(serial);
    // A transport that went while its profile was read gets none.
    if (isListedReady(serial))
        storeProfile(serial, *profile);
}

void DeviceManager::postponeProfile(const QString &serial)
{
    const auto previous = m_profileRetries.constFind(serial);
    // With the defaults, successive failures wait 4000, 8000, 16000, 32000 and then 60000 ms,
    // since doubling to 64000 exceeds the limit.
    const std::chrono::milliseconds pause = previous == m_profileRetries.cend()
                                                ? m_firstProfileRetryPause
                                                : std::min(previous->pause * 2, longestProfileRetryPause);
    m_profileRetries.insert(serial, {std::chrono::steady_clock::now() + pause, pause});
}

bool DeviceManager::isListedReady(const QString &serial) const
{
    return std::any_of(m_devices.cbegin(), m_devices.cend(),
                       [&](const AdbDevice &device) { return device.serial == serial && isReady(device); });
}

void DeviceManager::storeProfile(const QString &serial, const DeviceProfile &profile)
{
    m_profiles.insert(serial, profile);
    qCInfo(Log::device(), "profiled %s → %s", qUtf8Printable(serial),
           qUtf8Printable(profile.marketingName.value_or(profile.model)));
    emit profilesChanged();
    publishPhysicalDevices();
}

void DeviceManager::pruneProfiles(const QList<AdbDevice> &listed)
{
    QSet<QString> listedSerials;
    for (const AdbDevice &device : listed)
        listedSerials.insert(device.serial);
    // Dropping the pause lets a phone that is plugged in again be asked at once. Transports that
    // are listed but not ready keep their profile, so they need no new read when they recover.
    m_profileRetries.removeIf([&](const auto &entry) { return !listedSerials.contains(entry.key()); });
    const auto removed = m_profiles.removeIf([&](const auto &entry) { return !listedSerials.contains(entry.key()); });
    if (removed > 0) {
        emit profilesChanged();
        publishPhysicalDevices();
    }
}

void DeviceManager::failRefresh(const ADBError &error)
{
    const QString message = error.description();
    qCCritical(Log::device(), "device refresh failed: %s", qUtf8Printable(message));
    // Devices, profiles and the last update time stay as the last good poll left them.
    setPhase(Phase::Failed, message);
}

void DeviceManager::setDevices(const QList<AdbDevice> &devices)
{
    // An unchanged listing ends here, so the models aren't refilled on every poll.
    if (devices == m_devices)
        return;
    m_devices = devices;
    QList<QVariantMap> rows;
    for (const AdbDevice &device : m_devices)
        rows.append(transportRow(device));
    m_deviceModel.setRows(std::move(rows));
    emit devicesChanged();
    publishPhysicalDevices();
}

void DeviceManager::publishPhysicalDevices()
{
    // Refills and signals without comparing, so callers call it only after a real change.
    QList<QVariantMap> rows;
    for (const PhysicalDevice &phone : physicalDevices())
        rows.append(phoneRow(phone));
    m_physicalDeviceModel.setRows(std::move(rows));
    emit physicalDevicesChanged();
}

void DeviceManager::setPhase(Phase phase, const QString &message)
{
    // The message counts too: a second failure with another text still notifies, while a repeat of
    // the same one stays silent.
    if (phase == m_phase && message == m_phaseMessage)
        return;
    m_phase = phase;
    m_phaseMessage = message;
    emit phaseChanged();
}

void DeviceManager::setAdbVersion(const std::optional<QString> &version)
{
    if (version == m_adbVersion)
        return;
    m_adbVersion = version;
    emit adbVersionChanged();
}

void DeviceManager::setLastUpdated(const QDateTime &time)
{
    if (m_lastUpdated == time)
        return;
    m_lastUpdated = time;
    emit lastUpdatedChanged();
}
