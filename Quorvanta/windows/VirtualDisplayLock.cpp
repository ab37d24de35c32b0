/*
 * Hands out the single lock, created at the first call.
 */
#include "windows/VirtualDisplayLock.h"

VirtualDisplayLock &VirtualDisplayLock::shared()
{
    static VirtualDisplayLock lock;
    return lock;
}
