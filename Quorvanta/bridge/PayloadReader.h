#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

// Reads one key of a phone payload leniently: a value of another JSON type, null or a
// missing key is absent. Numbers the phone sends out of their field's range are absent too.
namespace PayloadReader {

std::optional<QString> string(const QJsonObject &object, const QString &key);
// A JSON number, or a Boolean as 1 or 0.
std::optional<double> number(const QJsonObject &object, const QString &key);
// The integer part of number(); absent when it does not fit a 64-bit integer.
std::optional<qint64> integer(const QJsonObject &object, const QString &key);
// A number() of milliseconds since 1970 that a date label can show (years 1 to 9999).
std::optional<double> dateMilliseconds(const QJsonObject &object, const QString &key);
// A JSON Boolean, or exactly the numbers 0 and 1.
std::optional<bool> boolean(const QJsonObject &object, const QString &key);
// A reply's "ok" is the JSON true (not 1, not a text).
bool saysOk(const QJsonObject &reply);
// An array of objects only; anything else (one non-object element included) is absent.
std::optional<QList<QJsonObject>> objectList(const QJsonObject &object, const QString &key);

// Decodes every element with decode (returning an optional record); failures are dropped,
// the others keep their order.
template<typename Decode>
auto decodeList(const QList<QJsonObject> &objects, Decode decode)
{
    QList<typename decltype(decode(QJsonObject()))::value_type> records;
    records.reserve(objects.size());
    for (const QJsonObject &object : objects) {
        if (auto record = decode(object))
            records.append(std::move(*record));
    }
    return records;
}

} // namespace PayloadReader
