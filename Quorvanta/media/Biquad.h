#pragma once

// A second-order filter in transposed direct form II, coefficients normalised so a0 = 1.
struct Biquad {
    float b0 = 1.0f;
    float b1 = 0.0f;
    float b2 = 0.0f;
    float a1 = 0.0f;
    float a2 = 0.0f;
    float z1 = 0.0f;
    float z2 = 0.0f;

    // RBJ cookbook high-pass at f0 Hz with quality q, sample rate fs.
    static Biquad highPass(float f0, float q, float fs);
    // RBJ cookbook notch at f Hz with Q = 12 at 48 kHz.
    static Biquad notch(float f);

    float step(float x)
    {
        const float y = b0 * x + z1;
        z1 = z2 + (b1 * x - a1 * y);
        z2 = b2 * x - a2 * y;
        return y;
    }
};
