#pragma once

class PhoneBridge;

// The scheduled-message queue as the launch sequence starts it.
class ScheduleQueue
{
public:
    virtual ~ScheduleQueue() = default;
    virtual void load() = 0;
    virtual void setBridge(PhoneBridge *bridge) = 0;
    virtual void start() = 0;
};
