#pragma once

#include "app/PhoneServices.h"
#include "platform/notifier/SystemNotifier.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <qcoro/qcorotask.h>

#include <chrono>
#include <functional>

class ADBManager;
class UserDefaults;

struct PhotoImporterTiming
{
    std::chrono::milliseconds interval = std::chrono::seconds(20);
};

// Copies new phone pictures into Pictures/Quorvanta while the coordinator asks for it: every 20 s
// it lists the phone's newest pictures and pulls, oldest first, each one newer than the newest it
// has dealt with (the watermark "photoImportLastSeen"), then posts one notification per pass.
// The watermark is written to disk after every picture, so an interrupted pass neither pulls its
// pictures twice nor loses the rest. A picture that fails to arrive holds the watermark back and is
// tried again at the next passes; only after several failed passes is it given up. The pictures of
// that second which did arrive are written down ("photoImportArrived") until the watermark passes
// them, so they are never pulled twice.
class PhotoImporter : public QObject, public PhotoImportService
{
    Q_OBJECT

public:
    // Seconds since 1970, now.
    using WallClock = std::function<double()>;

    using Timing = PhotoImporterTiming;

    static constexpr int listingLimit = 12;
    // When every listed picture is new, more may be waiting behind them: the listing grows up to this.
    static constexpr int largestListing = 480;
    static constexpr int attemptsPerPicture = 3;
    static constexpr const char *watermarkKey = "photoImportLastSeen";
    static constexpr const char *arrivedKey = "photoImportArrived";

    PhotoImporter(ADBManager &adb, UserDefaults &defaults, QString destination, WallClock clock = systemClock(),
                  Timing timing = {}, QObject *parent = nullptr);

    static WallClock systemClock();
    // The user's Pictures folder + "Quorvanta".
    static QString defaultDestination();

    void start(const QString &serial) override;
    void stop() override;
    void setSystemNotifier(SystemNotifier *notifier) override { m_notifier = notifier; }

    bool isRunning() const { return m_running; }
    double lastSeen() const { return m_lastSeen; }
    QString destination() const { return m_destination; }

    // One import pass for the phone; the number of pictures that arrived.
    QCoro::Task<int> poll(QString serial);

signals:
    void passFinished(int imported);

private:
    QCoro::Task<> loop(int generation, QString serial);
    QCoro::Task<bool> importPicture(QString serial, QString remote, QString name);
    void advanceWatermark(double date);
    void noteArrivedAheadOfWatermark(const QString &remote);
    void saveDefaults();

    ADBManager &m_adb;
    UserDefaults &m_defaults;
    QString m_destination;
    WallClock m_clock;
    Timing m_timing;
    QPointer<SystemNotifier> m_notifier;
    double m_lastSeen = 0;
    QStringList m_arrivedAhead;  // phone paths newer than the watermark that are already here
    QHash<QString, int> m_failedAttempts;
    int m_generation = 0;
    bool m_running = false;
};
