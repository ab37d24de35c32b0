#pragma once

#include <complex>
#include <span>

// A forward real FFT of a fixed size, planned once with FFTW (single precision).
class RealFft
{
public:
    explicit RealFft(int size);
    ~RealFft();
    RealFft(const RealFft &) = delete;
    RealFft &operator=(const RealFft &) = delete;

    // Fill input() with `size` samples, then call transform(); the size / 2 + 1 bins
    // are in output().
    std::span<float> input();
    void transform();
    std::span<const std::complex<float>> output() const;

private:
    int m_size;
    float *m_input;
    std::complex<float> *m_output;
    void *m_plan;
};
