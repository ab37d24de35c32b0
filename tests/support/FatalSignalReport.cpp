#include "support/FatalSignalReport.h"

#include <gtest/gtest.h>

#include <array>
#include <csignal>
#include <cstring>
#include <execinfo.h>
#include <unistd.h>

namespace {

void writeText(const char *text)
{
    if (write(STDERR_FILENO, text, std::strlen(text)) < 0)
        return;
}

// Only the running test's name is looked up here: gtest keeps it in memory that stays put while
// the test runs.
void reportAndDie(int signalNumber)
{
    writeText("\n*** fatal signal ");
    writeText(sigabbrev_np(signalNumber) ? sigabbrev_np(signalNumber) : "?");
    if (const auto *test = ::testing::UnitTest::GetInstance()->current_test_info()) {
        writeText(" in ");
        writeText(test->test_suite_name());
        writeText(".");
        writeText(test->name());
    }
    writeText(", where the process was:\n");
    std::array<void *, 64> frames{};
    backtrace_symbols_fd(frames.data(), backtrace(frames.data(), int(frames.size())), STDERR_FILENO);
    std::signal(signalNumber, SIG_DFL);
    std::raise(signalNumber);
}

// AddressSanitizer reports these signals itself, with more.
constexpr bool sanitized =
#if defined(__SANITIZE_ADDRESS__)
    true;
#else
    false;
#endif

} // namespace

void FatalSignalReport::install()
{
    // The unwinder is loaded now: loading it inside the handler could take a lock the crash holds.
    std::array<void *, 1> warmUp{};
    backtrace(warmUp.data(), int(warmUp.size()));
    std::signal(SIGABRT, reportAndDie);
    if (!sanitized) {
        for (int signalNumber : {SIGSEGV, SIGBUS, SIGFPE, SIGILL})
            std::signal(signalNumber, reportAndDie);
    }
}
