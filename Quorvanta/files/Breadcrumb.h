#pragma once

#include <QList>
#include <QString>

// The crumbs of a phone folder path above the file list, from the storage root down.
namespace Breadcrumb {

inline const QString storageRoot = QStringLiteral("/storage/emulated/0");

struct Crumb
{
    QString id;
    QString label;
    QString path;

    bool operator==(const Crumb &) const = default;
};

QList<Crumb> crumbs(const QString &path);

} // namespace Breadcrumb
