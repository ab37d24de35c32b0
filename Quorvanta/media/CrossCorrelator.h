#pragma once

#include <span>

// Cross-correlation of a signal with a shorter pattern at every lag, through FFTW
// transforms of a fixed power-of-two size planned once.
class CrossCorrelator
{
public:
    explicit CrossCorrelator(int size);
    ~CrossCorrelator();
    CrossCorrelator(const CrossCorrelator &) = delete;
    CrossCorrelator &operator=(const CrossCorrelator &) = delete;

    int size() const { return m_size; }

    // out[j] = sum over t of signal[j + t] * pattern[t], for every j < out.size() with
    // out.size() <= signal.size() - pattern.size() + 1 and signal.size() <= size().
    void correlate(std::span<const float> signal, std::span<const float> pattern, std::span<float> out);

private:
    void forward(std::span<const float> samples, void *spectrum);

    int m_size;
    float *m_samples;
    void *m_signalSpectrum;
    void *m_patternSpectrum;
    void *m_forward;
    void *m_inverse;
};
