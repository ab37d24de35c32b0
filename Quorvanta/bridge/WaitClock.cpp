/*
 * Implements the shared wait clock as a stateless forwarder to ContinuousTimer, built on the first
 * call to continuous() and reused afterwards.
 */
#include "bridge/WaitClock.h"

#include "bridge/ContinuousTimer.h"

namespace {

class ContinuousWaitClock final : public WaitClock
{
public:
    void after(std::chrono::milliseconds duration, QObject *context, std::function<void()> done) override
    {
        ContinuousTimer::singleShot(duration, context, std::move(done));
    }
};

} // namespace

WaitClock &WaitClock::continuous()
{
    static ContinuousWaitClock clock;
    return clock;
}
