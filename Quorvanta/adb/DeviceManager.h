#pragma once

#include "adb/ADBManager.h"
#include "adb/AdbDevice.h"
#include "adb/DeviceProfile.h"
#include "adb/PhysicalDevice.h"
#include "platform/RecordListModel.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>

#include <qcoro/qcorotask.h>

#include <chrono>
#include <optional>

// The application's model of the phones adb can see: polls "devices -l" (a pass, then a
// pause), keeps the sorted transports and a profile per ready transport. Profiles are read
// side by side and never hold up a poll. Lives on the main thread; every setter stores the
// value but notifies only when it changed.
class DeviceManager : public QObject
{
    Q_OBJECT
    // The transports and the phones as list models, one role per field.
    Q_PROPERTY(RecordListModel *devices READ deviceModel CONSTANT)
    Q_PROPERTY(RecordListModel *physicalDevices READ physicalDeviceModel CONSTANT)
    Q_PROPERTY(Phase phase READ phase NOTIFY phaseChanged)
    Q_PROPERTY(QString phaseMessage READ phaseMessage NOTIFY phaseChanged)
    Q_PROPERTY(QString adbVersion READ adbVersionText NOTIFY adbVersionChanged)
    Q_PROPERTY(QDateTime lastUpdated READ lastUpdatedTime NOTIFY lastUpdatedChanged)
    Q_PROPERTY(bool polling READ isPolling NOTIFY pollingChanged)

public:
    enum class Phase { Idle, Loading, Loaded, Failed };
    Q_ENUM(Phase)

    static constexpr std::chrono::milliseconds defaultPollInterval{2000};
    // A phone whose profile could not be read is asked again after this pause, doubled after
    // every further failure up to the longest one.
    static constexpr std::chrono::milliseconds firstProfileRetryPause{4000};
    static constexpr std::chrono::milliseconds longestProfileRetryPause{60000};

    explicit DeviceManager(ADBManager &adb = ADBManager::shared(), QObject *parent = nullptr);

    const QList<AdbDevice> &devices() const { return m_devices; }
    const QHash<QString, DeviceProfile> &profiles() const { return m_profiles; }
    // Whether profiles begun by a poll are still being read.
    bool readingProfiles() const { return !m_profilesInFlight.isEmpty(); }
    QList<PhysicalDevice> physicalDevices() const;
    // The first phone, in display order, with a ready transport: the one the app serves.
    std::optional<PhysicalDevice> firstReadyPhone() const;
    Phase phase() const { return m_phase; }
    // The user message of a failed poll; empty in the other phases.
    QString phaseMessage() const { return m_phaseMessage; }
    std::optional<QString> adbVersion() const { return m_adbVersion; }
    std::optional<QDateTime> lastUpdated() const { return m_lastUpdated; }
    bool isPolling() const { return m_polling; }

    // Ready transports first, then by serial; a stable sort.
    static QList<AdbDevice> sortedForDisplay(QList<AdbDevice> devices);

    void setPollInterval(std::chrono::milliseconds interval) { m_pollInterval = interval; }
    void setFirstProfileRetryPause(std::chrono::milliseconds pause) { m_firstProfileRetryPause = pause; }

    // Starts the polling loop once: the adb version, then poll, pause, poll, ...
    void startPolling();
    // One poll; may interleave with the loop's own (the last listing wins). It starts reading
    // the profiles of new ready transports and ends without waiting for them.
    QCoro::Task<> refresh();
    QCoro::Task<> loadAdbVersion();

signals:
    void devicesChanged();
    void profilesChanged();
    void physicalDevicesChanged();
    void phaseChanged();
    void adbVersionChanged();
    void lastUpdatedChanged();
    void pollingChanged();

private:
    struct ProfileRetry
    {
        std::chrono::steady_clock::time_point notBefore;
        std::chrono::milliseconds pause;
    };

    QCoro::Task<> pollLoop();
    void profileNewTransports(const QList<AdbDevice> &listed);
    bool profileWanted(const AdbDevice &device) const;
    QCoro::Task<> fetchProfile(QString serial);
    void postponeProfile(const QString &serial);
    bool isListedReady(const QString &serial) const;
    void failRefresh(const ADBError &error);
    void pruneProfiles(const QList<AdbDevice> &listed);
    void storeProfile(const QString &serial, const DeviceProfile &profile);

    void setDevices(const QList<AdbDevice> &devices);
    void setPhase(Phase phase, const QString &message = {});
    void setAdbVersion(const std::optional<QString> &version);
    void setLastUpdated(const QDateTime &time);

    RecordListModel *deviceModel() { return &m_deviceModel; }
    RecordListModel *physicalDeviceModel() { return &m_physicalDeviceModel; }
    void publishPhysicalDevices();
    QString adbVersionText() const { return m_adbVersion.value_or(QString()); }
    QDateTime lastUpdatedTime() const { return m_lastUpdated.value_or(QDateTime()); }

    ADBManager &m_adb;
    QList<AdbDevice> m_devices;
    QHash<QString, DeviceProfile> m_profiles;
    QSet<QString> m_profilesInFlight;
    QHash<QString, ProfileRetry> m_profileRetries;
    std::chrono::milliseconds m_firstProfileRetryPause = firstProfileRetryPause;
    Phase m_phase = Phase::Idle;
    QString m_phaseMessage;
    std::optional<QString> m_adbVersion;
    std::optional<QDateTime> m_lastUpdated;
    bool m_polling = false;
    RecordListModel m_deviceModel;
    RecordListModel m_physicalDeviceModel;
    std::chrono::milliseconds m_pollInterval = defaultPollInterval;
};
