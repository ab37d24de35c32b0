#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// The desktop's file, folder and save dialogs, modal. Tests replace them.
namespace FileChooser {

// Existing files to open, one or `several`; empty when cancelled.
QStringList chooseFiles(const QString &title, const QString &acceptLabel, bool several);
// The chosen folder's path; nothing when cancelled.
std::optional<QString> chooseFolder(const QString &prompt);
// The path to save to, with the suggested name filled in; nothing when cancelled.
std::optional<QString> chooseSaveFile(const QString &suggestedName);

using FilesChoice = std::function<QStringList(const QString &title, const QString &acceptLabel, bool several)>;
using FolderChoice = std::function<std::optional<QString>(const QString &prompt)>;
using SaveChoice = std::function<std::optional<QString>(const QString &suggestedName)>;
// Replaces the dialogs; an empty function puts the desktop's back.
void setFilesChoice(FilesChoice choice);
void setFolderChoice(FolderChoice choice);
void setSaveChoice(SaveChoice choice);

} // namespace FileChooser
