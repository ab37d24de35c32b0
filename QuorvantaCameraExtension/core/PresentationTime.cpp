#include "PresentationTime.h"

#include <limits>

std::optional<uint64_t> hostTimeNanoseconds(PresentationTime time)
{
    if (time.timescale <= 0 || time.value < 0)
        return std::nullopt;
    // The product needs 128 bits, as it can exceed 64 before the division; 1/30 gives 33,333,333.
    const __int128 nanoseconds = __int128(time.value) * 1'000'000'000 / time.timescale;
    if (nanoseconds > std::numeric_limits<uint64_t>::max())
        return std::nullopt;
    return uint64_t(nanoseconds);
}
