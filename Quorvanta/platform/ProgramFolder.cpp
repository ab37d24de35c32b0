/*
 * Asks Qt for the executable's directory when an application object exists, and otherwise resolves
 * the kernel's /proc/self/exe link.
 */
#include "platform/ProgramFolder.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace ProgramFolder {

QString path()
{
    return QCoreApplication::instance() ? QCoreApplication::applicationDirPath()
                                        : QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
}

} // namespace ProgramFolder
