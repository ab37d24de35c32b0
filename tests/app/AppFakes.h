/*
 * Replaces the phone bridge, the services, the schedule and the reconnector around the delegate
 * with objects that record calls and return preset answers. Tests set the public fields to choose
 * an answer, then read the log to see what was called and in which order. The log is held by
 * reference and shared, so it must outlive the fakes, and its order holds across them. Plain
 * queries and setSystemNotifier are not logged.
 */
#pragma once

#include "app/PhoneBridge.h"
#include "app/PhoneServices.h"
#include "app/ReadyPhoneFinder.h"
#include "app/ScheduleQueue.h"
#include "app/WirelessReconnector.h"

#include <QStringList>

#include <qcoro/qcorotimer.h>

// Stand-ins for the shell's neighbours; every call is written to one shared log.
using CallLog = QStringList;

// The coroutines here contain no co_await and QCoro tasks start eagerly, so their entry is in the
// log when the call returns.
class FakeBridge : public PhoneBridge
{
    Q_OBJECT

public:
    explicit FakeBridge(CallLog &log)
        : m_log(log)
    {
    }

    bool connected = false;
    // Empty by default, meaning no battery reading is known.
    std::optional<int> level;
    bool smsConfirmed = true;
    ClipboardPush::Outcome pushOutcome = ClipboardPush::Outcome::sent;
    SystemNotifier *notifier = nullptr;

    // Stores the value before emitting, so a slot that calls isConnected() sees the new state. It
    // emits even if nothing changed; assigning connected directly emits nothing.
    void setConnected(bool value)
    {
        connected = value;
        emit connectedChanged();
    }

    bool isConnected() const override { return connected; }
    std::optional<int> battery() const override { return level; }
    // The serial follows a space, so ensure("R58M") logs "bridge.ensure R58M".
    void ensure(const QString &serial) override { m_log.append(QStringLiteral("bridge.ensure ") + serial); }
    void deviceGone() override { m_log.append(QStringLiteral("bridge.deviceGone")); }
    void setSystemNotifier(SystemNotifier *value) override { notifier = value; }
    QCoro::Task<ClipboardPush::Outcome> pushMacClipboard() override
    {
        m_log.append(QStringLiteral("bridge.pushMacClipboard"));
        co_return pushOutcome;
    }
    QCoro::Task<> pushClipboardAndSay() override
    {
        m_log.append(QStringLiteral("bridge.pushClipboardAndSay"));
        co_return;
    }
    // Text is taken by value, as a coroutine keeps its own copy of such parameters, whereas a
    // reference could outlive the caller's string.
    QCoro::Task<> replyToNotification(QString key, QString text) override
    {
        m_log.append(QStringLiteral("bridge.reply %1 %2").arg(key, text));
        co_return;
    }
    QCoro::Task<> ringPhone() override
    {
        m_log.append(QStringLiteral("bridge.ringPhone"));
        co_return;
    }
    // The message is logged even when smsConfirmed is false, so a refused one still shows as
    // attempted.
    QCoro::Task<bool> sendSms(QString address, QString body) override
    {
        m_log.append(QStringLiteral("bridge.sendSms %1 %2").arg(address, body));
        co_return smsConfirmed;
    }

private:
    CallLog &m_log;
};

class FakeClipboardSync : public ClipboardSyncService
{
public:
    explicit FakeClipboardSync(CallLog &log)
        : m_log(log)
    {
    }
    void start(const QString &serial) override { m_log.append(QStringLiteral("sync.start ") + serial); }
    void stop() override { m_log.append(QStringLiteral("sync.stop")); }

private:
    CallLog &m_log;
};

class FakePhotoImporter : public PhotoImportService
{
public:
    explicit FakePhotoImporter(CallLog &log)
        : m_log(log)
    {
    }
    // Not owned; kept so that a test can compare it with the notifier it passed in.
    SystemNotifier *notifier = nullptr;
    void start(const QString &serial) override { m_log.append(QStringLiteral("photo.start ") + serial); }
    void stop() override { m_log.append(QStringLiteral("photo.stop")); }
    void setSystemNotifier(SystemNotifier *value) override { notifier = value; }

private:
    CallLog &m_log;
};

class FakeScheduleStore : public ScheduleQueue
{
public:
    explicit FakeScheduleStore(CallLog &log)
        : m_log(log)
    {
    }
    void load() override { m_log.append(QStringLiteral("schedule.load")); }
    // The pointer is dropped: the log shows that a bridge was set, not which one.
    void setBridge(PhoneBridge *) override { m_log.append(QStringLiteral("schedule.setBridge")); }
    void start() override { m_log.append(QStringLiteral("schedule.start")); }

private:
    CallLog &m_log;
};

class FakePhones : public ReadyPhoneFinder
{
public:
    // Empty until a test sets it, which reads as no phone being ready.
    std::optional<QString> serial;
    std::optional<QString> servedSerial() const override { return serial; }
};

class FakeReconnector : public WirelessReconnector
{
public:
    explicit FakeReconnector(CallLog &log)
        : m_log(log)
    {
    }
    std::optional<WirelessEndpoint> endpoint;
    // How long "adb connect" takes; the limit the coordinator passed is recorded.
    std::chrono::milliseconds duration{0};
    std::chrono::milliseconds lastLimit{0};

    std::optional<WirelessEndpoint> lastEndpoint() const override { return endpoint; }
    // Logs the attempt before waiting, so a test can see a connection that is still under way. The
    // limit doesn't shorten the wait: with duration 500 ms and limit 100 ms it still takes 500 ms.
    QCoro::Task<> connect(WirelessEndpoint target, std::chrono::milliseconds limit) override
    {
        m_log.append(QStringLiteral("adb connect %1:%2").arg(target.host).arg(target.port));
        lastLimit = limit;
        // With the default of zero the coroutine never suspends and is finished when the call
        // returns.
        if (duration.count() > 0)
            co_await QCoro::sleepFor(duration);
    }

private:
    CallLog &m_log;
};
