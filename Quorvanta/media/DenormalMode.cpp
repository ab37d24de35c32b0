/*
 * Switches denormal flushing for the calling thread through the SSE control register or AArch64's
 * FPCR, and does nothing on other targets.
 */
#include "media/DenormalMode.h"

#if defined(__SSE__)
#include <pmmintrin.h>
#endif

#include <cstdint>

void DenormalMode::setFlushToZero(bool on)
{
#if defined(__SSE__)
    _MM_SET_FLUSH_ZERO_MODE(on ? _MM_FLUSH_ZERO_ON : _MM_FLUSH_ZERO_OFF);
    _MM_SET_DENORMALS_ZERO_MODE(on ? _MM_DENORMALS_ZERO_ON : _MM_DENORMALS_ZERO_OFF);
#elif defined(__aarch64__)
    constexpr uint64_t flushToZeroBit = uint64_t(1) << 24;
    uint64_t control = 0;
    asm volatile("mrs %0, fpcr" : "=r"(control));
    // Changes the one bit and keeps the others, such as the rounding mode.
    control = on ? control | flushToZeroBit : control & ~flushToZeroBit;
    asm volatile("msr fpcr, %0" : : "r"(control));
#else
    (void)on;
#endif
}
