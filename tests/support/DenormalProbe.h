#pragma once

#include <limits>

// Whether the calling thread flushes denormal results to zero and reads denormal inputs
// as zero (volatile: the arithmetic must happen here, at run time).
inline bool flushesDenormals()
{
    volatile float smallestNormal = std::numeric_limits<float>::min();
    volatile float denormal = std::numeric_limits<float>::denorm_min();
    volatile float halved = smallestNormal * 0.5f;
    volatile float doubled = denormal * 2.0f;
    return halved == 0.0f && doubled == 0.0f;
}
