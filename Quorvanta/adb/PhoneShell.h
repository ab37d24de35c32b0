#pragma once

#include <QString>

// Words placed on a command line for the phone's shell ("adb shell ...").
namespace PhoneShell {

// One literal word for the phone's sh: single quotes, each inner ' written as '\''.
// Blanks, quotes, "$", back quotes and back slashes lose their meaning.
QString quote(const QString &word);

} // namespace PhoneShell
