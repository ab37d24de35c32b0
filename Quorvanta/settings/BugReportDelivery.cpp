/*
 * Turns the signals of the shared crash client into the status of one tracked event. Call track()
 * before that event settles, because a result for an id not yet tracked is ignored.
 */
#include "settings/BugReportDelivery.h"

#include "platform/crash/CrashClient.h"

BugReportDelivery::BugReportDelivery(QObject *parent)
    : QObject(parent)
{
    connect(&CrashClient::shared(), &CrashClient::reportSettled, this, &BugReportDelivery::settled);
    connect(&CrashClient::shared(), &CrashClient::deliveryFinished, this, &BugReportDelivery::roundFinished);
}

void BugReportDelivery::track(const QString &eventId)
{
    m_eventId = eventId;
    setStatus(eventId.isEmpty() ? Status::None : Status::Sending);
}

void BugReportDelivery::settled(const QString &eventId, bool delivered)
{
    // The empty check keeps an object that tracks nothing at None.
    if (!m_eventId.isEmpty() && eventId == m_eventId)
        setStatus(delivered ? Status::Delivered : Status::Refused);
}

// A round ends after every report it could deliver: the tracked one not among them waits.
void BugReportDelivery::roundFinished()
{
    // Delivered and Refused stay as they are. A Waiting report can still reach either when a later
    // round settles it.
    if (m_status == Status::Sending)
        setStatus(Status::Waiting);
}

void BugReportDelivery::setStatus(Status status)
{
    if (m_status == status)
        return;
    m_status = status;
    emit statusChanged();
}
