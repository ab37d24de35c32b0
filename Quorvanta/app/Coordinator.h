#pragma once

#include "app/PhoneServices.h"
#include "app/ReadyPhoneFinder.h"
#include "app/WirelessReconnector.h"

#include <QObject>

#include <qcoro/qcorotask.h>

#include <chrono>
#include <functional>
#include <optional>

class PhoneBridge;
class UserDefaults;

struct CoordinatorTiming
{
    std::chrono::milliseconds pause = std::chrono::seconds(4);
    // A new reconnect only when strictly more than this has passed since the last one.
    std::chrono::milliseconds reconnectInterval = std::chrono::seconds(10);
    std::chrono::milliseconds reconnectLimit = std::chrono::seconds(15);
};

// The background loop that keeps the bridge, the clipboard sync and the photo import pointed
// at the first ready phone, and now and then reconnects the last Wi-Fi phone when none is ready.
// One pass, then a pause, until stopped or destroyed.
class Coordinator : public QObject
{
    Q_OBJECT

public:
    using Clock = std::function<std::chrono::milliseconds()>;

    using Timing = CoordinatorTiming;

    struct Services
    {
        ReadyPhoneFinder &phones;
        PhoneBridge &bridge;
        // The sync is made on first use.
        std::function<ClipboardSyncService &()> clipboardSync;
        PhotoImportService &photoImporter;
        WirelessReconnector &reconnector;
        UserDefaults &defaults;
    };

    explicit Coordinator(Services services, Timing timing = {}, Clock clock = steadyClock(),
                         QObject *parent = nullptr);

    static Clock steadyClock();
    static bool clipboardSyncEnabled(const UserDefaults &defaults);

    void start();
    void stop();
    bool isRunning() const { return m_running; }

    QCoro::Task<> runPass();
    QCoro::Task<> reconnectWirelessIfNeeded();

signals:
    void passFinished();

private:
    QCoro::Task<> loop(int generation);
    QCoro::Task<> connectWithinLimit(WirelessEndpoint endpoint);
    void serve(const QString &serial);
    void serveNoPhone();
    void keepPhotoImport(const QString &serial);
    void stopPhotoImport();

    Services m_services;
    Timing m_timing;
    Clock m_clock;
    std::optional<std::chrono::milliseconds> m_lastReconnectAttempt;
    std::optional<QString> m_photoImportSerial;
    int m_generation = 0;
    bool m_running = false;
};
