#pragma once

#include "platform/PhoneLock.h"

// One server start at a time per phone. The server deletes its jar as soon as it starts,
// so a second push to the same path at that moment would lose the other session's jar.
// Held from the push until the session's first connection arrives or its start ends.
class ServerLaunchLock : public PhoneLock
{
    Q_OBJECT

public:
    static ServerLaunchLock &shared();
};
