#include "settings/FileChooser.h"

#include <QDir>
#include <QFileDialog>
#include <QStandardPaths>

namespace {

FileChooser::FolderChoice &folderChoice()
{
    static FileChooser::FolderChoice choice;
    return choice;
}

FileChooser::SaveChoice &saveChoice()
{
    static FileChooser::SaveChoice choice;
    return choice;
}

std::optional<QString> chosen(const QString &path)
{
    if (path.isEmpty())
        return std::nullopt;
    return path;
}

} // namespace

namespace FileChooser {

std::optional<QString> chooseFolder(const QString &prompt)
{
    if (folderChoice())
        return folderChoice()(prompt);
    QFileDialog dialog;
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    dialog.setLabelText(QFileDialog::Accept, prompt);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return chosen(dialog.selectedFiles().constFirst());
}

std::optional<QString> chooseSaveFile(const QString &suggestedName)
{
    if (saveChoice())
        return saveChoice()(suggestedName);
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return chosen(QFileDialog::getSaveFileName(nullptr, QString(), QDir(folder).filePath(suggestedName)));
}

void setFolderChoice(FolderChoice choice)
{
    folderChoice() = std::move(choice);
}

void setSaveChoice(SaveChoice choice)
{
    saveChoice() = std::move(choice);
}

} // namespace FileChooser
