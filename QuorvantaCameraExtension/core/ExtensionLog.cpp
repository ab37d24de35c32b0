/*
 * Builds each log line from the bundle identifier, the category, the level and the message, and
 * writes it to stderr.
 */
#include "ExtensionLog.h"

#include "CameraIdentity.h"

#include <cstdio>
#include <string>

namespace ExtensionLog {
namespace {

void write(std::string_view level, std::string_view message)
{
    std::string line;
    line.append(CameraIdentity::bundleIdentifier).append("[").append(CameraIdentity::logCategory).append("] ");
    line.append(level).append(": ").append(message).append("\n");
    // The whole line goes out in one call, not piece by piece.
    std::fputs(line.c_str(), stderr);
}

} // namespace

void error(std::string_view message)
{
    write("error", message);
}

void info(std::string_view message)
{
    write("info", message);
}

} // namespace ExtensionLog
