#include "settings/FileChooser.h"

#include <QDir>
#include <QFileDialog>
#include <QStandardPaths>

namespace {

FileChooser::FilesChoice &filesChoice()
{
    static FileChooser::FilesChoice choice;
    return choice;
}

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

QStringList chooseFiles(const QString &title, const QString &acceptLabel, bool several)
{
    if (filesChoice())
        return filesChoice()(title, acceptLabel, several);
    QFileDialog dialog(nullptr, title);
    dialog.setFileMode(several ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setLabelText(QFileDialog::Accept, acceptLabel);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    QStringList files = dialog.selectedFiles();
    files.removeAll(QString());
    return files;
}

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

void setFilesChoice(FilesChoice choice)
{
    filesChoice() = std::move(choice);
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
