#pragma once

#include <qcoro/qcorotask.h>

#include <chrono>

// The time base of the pairing waits; tests put a virtual one in its place.
class PairingClock
{
public:
    virtual ~PairingClock() = default;
    // A monotonic time that keeps counting while the computer sleeps.
    virtual std::chrono::milliseconds now() const = 0;
    virtual QCoro::Task<> sleep(std::chrono::milliseconds duration) = 0;

    static PairingClock &system();
};
