#pragma once

#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <optional>

// The node of that node.name as `pw-dump` shows it (the whole object: id, info, params).
// Other tests' streams come and go on the shared daemon while pw-dump walks the graph,
// which can leave one dump without the node; a few tries ride over that.
std::optional<QJsonObject> dumpedPipeWireNode(const QString &nodeName);

// Every node.name in one dump, to tell what the graph held when a node was missed.
QStringList dumpedPipeWireNodeNames();
