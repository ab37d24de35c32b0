#pragma once

#include <string_view>

// The program's log: stderr, which the journal collects when it runs as a user unit.
namespace ExtensionLog {
void error(std::string_view message);
void info(std::string_view message);
} // namespace ExtensionLog
