/*
 * Runs pw-dump and picks the nodes out of its JSON, to find one by node.name or to list the names.
 * Each call takes fresh dumps, so two calls can show different moments of the graph.
 */
#include "support/PipeWireDump.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QThread>

namespace {

QList<QJsonObject> dumpedNodes()
{
    QProcess dump;
    dump.start(QStringLiteral("pw-dump"), {});
    // A dump that fails to start or takes over ten seconds looks the same to callers as a graph
    // without nodes.
    if (!dump.waitForFinished(10000))
        return {};
    QList<QJsonObject> nodes;
    for (const QJsonValue &object : QJsonDocument::fromJson(dump.readAllStandardOutput()).array()) {
        if (object[QStringLiteral("type")].toString() == QStringLiteral("PipeWire:Interface:Node"))
            nodes.append(object.toObject());
    }
    return nodes;
}

QString nodeNameOf(const QJsonObject &node)
{
    // A missing key gives an empty string, so an unnamed node still adds an entry to the name
    // list.
    return node[QStringLiteral("info")][QStringLiteral("props")][QStringLiteral("node.name")].toString();
}

std::optional<QJsonObject> dumpOnce(const QString &nodeName)
{
    for (const QJsonObject &node : dumpedNodes()) {
        if (nodeNameOf(node) == nodeName)
            return node;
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

QStringList dumpedPipeWireNodeNames()
{
    QStringList names;
    for (const QJsonObject &node : dumpedNodes())
        names.append(nodeNameOf(node));
    return names;
}
