/*
 * Converts window requests to and from JSON and QML maps. Both ways in end in one strict check of
 * keys and kinds, which yields a whole request or nothing. Writing goes field by field to keep a
 * fixed order.
 */
#include "windows/AppWindowRequest.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

namespace {

QByteArray jsonString(const QString &text)
{
    // A one-element array is the shortest way to have Qt escape a string.
    const QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    // Cuts the brackets off: ["a"] has 5 bytes, and the 3 from index 1 are "a" with its quotes.
    return array.mid(1, array.size() - 2);
}

std::optional<AppWindowRequest> fromObject(const QJsonObject &object)
{
    const QStringList texts{QStringLiteral("id"), QStringLiteral("serial"), QStringLiteral("package"), QStringLiteral("label")};
    const QStringList numbers{QStringLiteral("width"), QStringLiteral("height"), QStringLiteral("dpi")};
    // Checked before reading, since toString() and toInteger() would quietly turn a missing key
    // into an empty text or 0.
    for (const QString &key : texts)
        if (!object.value(key).isString())
            return std::nullopt;
    for (const QString &key : numbers)
        if (!object.value(key).isDouble())
            return std::nullopt;
    AppWindowRequest request;
    request.id = QUuid::fromString(object.value(QStringLiteral("id")).toString());
    // Text that is no UUID parses to the null id, so a malformed id refuses the whole request.
    if (request.id.isNull())
        return std::nullopt;
    request.serial = object.value(QStringLiteral("serial")).toString();
    request.package = object.value(QStringLiteral("package")).toString();
    request.label = object.value(QStringLiteral("label")).toString();
    request.width = object.value(QStringLiteral("width")).toInteger();
    request.height = object.value(QStringLiteral("height")).toInteger();
    request.dpi = object.value(QStringLiteral("dpi")).toInteger();
    return request;
}

} // namespace

// Writes the id in upper case without braces; fromJson() takes it back, as QUuid reads either case
// and needs no braces.
QByteArray AppWindowRequest::toJson() const
{
    // QJsonObject sorts its keys; the field order is written by hand.
    return "{\"id\":" + jsonString(id.toString(QUuid::WithoutBraces).toUpper()) + ",\"serial\":" + jsonString(serial)
           + ",\"package\":" + jsonString(package) + ",\"label\":" + jsonString(label)
           + ",\"width\":" + QByteArray::number(width) + ",\"height\":" + QByteArray::number(height)
           + ",\"dpi\":" + QByteArray::number(dpi) + "}";
}

std::optional<AppWindowRequest> AppWindowRequest::fromJson(const QByteArray &json)
{
    const QJsonDocument document = QJsonDocument::fromJson(json);
    // Text that fails to parse gives a null document, which is no object and so ends as nothing.
    return document.isObject() ? fromObject(document.object()) : std::nullopt;
}

std::optional<AppWindowRequest> AppWindowRequest::fromVariant(const QVariantMap &values)
{
    QJsonObject object = QJsonObject::fromVariantMap(values);
    // Only a missing key gets a fresh id. One that is present but malformed stays and makes
    // fromObject() refuse the map.
    if (!object.contains(QStringLiteral("id")))
        object.insert(QStringLiteral("id"), QUuid::createUuid().toString(QUuid::WithoutBraces));
    return fromObject(object);
}
