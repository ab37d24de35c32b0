/*
 * Converts the scheduled queue to JSON and back. encode() writes each message through encodeOne(),
 * while decode() checks each object in decodeOne() and stops at the first bad one, naming its
 * index. Dates pass through referenceSeconds() and its inverse. Unknown status words are read
 * cautiously, while missing or mistyped required fields are errors.
 */
#include "messages/ScheduleFormat.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <optional>

namespace ScheduleFormat {

namespace {

constexpr qint64 referenceDateUnixSeconds = 978307200;  // 2001-01-01 00:00:00 UTC

// These keys and the status and failure words below are the stored format: changing one makes
// files already written unreadable or gives their messages another meaning.
const QString idKey = QStringLiteral("id");
const QString addressKey = QStringLiteral("address");
const QString nameKey = QStringLiteral("name");
const QString bodyKey = QStringLiteral("body");
const QString fireDateKey = QStringLiteral("fireDate");
// Left out for a message that waits; readers that do not know them see a waiting message.
const QString statusKey = QStringLiteral("status");
const QString failureKey = QStringLiteral("failure");

// Fractions keep the milliseconds: one and a half seconds after the reference date is 978307201500
// ms since 1970, so 978307201.5 - 978307200 gives 1.5.
double referenceSeconds(const QDateTime &date)
{
    return double(date.toMSecsSinceEpoch()) / 1000.0 - double(referenceDateUnixSeconds);
}

// None when the count lies beyond what a millisecond count since 1970 holds: rounding it would wrap
// around to the far past and make the message due at once.
std::optional<QDateTime> fromReferenceSeconds(double seconds)
{
    constexpr double millisecondLimit = 9223372036854775808.0;  // 2^63
    const double milliseconds = (seconds + double(referenceDateUnixSeconds)) * 1000.0;
    // Written as a negated range test so that NaN, for which every comparison is false, is refused
    // as well.
    if (!(milliseconds > -millisecondLimit && milliseconds < millisecondLimit))
        return std::nullopt;
    // Rounded, not truncated, since the floating-point sum can land just below the whole
    // millisecond that was stored.
    const QDateTime date = QDateTime::fromMSecsSinceEpoch(qRound64(milliseconds));
    return date.isValid() ? std::optional(date) : std::nullopt;
}

// Empty for a waiting message, which tells encodeOne() to leave the key out.
QString statusText(ScheduledMessage::Status status)
{
    switch (status) {
    case ScheduledMessage::Status::pending:
        return {};
    case ScheduledMessage::Status::sending:
        return QStringLiteral("sending");
    case ScheduledMessage::Status::failed:
        return QStringLiteral("failed");
    }
    return {};
}

QString failureText(ScheduledMessage::Failure failure)
{
    switch (failure) {
    case ScheduledMessage::Failure::none:
        return {};
    case ScheduledMessage::Failure::notConfirmed:
        return QStringLiteral("notConfirmed");
    case ScheduledMessage::Failure::interrupted:
        return QStringLiteral("interrupted");
    }
    return {};
}

QJsonObject encodeOne(const ScheduledMessage &message)
{
    // Without braces the id has 36 characters, the length decodeOne() insists on. The upper case
    // is lost on reading, where ids compare by value.
    QJsonObject object{{idKey, message.id.toString(QUuid::WithoutBraces).toUpper()},
                       {addressKey, message.address},
                       {bodyKey, message.body},
                       {fireDateKey, referenceSeconds(message.fireDate)}};
    // No name leaves the key out, while an empty name is written as "", so the two stay distinct
    // after loading.
    if (message.name)
        object.insert(nameKey, *message.name);
    if (const QString status = statusText(message.status); !status.isEmpty())
        object.insert(statusKey, status);
    if (const QString failure = failureText(message.failure); !failure.isEmpty())
        object.insert(failureKey, failure);
    return object;
}

// Anything but a known word counts as failed: a message of unknown state is never sent on its own.
ScheduledMessage::Status decodeStatus(const QJsonValue &value)
{
    // Only a missing key means waiting. A JSON null or a number is not undefined and its
    // toString() is empty, so it ends as failed.
    if (value.isUndefined())
        return ScheduledMessage::Status::pending;
    if (value.toString() == QLatin1String("sending"))
        return ScheduledMessage::Status::sending;
    return ScheduledMessage::Status::failed;
}

// Like the status, a missing key is the plain case; an unknown word falls back to notConfirmed.
ScheduledMessage::Failure decodeFailure(const QJsonValue &value)
{
    if (value.isUndefined())
        return ScheduledMessage::Failure::none;
    if (value.toString() == QLatin1String("interrupted"))
        return ScheduledMessage::Failure::interrupted;
    return ScheduledMessage::Failure::notConfirmed;
}

tl::expected<ScheduledMessage, QString> decodeOne(const QJsonValue &value, qsizetype index)
{
    // The index counts from zero, so the first object is reported as "entry 0".
    const auto bad = [index](const QString &why) {
        return tl::unexpected(QStringLiteral("entry %1: %2").arg(index).arg(why));
    };
    if (!value.isObject())
        return bad(QStringLiteral("not an object"));
    const QJsonObject object = value.toObject();
    for (const QString &key : {idKey, addressKey, bodyKey})
        if (!object.value(key).isString())
            return bad(QStringLiteral("\"%1\" missing or not a string").arg(key));
    if (!object.value(fireDateKey).isDouble())
        return bad(QStringLiteral("\"fireDate\" missing or not a number"));
    const QString idText = object.value(idKey).toString();
    const QUuid id = QUuid::fromString(idText);
    // QUuid also parses the form in braces, which has 38 characters; the length check admits only
    // the plain one. The null UUID is refused because it is also what a failed parse returns.
    if (id.isNull() || idText.size() != 36)
        return bad(QStringLiteral("\"id\" is no UUID"));
    const QJsonValue name = object.value(nameKey);
    if (!name.isUndefined() && !name.isString())
        return bad(QStringLiteral("\"name\" not a string"));
    // Checked before the message is built, so no message with an invalid date gets into the queue.
    const std::optional<QDateTime> fireDate = fromReferenceSeconds(object.value(fireDateKey).toDouble());
    if (!fireDate)
        return bad(QStringLiteral("\"fireDate\" out of range"));
    ScheduledMessage message{id,
                             object.value(addressKey).toString(),
                             name.isString() ? std::optional(name.toString()) : std::nullopt,
                             object.value(bodyKey).toString(),
                             *fireDate};
    message.status = decodeStatus(object.value(statusKey));
    message.failure = decodeFailure(object.value(failureKey));
    return message;
}

} // namespace

QByteArray encode(const QList<ScheduledMessage> &messages)
{
    QJsonArray array;
    for (const ScheduledMessage &message : messages)
        array.append(encodeOne(message));
    // An empty queue becomes "[]", not empty bytes.
    return QJsonDocument(array).toJson(QJsonDocument::Compact);
}

tl::expected<QList<ScheduledMessage>, QString> decode(const QByteArray &bytes)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    // Empty input is a parse error too, so a file of zero length counts as unreadable and not as
    // an empty queue.
    if (error.error != QJsonParseError::NoError)
        return tl::unexpected(QStringLiteral("%1 at offset %2").arg(error.errorString()).arg(error.offset));
    if (!document.isArray())
        return tl::unexpected(QStringLiteral("not an array"));
    const QJsonArray array = document.array();
    QList<ScheduledMessage> messages;
    messages.reserve(array.size());
    for (qsizetype index = 0; index < array.size(); ++index) {
        auto message = decodeOne(array.at(index), index);
        if (!message)
            return tl::unexpected(message.error());
        messages.append(std::move(*message));
    }
    return messages;
}

} // namespace ScheduleFormat
