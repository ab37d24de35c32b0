/*
 * One process-wide mutex, created on first use; C++ makes that initialisation thread-safe.
 */
#include "media/FftwPlanner.h"

std::mutex &fftwPlannerLock()
{
    static std::mutex lock;
    return lock;
}
