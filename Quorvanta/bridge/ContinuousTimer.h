#pragma once

#include <QObject>
#include <QSocketNotifier>

#include <chrono>
#include <functional>
#include <memory>

// A one-shot timer on the clock that keeps counting while the computer sleeps (CLOCK_BOOTTIME):
// a wait that spans a suspend ends on time, not its full length after the resume. Qt's timers
// stop counting during a suspend.
class ContinuousTimer : public QObject
{
    Q_OBJECT

public:
    // Calls done once after the duration, unless the timer (or context) is destroyed first.
    static void singleShot(std::chrono::milliseconds duration, QObject *context, std::function<void()> done);

    ~ContinuousTimer() override;

private:
    ContinuousTimer(int descriptor, QObject *context, std::function<void()> done);

    int m_descriptor;
    std::unique_ptr<QSocketNotifier> m_notifier;
    std::function<void()> m_done;
};
