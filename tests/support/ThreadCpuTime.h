#pragma once

#include <chrono>
#include <ctime>

// The processor time the calling thread has used: a cost without the time other programs of a
// busy machine hold the processor (the caches they share with it still lengthen it a little).
inline std::chrono::nanoseconds threadCpuTime()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}
