#pragma once

#include <cstdint>
#include <optional>

// A frame's presentation time as the producer stamps it: value / timescale seconds.
struct PresentationTime {
    int64_t value = 0;
    int32_t timescale = 0;
};

// The host-clock time in nanoseconds, truncated; none when the time is not a finite,
// non-negative number that fits (a timescale of 0 or below has no finite value).
std::optional<uint64_t> hostTimeNanoseconds(PresentationTime time);
