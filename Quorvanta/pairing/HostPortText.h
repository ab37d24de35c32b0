#pragma once

#include "pairing/LastWirelessEndpoint.h"

#include <QString>

#include <optional>

// A typed "host:port" address: blanks and tabs around it are ignored, the port follows the
// last ":" (a signed decimal), and without a ":" the default port applies when there is one.
std::optional<HostPort> parseHostPort(const QString &text, std::optional<qint64> defaultPort);
