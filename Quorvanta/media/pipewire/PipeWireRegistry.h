#pragma once

#include <QString>

#include <tl/expected.hpp>

#include <optional>

// One-shot questions to the PipeWire registry; each opens its own short connection.
// The error text says why the daemon could not be asked.
namespace PipeWireRegistry {

tl::expected<bool, QString> nodeExists(const QString &nodeName);

// The node name of the default audio sink, or nothing when there is none.
tl::expected<std::optional<QString>, QString> defaultSinkName();

} // namespace PipeWireRegistry
