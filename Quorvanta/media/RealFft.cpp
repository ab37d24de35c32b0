/*
 * Binds one FFTW plan to two buffers owned by the object, so each transform overwrites the
 * previous output and the spans handed out last as long as the object.
 */
#include "media/RealFft.h"

#include "media/FftwPlanner.h"

#include <fftw3.h>

RealFft::RealFft(int size)
    : m_size(size)
    , m_input(fftwf_alloc_real(size))
    , m_output(reinterpret_cast<std::complex<float> *>(fftwf_alloc_complex(size / 2 + 1)))
{
    std::lock_guard guard(fftwPlannerLock());
    // FFTW_ESTIMATE skips timing trials, which keeps the hold on the shared lock short.
    m_plan = fftwf_plan_dft_r2c_1d(size, m_input, reinterpret_cast<fftwf_complex *>(m_output),
                                   FFTW_ESTIMATE);
}

RealFft::~RealFft()
{
    {
        std::lock_guard guard(fftwPlannerLock());
        fftwf_destroy_plan(static_cast<fftwf_plan>(m_plan));
    }
    // Freed only after the plan that refers to them is gone.
    fftwf_free(m_input);
    fftwf_free(m_output);
}

std::span<float> RealFft::input()
{
    return {m_input, static_cast<size_t>(m_size)};
}

void RealFft::transform()
{
    fftwf_execute(static_cast<fftwf_plan>(m_plan));
}

std::span<const std::complex<float>> RealFft::output() const
{
    return {m_output, static_cast<size_t>(m_size / 2 + 1)};
}
