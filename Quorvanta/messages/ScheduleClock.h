#pragma once

#include <QDateTime>
#include <QObject>

#include <functional>

// The wall clock the scheduled messages are due by; tests set the time by hand.
class ScheduleClock
{
public:
    virtual ~ScheduleClock() = default;

    virtual QDateTime now() const = 0;
    // Calls woken once when the wall clock reaches the moment, or earlier when the clock is set
    // (the caller then checks the time again); never after context is destroyed.
    virtual void wakeAt(const QDateTime &moment, QObject *context, std::function<void()> woken) = 0;

    // The system clock: a wait spans a suspend and follows a change of the time.
    static ScheduleClock &system();
};
