/*
 * Turns messages and recorded crashes into event JSON, stores them as envelopes in the disk queue
 * and posts them one after another. captureMessage writes the file first and then calls
 * deliverPending, which starts a delivery round or asks the running one for another pass. A report
 * leaves the queue when the endpoint accepts it or refuses it for good; other failures keep it for
 * a later round. start() has to come first, as captureMessage queues nothing before it.
 */
#include "platform/crash/CrashClient.h"

#include "platform/crash/CrashEnvelope.h"
#include "platform/crash/CrashSignalHandler.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QSysInfo>
#include <QUuid>

#include <qcoro/qcoronetworkreply.h>

namespace {

constexpr auto deliveryTimeout = std::chrono::seconds(30);

QString timestampText(const QDateTime &time)
{
    return time.toUTC().toString(Qt::ISODateWithMs);
}

QJsonObject breadcrumbJson(const CrashBreadcrumb &breadcrumb)
{
    return {{QStringLiteral("timestamp"), timestampText(breadcrumb.timestamp)},
            {QStringLiteral("level"), breadcrumb.level},
            {QStringLiteral("category"), breadcrumb.category},
            {QStringLiteral("message"), breadcrumb.message}};
}

// Tells whether sending the same report again is pointless. 400 and 413 are, so deliver drops the
// file; 429, 503 and 0 (no HTTP answer at all) are not, so the report stays queued.
bool isPermanentRejection(int httpStatus)
{
    return httpStatus >= 400 && httpStatus < 500 && httpStatus != 429;
}

} // namespace

CrashClient::CrashClient(QString queueFolder, QObject *parent)
    : QObject(parent)
    , m_queue(std::move(queueFolder))
{
}

CrashClient &CrashClient::shared()
{
    // Made on first use and not deleted here, so no destructor runs while the process exits.
    static auto *client = new CrashClient();
    return *client;
}

void CrashClient::start(const std::function<void(CrashOptions &)> &configure)
{
    CrashOptions options;
    configure(options);
    m_options = options;
    m_dsn = CrashDsn::parse(options.dsn);
    m_started = true;
    // Must run before install(), which truncates the marker file this reads. It also needs m_dsn
    // and m_started set above, or captureMessage would return without queuing the crash.
    reportRecordedCrash();
    CrashSignalHandler::install(m_queue.crashMarkerFile());
    // Sends what earlier runs left behind. If the recorded crash has already started a round, this
    // only asks for one more pass.
    deliverPending();
}

// A crash of an earlier run becomes a fatal event carrying the tags known at this start.
void CrashClient::reportRecordedCrash()
{
    const QString recorded = CrashSignalHandler::takeRecordedCrash(m_queue.crashMarkerFile());
    if (recorded.isEmpty())
        return;
    // The first line, such as "fatal signal 11", becomes the message; the whole record with its
    // backtrace goes along as an attachment.
    captureMessage(recorded.section(QLatin1Char('\n'), 0, 0), [&](CrashScope &scope) {
        scope.setLevel(QStringLiteral("fatal"));
        scope.addAttachment({recorded.toUtf8(), QStringLiteral("backtrace.txt"), QStringLiteral("text/plain")});
    });
}

void CrashClient::configureScope(const std::function<void(CrashScope &)> &configure)
{
    configure(m_scope);
}

void CrashClient::addBreadcrumb(const QString &level, const QString &category, const QString &message)
{
    m_scope.addBreadcrumb({QDateTime::currentDateTimeUtc(), level, category, message});
}

QString CrashClient::captureMessage(const QString &message, const std::function<void(CrashScope &)> &eventScope)
{
    if (!m_started || !m_dsn)
        return {};
    // Id128 gives 32 hex digits without braces or dashes. The id also becomes part of the queue
    // file's name, from which deliver reads it back for reportSettled.
    const QString eventId = QUuid::createUuid().toString(QUuid::Id128);

    CrashScope scope = m_scope;
    // Set before eventScope runs, so that the callback can still choose another level, as a
    // recorded crash does with "fatal".
    scope.setLevel(QStringLiteral("info"));
    if (eventScope)
        eventScope(scope);
    if (m_queue.enqueue(eventId, CrashEnvelope::build(eventJson(eventId, message, scope), scope.attachments(), m_options.dsn))
            .isEmpty())
        return {};
    deliverPending();
    return eventId;
}

