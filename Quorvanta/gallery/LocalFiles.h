#pragma once

#include <QString>
#include <QStringList>

// Temporary files of transfers from the phone into local folders.
namespace LocalFiles {

// A new empty file in the folder, readable by the user alone, for a transfer to fill; its
// name starts with prefix. Empty when it cannot be made.
QString makeTemporaryFile(const QString &folder, const QString &prefix);

// Removes temporary files of these name patterns that a run which ended early left behind
// (older than an hour, so a transfer still under way keeps its file).
void removeLeftovers(const QString &folder, const QStringList &patterns);

} // namespace LocalFiles
