#pragma once

#include <QString>

#include <functional>
#include <optional>

// The desktop's folder and save dialogs, modal. Tests replace them.
namespace FileChooser {

// The chosen folder's path; nothing when cancelled.
std::optional<QString> chooseFolder(const QString &prompt);
// The path to save to, with the suggested name filled in; nothing when cancelled.
std::optional<QString> chooseSaveFile(const QString &suggestedName);

using FolderChoice = std::function<std::optional<QString>(const QString &prompt)>;
using SaveChoice = std::function<std::optional<QString>(const QString &suggestedName)>;
// Replaces the dialogs; an empty function puts the desktop's back.
void setFolderChoice(FolderChoice choice);
void setSaveChoice(SaveChoice choice);

} // namespace FileChooser
