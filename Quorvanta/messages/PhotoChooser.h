#pragma once

#include <QString>

#include <functional>
#include <optional>

// The open dialog for one picture file, modal, starting in the Pictures folder. Tests replace it.
namespace PhotoChooser {

// The chosen file's path; nothing when cancelled.
std::optional<QString> choosePhoto();

using Choice = std::function<std::optional<QString>()>;
// Replaces the dialog; an empty function puts the desktop's back.
void setChoice(Choice choice);

} // namespace PhotoChooser
