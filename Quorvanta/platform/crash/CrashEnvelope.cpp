/*
 * Builds the bytes of one report by joining header lines and payloads; build() puts the event
 * first and then the attachments in list order.
 */
#include "platform/crash/CrashEnvelope.h"

#include <QJsonDocument>

namespace CrashEnvelope {
namespace {

QByteArray line(const QJsonObject &object)
{
    // Compact JSON escapes line breaks inside strings, so the object stays on one line and the
    // added newline ends it.
    return QJsonDocument(object).toJson(QJsonDocument::Compact) + '\n';
}

QByteArray item(QJsonObject header, const QByteArray &payload)
{
    // Counts the payload's bytes without the newline added after it. A reader can thus skip over
    // line breaks in an attachment: "a", newline, "b" has length 3.
    header.insert(QStringLiteral("length"), payload.size());
    return line(header) + payload + '\n';
}

} // namespace

QByteArray build(const QJsonObject &event, const QList<CrashAttachment> &attachments, const QString &dsn)
{
    QByteArray envelope = line({
        {QStringLiteral("event_id"), event.value(QStringLiteral("event_id"))},
        {QStringLiteral("dsn"), dsn},
        {QStringLiteral("sent_at"), event.value(QStringLiteral("timestamp"))},
    });
    envelope += item({{QStringLiteral("type"), QStringLiteral("event")}},
                     QJsonDocument(event).toJson(QJsonDocument::Compact));
    for (const CrashAttachment &attachment : attachments) {
        envelope += item({{QStringLiteral("type"), QStringLiteral("attachment")},
                          {QStringLiteral("filename"), attachment.fileName},
                          {QStringLiteral("content_type"), attachment.contentType}},
                         attachment.data);
    }
    return envelope;
}

} // namespace CrashEnvelope