QJsonObject CrashClient::eventJson(const QString &eventId, const QString &message, const CrashScope &scope) const
{
    QJsonObject tags;
    for (auto it = scope.tags().begin(); it != scope.tags().end(); ++it)
        tags.insert(it.key(), it.value());
    QJsonArray breadcrumbs;
    for (const CrashBreadcrumb &breadcrumb : scope.breadcrumbs())
        breadcrumbs.append(breadcrumbJson(breadcrumb));

    return {
        {QStringLiteral("event_id"), eventId},
        {QStringLiteral("timestamp"), timestampText(QDateTime::currentDateTimeUtc())},
        {QStringLiteral("platform"), QStringLiteral("native")},
        {QStringLiteral("level"), scope.level()},
        {QStringLiteral("message"), QJsonObject{{QStringLiteral("formatted"), message}}},
        {QStringLiteral("environment"), m_options.environment},
        {QStringLiteral("release"), m_options.release},
        {QStringLiteral("tags"), tags},
        {QStringLiteral("breadcrumbs"), QJsonObject{{QStringLiteral("values"), breadcrumbs}}},
        {QStringLiteral("contexts"),
         QJsonObject{{QStringLiteral("os"),
                      QJsonObject{{QStringLiteral("name"), QSysInfo::productType()},
                                  {QStringLiteral("version"), QSysInfo::productVersion()},
                                  {QStringLiteral("kernel_version"), QSysInfo::kernelVersion()}}}}},
    };
}

void CrashClient::deliverPending()
{
    if (!m_dsn)
        return;
    // One round runs at a time. Its file list is a snapshot, so a report queued meanwhile is
    // reached only through the extra pass this flag asks for.
    if (m_delivering) {
        m_deliverAgain = true;
        return;
    }
    deliveryRound();
}

QCoro::Task<> CrashClient::deliveryRound()
{
    // The client may be destroyed while a send is awaited, so this is checked after the wait,
    // before a member is touched again.
    QPointer<CrashClient> self(this);
    m_delivering = true;
    do {
        m_deliverAgain = false;
        for (const QString &file : m_queue.pending()) {
            const bool delivered = co_await deliver(file);
            if (!self)
                co_return;
            // Ends only this pass and leaves the file and those behind it queued; a set
            // m_deliverAgain still starts over from the oldest.
            if (!delivered)
                break;
        }
    } while (m_deliverAgain);
    m_delivering = false;
    emit deliveryFinished(int(m_queue.pending().size()));
}

QCoro::Task<bool> CrashClient::deliver(const QString &file)
{
    QFile report(file);
    // The file may have been removed by dropOldest since it was listed. Counting it as handled
    // lets the round go on to the next one.
    if (!report.open(QIODevice::ReadOnly))
        co_return true;
    QNetworkRequest request(m_dsn->envelopeUrl());
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/x-sentry-envelope"));
    request.setRawHeader("X-Sentry-Auth",
                         m_dsn->authHeader(QStringLiteral("quorvanta/") + QCoreApplication::applicationVersion()).toUtf8());
    // Aborts after 30000 ms without any bytes moving. The wait then ends with an error, so a dead
    // connection cannot keep m_delivering set.
    request.setTransferTimeout(int(std::chrono::milliseconds(deliveryTimeout).count()));

    QPointer<QNetworkReply> reply = m_network.post(request, report.readAll());
    co_await qCoro(reply.get()).waitForFinished();
    // The reply is a child of m_network and goes when the client does, so no member may be used
    // here.
    if (!reply)
        co_return false;
    reply->deleteLater();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const bool delivered = reply->error() == QNetworkReply::NoError;
    if (delivered || isPermanentRejection(status)) {
        m_queue.remove(file);
        emit reportSettled(CrashReportQueue::eventIdOf(file), delivered);
        co_return true;
    }
    co_return false;
}
