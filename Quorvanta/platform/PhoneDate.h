#pragma once

#include <optional>

// Dates the phone sends as numbers. Only dates a date label can show (years 1 to 9999) are kept:
// any other number reads as no date, so no screen or export turns it into an integer it overflows.
namespace PhoneDate {

std::optional<double> fromSeconds(double secondsSince1970);
std::optional<double> fromMilliseconds(double millisecondsSince1970);

} // namespace PhoneDate
