#include "support/PipeWireDump.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QThread>

namespace {

std::optional<QJsonObject> dumpOnce(const QString &nodeName)
{
    QProcess dump;
    dump.start(QStringLiteral("pw-dump"), {});
    if (!dump.waitForFinished(10000))
        return std::nullopt;
    for (const QJsonValue &object : QJsonDocument::fromJson(dump.readAllStandardOutput()).array()) {
        const QJsonObject info = object[QStringLiteral("info")].toObject();
        if (object[QStringLiteral("type")].toString() == QStringLiteral("PipeWire:Interface:Node")
            && info[QStringLiteral("props")][QStringLiteral("node.name")].toString() == nodeName)
            return object.toObject();
    }
    return std::nullopt;
}

} // namespace

std::optional<QJsonObject> dumpedPipeWireNode(const QString &nodeName)
{
    for (int attempt = 0; attempt < 5; ++attempt) {
        if (auto node = dumpOnce(nodeName))
            return node;
        QThread::msleep(100);
    }
    return std::nullopt;
}
