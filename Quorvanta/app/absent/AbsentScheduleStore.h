#pragma once

#include "app/ScheduleQueue.h"

// Stands in for the scheduled-message queue until it is built: holds no messages.
class AbsentScheduleStore : public ScheduleQueue
{
public:
    void load() override {}
    void setBridge(PhoneBridge *) override {}
    void start() override {}
};
