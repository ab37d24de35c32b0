/*
 * Hands out one launch lock for the whole process, created on first use.
 */
#include "scrcpy/ServerLaunchLock.h"

ServerLaunchLock &ServerLaunchLock::shared()
{
    static ServerLaunchLock lock;
    return lock;
}
