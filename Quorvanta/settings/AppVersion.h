#pragma once

#include <QString>

// The application's version as the settings screens and the diagnostics show it: "1.4 (27)",
// each missing half written "—".
namespace AppVersion {
QString text(const QString &shortVersion, const QString &build);
// The running application's short version and build number.
QString current();
QString shortVersion();
QString build();
} // namespace AppVersion
