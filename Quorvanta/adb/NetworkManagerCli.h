#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

// The network-services backend: NetworkManager's nmcli in its terse, script-friendly form.
namespace NetworkManagerCli {

// nmcli found on PATH; empty when NetworkManager's tool is not installed.
QString toolPath();

QStringList deviceStatusArguments();
// The connection active on the interface, from "device status" terse output; the
// interface name is compared exactly.
std::optional<QString> connectionOfDevice(const QString &deviceStatusOutput, const QString &interfaceName);

QStringList switchConnectionArguments(const QString &connection, bool enabled);

// One terse line split at unescaped ':' with nmcli's "\:" and "\\" escapes undone.
QStringList terseFields(QStringView line);

} // namespace NetworkManagerCli
