#pragma once

#include "app/Coordinator.h"
#include "app/PhoneBridge.h"
#include "app/PhoneServices.h"
#include "app/ReadyPhoneFinder.h"
#include "app/ScheduleQueue.h"
#include "app/WirelessReconnector.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>

class SystemNotifier;

// Owns the long-lived models of the process, runs the launch sequence once and holds the
// coordinator loop. Main thread only.
class AppDelegate : public QObject
{
    Q_OBJECT
    Q_PROPERTY(PhoneBridge *bridge READ bridge CONSTANT)

public:
    // The neighbours the shell drives, made by main() (fakes in tests).
    struct Parts
    {
        std::unique_ptr<ReadyPhoneFinder> phones;
        std::unique_ptr<PhoneBridge> bridge;
        std::unique_ptr<ScheduleQueue> scheduleStore;
        std::function<std::unique_ptr<ClipboardSyncService>(PhoneBridge &)> makeClipboardSync;
        std::unique_ptr<PhotoImportService> photoImporter;
        std::unique_ptr<WirelessReconnector> reconnector;
    };

    explicit AppDelegate(Parts parts, SystemNotifier &notifier, Coordinator::Timing timing = {},
                         QObject *parent = nullptr);
    ~AppDelegate() override;

    // The running delegate once launching has begun; null before and after.
    static AppDelegate *shared();

    void applicationDidFinishLaunching();
    void startCoordinator();

    PhoneBridge *bridge() const { return m_bridge.get(); }
    ClipboardSyncService &clipboardSync();
    PhotoImportService &photoImporter() const { return *m_photoImporter; }
    Coordinator &coordinator() const { return *m_coordinator; }

private:
    void handleNotificationReply(const QString &key, const QString &text);

    std::unique_ptr<ReadyPhoneFinder> m_phones;
    std::unique_ptr<PhoneBridge> m_bridge;
    std::unique_ptr<ScheduleQueue> m_scheduleStore;
    std::function<std::unique_ptr<ClipboardSyncService>(PhoneBridge &)> m_makeClipboardSync;
    std::unique_ptr<ClipboardSyncService> m_clipboardSync;
    std::unique_ptr<PhotoImportService> m_photoImporter;
    std::unique_ptr<WirelessReconnector> m_reconnector;
    SystemNotifier &m_notifier;
    std::unique_ptr<Coordinator> m_coordinator;
};
