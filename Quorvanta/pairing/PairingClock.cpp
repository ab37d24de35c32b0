/*
 * Provides the one shared real clock for the pairing waits, which reads the kernel's boot-time
 * clock and sleeps by suspending the calling coroutine, so the thread stays free.
 */
#include "pairing/PairingClock.h"

#include <qcoro/qcorotimer.h>

#include <ctime>

namespace {

class SystemPairingClock : public PairingClock
{
public:
    std::chrono::milliseconds now() const override
    {
        timespec time{};
        clock_gettime(CLOCK_BOOTTIME, &time);
        // Fractions are cut off, not rounded: 1,999,999 ns count as 1 ms.
        return std::chrono::seconds(time.tv_sec) + std::chrono::duration_cast<std::chrono::milliseconds>(
                                                       std::chrono::nanoseconds(time.tv_nsec));
    }

    QCoro::Task<> sleep(std::chrono::milliseconds duration) override { co_await QCoro::sleepFor(duration); }
};

} // namespace

PairingClock &PairingClock::system()
{
    static SystemPairingClock clock;
    return clock;
}
