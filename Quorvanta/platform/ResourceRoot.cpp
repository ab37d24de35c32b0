#include "platform/ResourceRoot.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace ResourceRoot {

QString path()
{
    const QString overridden = qEnvironmentVariable("QUORVANTA_RESOURCES");
    if (!overridden.isEmpty())
        return QFileInfo(overridden).isDir() ? QDir(overridden).absolutePath() : QString();

    const QString binaryFolder = QCoreApplication::instance()
                                     ? QCoreApplication::applicationDirPath()
                                     : QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
    const QString candidate = QDir(binaryFolder).absoluteFilePath(QStringLiteral("../share/quorvanta"));
    return QFileInfo(candidate).isDir() ? QDir(candidate).canonicalPath() : QString();
}

bool isOverridden()
{
    return !qEnvironmentVariable("QUORVANTA_RESOURCES").isEmpty();
}

} // namespace ResourceRoot
