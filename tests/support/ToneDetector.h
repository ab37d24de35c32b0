#pragma once

#include <span>

// Power of one frequency in a block of 48 kHz samples (Goertzel), normalised by the block
// length squared: a sine of amplitude A gives about (A / 2)^2.
double tonePower(std::span<const float> samples, double frequency);
