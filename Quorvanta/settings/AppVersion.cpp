/*
 * Builds the version line from the application version that Qt holds and a build number fixed at
 * compile time.
 */
#include "settings/AppVersion.h"

#include <QCoreApplication>

namespace AppVersion {

QString text(const QString &shortVersion, const QString &build)
{
    const QString missing = QStringLiteral("—");
    // text("1.4", "") gives "1.4 (—)".
    return (shortVersion.isEmpty() ? missing : shortVersion) + QStringLiteral(" (")
           + (build.isEmpty() ? missing : build) + QStringLiteral(")");
}

QString current()
{
    return text(shortVersion(), build());
}

QString shortVersion()
{
    return QCoreApplication::applicationVersion();
}

QString build()
{
    // The macro must expand to a string literal, as QStringLiteral accepts nothing else.
    return QStringLiteral(QUORVANTA_BUILD_NUMBER);
}

} // namespace AppVersion
