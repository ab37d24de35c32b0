#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// How a sent bug report fares on its way out: queued and being sent, taken by the endpoint,
// refused by it, or still waiting in the queue after a delivery round failed (it goes out at a
// later round, at the latest at the next start). Follows the shared crash-reporting client.
class BugReportDelivery : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Status status READ status NOTIFY statusChanged)

public:
    enum class Status { None, Sending, Delivered, Refused, Waiting };
    Q_ENUM(Status)

    explicit BugReportDelivery(QObject *parent = nullptr);

    Status status() const { return m_status; }
    // Follows the report of this event from now on.
    Q_INVOKABLE void track(const QString &eventId);

signals:
    void statusChanged();

private:
    void settled(const QString &eventId, bool delivered);
    void roundFinished();
    void setStatus(Status status);

    QString m_eventId;
    Status m_status = Status::None;
};
