/*
 * Reads typed values out of phone JSON, giving nothing instead of an error when a value does not
 * fit. The numeric readers build on each other: number() accepts the value, then integer() and
 * dateMilliseconds() narrow it further. Callers choose their own default for an absent value.
 */
#include "bridge/PayloadReader.h"

#include "platform/PhoneDate.h"

#include <QJsonArray>

#include <cmath>

namespace PayloadReader {

std::optional<QString> string(const QJsonObject &object, const QString &key)
{
    const QJsonValue value = object.value(key);
    if (!value.isString())
        return std::nullopt;
    return value.toString();
}

std::optional<double> number(const QJsonObject &object, const QString &key)
{
    const QJsonValue value = object.value(key);
    // Tested first because a JSON Boolean is not a double and would be turned away below.
    if (value.isBool())
        return value.toBool() ? 1.0 : 0.0;
    if (!value.isDouble() || !std::isfinite(value.toDouble()))
        return std::nullopt;
    return value.toDouble();
}

std::optional<qint64> integer(const QJsonObject &object, const QString &key)
{
    const auto value = number(object, key);
    if (!value)
        return std::nullopt;
    // Cuts toward zero: 2.9 gives 2 and -2.9 gives -2.
    const double whole = std::trunc(*value);
    // 2^63 itself does not fit; converting it would be undefined.
    constexpr double limit = 9223372036854775808.0;
    // The lower bound is allowed, because -2^63 itself fits a qint64.
    if (whole >= limit || whole < -limit)
        return std::nullopt;
    return static_cast<qint64>(whole);
}

std::optional<double> dateMilliseconds(const QJsonObject &object, const QString &key)
{
    const auto value = number(object, key);
    return value ? PhoneDate::fromMilliseconds(*value) : std::nullopt;
}

std::optional<bool> boolean(const QJsonObject &object, const QString &key)
{
    const QJsonValue value = object.value(key);
    if (value.isBool())
        return value.toBool();
    if (value.isDouble()) {
        if (value.toDouble() == 0.0)
            return false;
        if (value.toDouble() == 1.0)
            return true;
    }
    // Other numbers, such as 2 or 0.5, are neither true nor false.
    return std::nullopt;
}

std::optional<QList<QJsonObject>> objectList(const QJsonObject &object, const QString &key)
{
    const QJsonValue value = object.value(key);
    if (!value.isArray())
        return std::nullopt;
    const QJsonArray array = value.toArray();
    QList<QJsonObject> objects;
    objects.reserve(array.size());
    for (const QJsonValue &element : array) {
        // One wrong element rejects the whole array, whereas decodeList() drops just the records
        // that fail.
        if (!element.isObject())
            return std::nullopt;
        objects.append(element.toObject());
    }
    return objects;
}

} // namespace PayloadReader

bool PayloadReader::saysOk(const QJsonObject &reply)
{
    // A missing key yields an undefined value, which does not equal true.
    return reply.value(QLatin1String("ok")) == QJsonValue(true);
}
