#pragma once

#include "bridge/WaitClock.h"

#include <QObject>

#include <qcoro/qcorotask.h>

#include <chrono>

// The handle of one periodic loop: the owner keeps it in a field and cancels it; the loop keeps
// its own reference, so "is the field still my handle" is a pointer comparison and a loop
// outlives neither its cancellation nor its owner.
class WatchHandle : public QObject
{
    Q_OBJECT

public:
    bool isCancelled() const { return m_cancelled; }
    // Ends the current wait early; the loop sees the cancellation when it resumes.
    void cancel();
    // Waits the duration on the clock; a cancellation ends the wait early, without error.
    QCoro::Task<> sleep(WaitClock &clock, std::chrono::milliseconds duration);

signals:
    // The current wait is over: its time has passed or the loop was cancelled.
    void woke();

private:
    bool m_cancelled = false;
    quint64 m_wait = 0;
};
