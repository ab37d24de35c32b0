#pragma once

#include <cstdint>

// The clock both sides stamp frames with: CLOCK_MONOTONIC in nanoseconds.
uint64_t hostClockNow();
