#include "platform/PhoneDate.h"

#include <cmath>

namespace PhoneDate {

namespace {
// 0001-01-01T00:00:00Z and the first second after 9999-12-31, in seconds since 1970.
constexpr double firstSecond = -62135596800.0;
constexpr double pastLastSecond = 253402300800.0;
} // namespace

std::optional<double> fromSeconds(double secondsSince1970)
{
    // Comparisons with NaN are false, so it falls out here too.
    if (!(secondsSince1970 >= firstSecond && secondsSince1970 < pastLastSecond))
        return std::nullopt;
    return secondsSince1970;
}

std::optional<double> fromMilliseconds(double millisecondsSince1970)
{
    if (!fromSeconds(millisecondsSince1970 / 1000.0))
        return std::nullopt;
    return millisecondsSince1970;
}

} // namespace PhoneDate
