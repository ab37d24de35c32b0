#pragma once

#include <QObject>

#include <chrono>
#include <functional>

// Where the bridge measures its waits (the toast, the polls); tests drive a clock by hand.
class WaitClock
{
public:
    virtual ~WaitClock() = default;

    // Calls done once after the duration, unless context is destroyed first.
    virtual void after(std::chrono::milliseconds duration, QObject *context, std::function<void()> done) = 0;

    // The clock that keeps counting while the computer sleeps.
    static WaitClock &continuous();
};
