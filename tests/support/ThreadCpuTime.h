#pragma once

#include <chrono>
#include <ctime>

// The processor time the calling thread has used: a cost that other programs holding the
// processors of a busy machine do not lengthen.
inline std::chrono::nanoseconds threadCpuTime()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}
