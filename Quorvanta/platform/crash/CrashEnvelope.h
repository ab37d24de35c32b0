#pragma once

#include "platform/crash/CrashScope.h"

#include <QByteArray>
#include <QJsonObject>

// One report in the envelope format of DSN ingestion endpoints: a header line, then the
// event item and one item per attachment, each a header line followed by its payload.
namespace CrashEnvelope {
QByteArray build(const QJsonObject &event, const QList<CrashAttachment> &attachments, const QString &dsn);
} // namespace CrashEnvelope
