#pragma once

#include <QGuiApplication>

// For fuzzers whose code needs a GUI application (image readers, the clipboard): one offscreen,
// made once in LLVMFuzzerInitialize, with Qt's warnings silenced; the fuzzer's output is what
// matters.
inline void startGuiApplication(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    new QGuiApplication(*argc, *argv);
}
