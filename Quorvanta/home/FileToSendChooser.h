#pragma once

#include <QString>

#include <functional>
#include <optional>

// The desktop's modal dialog for one file to send; tests replace it.
namespace FileToSendChooser {

// The chosen file's path; nothing when cancelled.
std::optional<QString> choose(const QString &prompt);

using Choice = std::function<std::optional<QString>(const QString &prompt)>;
// Replaces the dialog; an empty function puts the desktop's back.
void setChoice(Choice choice);

} // namespace FileToSendChooser
