/*
 * Correlates two real signals by multiplying their spectra instead of summing at each lag.
 * correlate() sends both inputs through forward(), combines the spectra in place and runs the
 * inverse plan back into m_samples. That buffer and both spectra are shared scratch space, so one
 * object cannot serve two threads at once.
 */
#include "media/CrossCorrelator.h"

#include "media/FftwPlanner.h"

#include <fftw3.h>

#include <algorithm>

CrossCorrelator::CrossCorrelator(int size)
    : m_size(size)
    , m_samples(fftwf_alloc_real(size))
    , m_signalSpectrum(fftwf_alloc_complex(size / 2 + 1))
    , m_patternSpectrum(fftwf_alloc_complex(size / 2 + 1))
{
    auto *spectrum = static_cast<fftwf_complex *>(m_signalSpectrum);
    // FFTW's planner is not thread-safe, so making and destroying plans takes a shared lock;
    // executing them needs none.
    std::lock_guard guard(fftwPlannerLock());
    m_forward = fftwf_plan_dft_r2c_1d(size, m_samples, spectrum, FFTW_ESTIMATE);
    m_inverse = fftwf_plan_dft_c2r_1d(size, spectrum, m_samples, FFTW_ESTIMATE);
}

CrossCorrelator::~CrossCorrelator()
{
    {
        std::lock_guard guard(fftwPlannerLock());
        fftwf_destroy_plan(static_cast<fftwf_plan>(m_forward));
        fftwf_destroy_plan(static_cast<fftwf_plan>(m_inverse));
    }
    fftwf_free(m_samples);
    fftwf_free(m_signalSpectrum);
    fftwf_free(m_patternSpectrum);
}

void CrossCorrelator::forward(std::span<const float> samples, void *spectrum)
{
    std::copy(samples.begin(), samples.end(), m_samples);
    // Zero padding clears what the previous transform left in the shared buffer.
    std::fill(m_samples + samples.size(), m_samples + m_size, 0.0f);
    fftwf_execute_dft_r2c(static_cast<fftwf_plan>(m_forward), m_samples, static_cast<fftwf_complex *>(spectrum));
}

// The inverse transform of S * conj(P) is the circular correlation; with the signal no
// longer than the transform, the lags asked for never wrap around.
void CrossCorrelator::correlate(std::span<const float> signal, std::span<const float> pattern,
                                std::span<float> out)
{
    forward(signal, m_signalSpectrum);
    forward(pattern, m_patternSpectrum);
    auto *s = static_cast<fftwf_complex *>(m_signalSpectrum);
    const auto *p = static_cast<const fftwf_complex *>(m_patternSpectrum);
    for (int k = 0; k <= m_size / 2; ++k) {
        // Both parts are computed before either is stored, because s is overwritten in place.
        const float re = s[k][0] * p[k][0] + s[k][1] * p[k][1];
        const float im = s[k][1] * p[k][0] - s[k][0] * p[k][1];
        s[k][0] = re;
        s[k][1] = im;
    }
    fftwf_execute(static_cast<fftwf_plan>(m_inverse));
    // FFTW leaves its transforms unscaled: forward then inverse multiplies by the size.
    const float scale = 1.0f / m_size;
    for (size_t j = 0; j < out.size(); ++j)
        out[j] = m_samples[j] * scale;
}
