/*
 * Asks for one existing file, through an injected function when one is set and otherwise through a
 * modal Qt dialog.
 */
#include "home/FileToSendChooser.h"

#include <QFileDialog>

namespace {

// The function-local static is built on first use and shared by choose and setChoice; it starts
// empty, which selects the dialog.
FileToSendChooser::Choice &injectedChoice()
{
    static FileToSendChooser::Choice choice;
    return choice;
}

} // namespace

namespace FileToSendChooser {

std::optional<QString> choose(const QString &prompt)
{
    if (injectedChoice())
        return injectedChoice()(prompt);
    QFileDialog dialog;
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setLabelText(QFileDialog::Accept, prompt);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()
        || dialog.selectedFiles().constFirst().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

void setChoice(Choice choice)
{
    injectedChoice() = std::move(choice);
}

} // namespace FileToSendChooser
