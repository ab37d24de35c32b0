#pragma once

#include "platform/PhoneLock.h"

// One new virtual display at a time per phone: held from the snapshot of the phone's displays
// until the new one is found (or the wait ends), so two app windows opened together each find
// their own display and never both the newest.
class VirtualDisplayLock : public PhoneLock
{
    Q_OBJECT

public:
    static VirtualDisplayLock &shared();
};
