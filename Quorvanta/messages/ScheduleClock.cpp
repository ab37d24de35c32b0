/*
 * Supplies the process-wide clock: the time comes from Qt in UTC and waiting is left to
 * WallClockAlarm.
 */
#include "messages/ScheduleClock.h"

#include "messages/WallClockAlarm.h"

namespace {

class SystemScheduleClock : public ScheduleClock
{
public:
    QDateTime now() const override { return QDateTime::currentDateTimeUtc(); }
    void wakeAt(const QDateTime &moment, QObject *context, std::function<void()> woken) override
    {
        WallClockAlarm::set(moment, context, std::move(woken));
    }
};

} // namespace

ScheduleClock &ScheduleClock::system()
{
    // Constructed on first use and kept until the process ends.
    static SystemScheduleClock clock;
    return clock;
}
