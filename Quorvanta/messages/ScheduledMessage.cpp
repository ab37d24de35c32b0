/*
 * Makes new scheduled messages and works out the two texts shown for one, its recipient and its
 * failure reason, from the stored fields on each call.
 */
#include "messages/ScheduledMessage.h"

#include "ui/TextHelpers.h"

#include <QCoreApplication>

ScheduledMessage ScheduledMessage::make(QString address, std::optional<QString> name, QString body, QDateTime fireDate)
{
    // Status and failure are left out of the list, so they take their defaults: a new message is
    // pending with no failure.
    return {QUuid::createUuid(), std::move(address), std::move(name), std::move(body), std::move(fireDate)};
}

QString ScheduledMessage::displayName() const
{
    if (name && !name->isEmpty())
        return *name;
    if (const auto badge = TextHelpers::emergencyAlertBadge(address))
        return badge->label;
    return TextHelpers::formatPhoneNumber(address);
}

QString ScheduledMessage::failureText() const
{
    switch (failure) {
    case Failure::none:
        return {};
    case Failure::notConfirmed:
        return QCoreApplication::translate("ScheduledMessage", "휴대폰이 보냈다고 확인해 주지 않았어요");
    case Failure::interrupted:
        return QCoreApplication::translate("ScheduledMessage", "보내는 중에 앱이 종료되어 보냈는지 알 수 없어요");
    }
    return {};
}
