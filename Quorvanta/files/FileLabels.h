#pragma once

#include "ui/DateLabels.h"

#include <QHash>
#include <QSet>
#include <QString>

// What a row of the file browser shows for a phone entry.
namespace FileLabels {

// Labels of the well-known phone folders, by exact folder name.
const QHash<QString, QString> &folderDisplayNames();
// Folders left out of the list until the user asks for them (directories only).
const QSet<QString> &hiddenSystemFolders();

QString folderDisplayName(const QString &name, bool isDirectory);
// The symbol of a row; a symbolic link has its own, whatever it points to.
QString fileIconName(const QString &name, bool isDirectory, bool isLink = false);
// "2024-03-05" as a date in the window language's digits ("2024. 3. 5." in Korean, "3/5/2024" in
// English); three pieces that make no date read the Korean way; any other text unchanged.
QString formatModifiedDate(const QString &modified, const DateLabels &labels = DateLabels());

} // namespace FileLabels
