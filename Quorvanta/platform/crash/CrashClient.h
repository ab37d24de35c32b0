#pragma once

#include "platform/crash/CrashDsn.h"
#include "platform/crash/CrashOptions.h"
#include "platform/crash/CrashReportQueue.h"
#include "platform/crash/CrashScope.h"

#include <QNetworkAccessManager>
#include <QObject>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

// Our own small crash and error reporting client: a current scope (tags, breadcrumbs),
// captured messages written to a disk queue as envelopes and posted to the DSN's endpoint.
// Nothing leaves the machine while the DSN is empty. Main thread only.
class CrashClient : public QObject
{
    Q_OBJECT

public:
    explicit CrashClient(QString queueFolder = CrashReportQueue::defaultFolder(), QObject *parent = nullptr);

    static CrashClient &shared();

    // Fills fresh options and becomes active: a crash recorded by the earlier run is reported,
    // reports queued by earlier runs are sent again, and fatal signals are recorded from now on.
    void start(const std::function<void(CrashOptions &)> &configure);
    void configureScope(const std::function<void(CrashScope &)> &configure);
    void addBreadcrumb(const QString &level, const QString &category, const QString &message);
    // The event works on a copy of the current scope changed by eventScope. Returns its id once
    // queued for delivery; empty when nothing goes out (not started, no endpoint, queue unwritable).
    QString captureMessage(const QString &message, const std::function<void(CrashScope &)> &eventScope = {});

    bool isStarted() const { return m_started; }
    bool isSending() const { return m_dsn.has_value(); }
    const CrashOptions &options() const { return m_options; }
    const CrashScope &scope() const { return m_scope; }

signals:
    // A delivery round ended; reportsLeft are still queued.
    void deliveryFinished(int reportsLeft);
    // The event's report left the queue: the endpoint took it (delivered) or refused it for good.
    void reportSettled(const QString &eventId, bool delivered);

private:
    void reportRecordedCrash();
    QJsonObject eventJson(const QString &eventId, const QString &message, const CrashScope &scope) const;
    void deliverPending();
    QCoro::Task<> deliveryRound();
    QCoro::Task<bool> deliver(const QString &file);

    CrashOptions m_options;
    std::optional<CrashDsn> m_dsn;
    CrashScope m_scope;
    CrashReportQueue m_queue;
    QNetworkAccessManager m_network;
    bool m_started = false;
    bool m_delivering = false;
    bool m_deliverAgain = false;
};
