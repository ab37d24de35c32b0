/*
 * Decodes one installed app, for which only the package name is required.
 */
#include "bridge/InstalledApp.h"

#include "bridge/PayloadReader.h"

using namespace PayloadReader;

std::optional<InstalledApp> InstalledApp::decode(const QJsonObject &json)
{
    const auto package = string(json, QStringLiteral("package"));
    if (!package)
        return std::nullopt;
    const auto label = string(json, QStringLiteral("label"));
    // A missing label falls back to the package name, but a label that is only whitespace trims to
    // an empty string and stays empty.
    return InstalledApp{*package, label ? label->trimmed() : *package,
                        boolean(json, QStringLiteral("system")).value_or(false), string(json, QStringLiteral("icon"))};
}
