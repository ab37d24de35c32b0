#pragma once

#include <QDateTime>
#include <QString>
#include <QUuid>

#include <optional>

// One SMS the phone is to send later: one recipient, text only.
struct ScheduledMessage
{
    // A message leaves `pending` only once; an interrupted or unconfirmed send is never repeated
    // on its own, since the phone may have sent it already.
    enum class Status { pending, sending, failed };
    enum class Failure {
        none,
        notConfirmed,  // the phone refused, gave no answer in time or the link dropped
        interrupted,   // the application ended while the send was under way
    };

    QUuid id;
    QString address;
    std::optional<QString> name;
    QString body;
    QDateTime fireDate;
    Status status = Status::pending;
    Failure failure = Failure::none;

    // A new message with a fresh id.
    static ScheduledMessage make(QString address, std::optional<QString> name, QString body, QDateTime fireDate);

    // The name when present and not empty, else the emergency-alert label of the address, else
    // the formatted number.
    QString displayName() const;
    // Why the last send failed, for the user; empty when it did not.
    QString failureText() const;

    bool operator==(const ScheduledMessage &) const = default;
};
