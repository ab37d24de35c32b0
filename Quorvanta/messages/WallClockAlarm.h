#pragma once

#include <QDateTime>
#include <QObject>
#include <QSocketNotifier>

#include <functional>
#include <memory>

// A one-shot alarm at a moment of the wall clock (an absolute CLOCK_REALTIME timer): it rings on
// time after a suspend, and early when someone sets the clock, so a wait never outlives a clock
// change. Qt's timers count elapsed time instead and stop during a suspend.
class WallClockAlarm : public QObject
{
    Q_OBJECT

public:
    static void set(const QDateTime &moment, QObject *context, std::function<void()> ring);

    ~WallClockAlarm() override;

private:
    WallClockAlarm(int descriptor, QObject *context, std::function<void()> ring);

    int m_descriptor;
    std::unique_ptr<QSocketNotifier> m_notifier;
    std::function<void()> m_ring;
};
