/*
 * Carries a crash from one run to the next through a marker file. takeRecordedCrash reads and
 * empties it; install then opens it and leaves the descriptor in a global, where the signal
 * handler finds it. That order matters because install truncates the file.
 */
#include "platform/crash/CrashSignalHandler.h"

#include <QFile>

#include <csignal>
#include <cstring>
#include <execinfo.h>
#include <fcntl.h>
#include <unistd.h>

namespace CrashSignalHandler {
namespace {

constexpr int fatalSignals[] = {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT};
constexpr int maximumFrames = 64;
int markerDescriptor = -1;
// Lets the handler run even when the crash came from using up the normal stack.
char alternateStack[64 * 1024];

void writeText(const char *text)
{
    const ssize_t written = ::write(markerDescriptor, text, std::strlen(text));
    (void)written;
}

void writeNumber(int number)
{
    char digits[16];
    int length = 0;
    // Digits come out last first and are reversed below: 47 gives 7, 4 and then "47". The loop
    // runs at least once, so 0 is written as "0".
    do {
        digits[length++] = char('0' + number % 10);
        number /= 10;
    } while (number > 0 && length < 15);
    char text[16];
    for (int index = 0; index < length; ++index)
        text[index] = digits[length - 1 - index];
    text[length] = '\0';
    writeText(text);
}

void onFatalSignal(int signalNumber)
{
    writeText("fatal signal ");
    writeNumber(signalNumber);
    writeText("\n");
    void *frames[maximumFrames];
    backtrace_symbols_fd(frames, backtrace(frames, maximumFrames), markerDescriptor);
    ::fsync(markerDescriptor);
    std::signal(signalNumber, SIG_DFL);
    // The signal is blocked while its handler runs, so this one arrives on return and ends the
    // process by the default action, with the original signal as the cause.
    std::raise(signalNumber);
}

} // namespace

QString takeRecordedCrash(const QString &markerFile)
{
    QFile file(markerFile);
    // ReadWrite creates a missing file, so a first run reads empty text, the same as after a
    // normal end.
    if (!file.open(QIODevice::ReadWrite))
        return {};
    const QString recorded = QString::fromUtf8(file.readAll()).trimmed();
    file.resize(0);
    return recorded;
}

bool install(const QString &markerFile)
{
    markerDescriptor = ::open(QFile::encodeName(markerFile).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (markerDescriptor < 0)
        return false;
    // Loads the unwinder now: the first backtrace() call may allocate, which a handler must not.
    void *frames[1];
    backtrace(frames, 1);

    stack_t stack{};
    stack.ss_sp = alternateStack;
    stack.ss_size = sizeof(alternateStack);
    sigaltstack(&stack, nullptr);
    struct sigaction action{};
    action.sa_handler = onFatalSignal;
    // SA_ONSTACK makes the handler use alternateStack; SA_RESETHAND restores the default action as
    // the handler is entered.
    action.sa_flags = SA_ONSTACK | SA_RESETHAND;
    sigemptyset(&action.sa_mask);
    for (int signalNumber : fatalSignals)
        sigaction(signalNumber, &action, nullptr);
    return true;
}

} // namespace CrashSignalHandler
