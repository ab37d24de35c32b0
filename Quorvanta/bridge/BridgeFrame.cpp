/*
 * Converts between the bridge's JSON text and BridgeFrame. Only a string "type" is required of
 * incoming text. The id ties a reply to its request, so the sender makes one with newRequestId()
 * and passes it to encodeRequest().
 */
#include "bridge/BridgeFrame.h"

#include <QJsonDocument>
#include <QUuid>

std::optional<BridgeFrame> BridgeFrame::decode(const QByteArray &utf8)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(utf8, &error);
    // A top-level array is valid JSON too, hence the separate object test.
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const QJsonObject object = document.object();
    const QJsonValue type = object.value(QLatin1String("type"));
    if (!type.isString())
        return std::nullopt;
    BridgeFrame frame;
    frame.type = type.toString();
    const QJsonValue id = object.value(QLatin1String("id"));
    // A numeric id is dropped rather than converted, so such a frame cannot match a waiting
    // request.
    if (id.isString())
        frame.id = id.toString();
    // toObject() gives an empty object for a missing or wrongly typed value, so no check is
    // needed.
    frame.payload = object.value(QLatin1String("payload")).toObject();
    return frame;
}

QByteArray BridgeFrame::encodeRequest(const QString &type, const QString &id, const QJsonObject &payload)
{
    const QJsonObject frame{{QStringLiteral("type"), type}, {QStringLiteral("id"), id}, {QStringLiteral("payload"), payload}};
    return QJsonDocument(frame).toJson(QJsonDocument::Compact);
}

QString BridgeFrame::newRequestId()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
}
