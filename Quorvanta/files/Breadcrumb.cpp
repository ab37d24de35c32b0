/*
 * Splits a phone path into crumbs, each with the full path down to its own folder; a path outside
 * the storage root stays one crumb.
 */
#include "files/Breadcrumb.h"

#include "files/FileLabels.h"

#include <QCoreApplication>
#include <QStringList>

namespace Breadcrumb {

QList<Crumb> crumbs(const QString &path)
{
    // "/storage/emulated/01" is a folder of its own, not one under the storage root.
    const bool underRoot = path == storageRoot || path.startsWith(storageRoot + QLatin1Char('/'));
    if (!underRoot)
        return {{path, path, path}};
    QList<Crumb> result = {{storageRoot, QCoreApplication::translate("Files", "내부 저장공간"), storageRoot}};
    QString accumulated = storageRoot;
    // "/storage/emulated/0/DCIM/Camera" adds ".../0/DCIM", then ".../0/DCIM/Camera"; doubled or
    // trailing slashes add nothing.
    for (const QString &piece : path.mid(storageRoot.size()).split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        accumulated += QLatin1Char('/') + piece;
        result.append({accumulated, FileLabels::folderDisplayName(piece, true), accumulated});
    }
    return result;
}

} // namespace Breadcrumb
