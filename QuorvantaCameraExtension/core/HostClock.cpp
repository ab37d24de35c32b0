/*
 * Joins seconds and nanoseconds into one count: 2 s and 5 ns give 2,000,000,005.
 */
#include "HostClock.h"

#include <ctime>

uint64_t hostClockNow()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return uint64_t(now.tv_sec) * 1'000'000'000 + uint64_t(now.tv_nsec);
}
