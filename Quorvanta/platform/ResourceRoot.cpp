/*
 * Resolves the resource folder afresh on each call, from the environment variable or else relative
 * to the program's folder.
 */
#include "platform/ResourceRoot.h"

#include "platform/ProgramFolder.h"

#include <QDir>
#include <QFileInfo>

namespace ResourceRoot {

QString path()
{
    const QString overridden = qEnvironmentVariable("QUORVANTA_RESOURCES");
    // An override that is not a directory gives an empty path; it does not fall back to the
    // installed folder.
    if (!overridden.isEmpty())
        return QFileInfo(overridden).isDir() ? QDir(overridden).absolutePath() : QString();

    const QString candidate = QDir(ProgramFolder::path()).absoluteFilePath(QStringLiteral("../share/quorvanta"));
    return QFileInfo(candidate).isDir() ? QDir(candidate).canonicalPath() : QString();
}

bool isOverridden()
{
    return !qEnvironmentVariable("QUORVANTA_RESOURCES").isEmpty();
}

} // namespace ResourceRoot
