#pragma once

#include <QString>

// Records a fatal signal of this process in a file opened in advance, so that the next run
// can report it. Only async-signal-safe calls happen inside the handler.
namespace CrashSignalHandler {
// The crash recorded by an earlier run, empty when it ended normally; the file is emptied.
QString takeRecordedCrash(const QString &markerFile);
// Opens the marker file and installs the handlers for SIGSEGV, SIGBUS, SIGILL, SIGFPE and SIGABRT.
bool install(const QString &markerFile);
} // namespace CrashSignalHandler
