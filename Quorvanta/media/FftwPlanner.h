#pragma once

#include <mutex>

// FFTW's planner is not thread-safe (executing a plan is): every plan is made and
// destroyed under this lock.
std::mutex &fftwPlannerLock();
