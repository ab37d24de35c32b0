#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// The file, folder and save dialogs, modal, one at a time: the desktop's own (its file chooser
// through the XDG desktop portal, or its theme's), else the app's own window in the app's look and
// language. Each opens in the folder the action concerns, or the home folder when that folder is
// missing; one asked for while another is open opens nothing. Tests replace them.
namespace FileChooser {

// Existing files to open, one or `several`, narrowed by name filters such as "이미지 (*.png *.jpg)";
// empty when cancelled.
QStringList chooseFiles(const QString &title, const QString &acceptLabel, bool several, const QString &startFolder,
                        const QStringList &nameFilters = {});
// The chosen folder's path; nothing when cancelled.
std::optional<QString> chooseFolder(const QString &title, const QString &acceptLabel, const QString &startFolder);
// The path to save to, with the suggested name filled in; nothing when cancelled.
std::optional<QString> chooseSaveFile(const QString &suggestedName, const QString &startFolder);

// While held back, the app's own dialog, modal to every window, stays hidden (one asked for
// meanwhile as well) and waits; once let go it shows again over its window. The desktop's chooser
// stays, but the app's windows take input meanwhile. A call holds it back: the call's panel in the
// main window must be answerable whatever dialog is open.
void setHeldBack(bool held);

// The user's folders the dialogs start in.
QString downloadsFolder();
QString picturesFolder();

using FilesChoice = std::function<QStringList(const QString &title, const QString &acceptLabel, bool several)>;
using FolderChoice = std::function<std::optional<QString>(const QString &prompt)>;
using SaveChoice = std::function<std::optional<QString>(const QString &suggestedName)>;
// Replaces the dialogs; an empty function puts the real ones back.
void setFilesChoice(FilesChoice choice);
void setFolderChoice(FolderChoice choice);
void setSaveChoice(SaveChoice choice);

} // namespace FileChooser
