#pragma once

#include <QString>

// The folder of the running program (the installed bin/ or the build tree's), with or without a
// QCoreApplication: the folders the program carries files in are found from it.
namespace ProgramFolder {
QString path();
} // namespace ProgramFolder
