/*
 * Runs a callback once when a kernel timer expires, watching the timer's descriptor through a
 * socket notifier in the Qt event loop. The object made for each wait owns the descriptor and
 * deletes itself after firing, or goes earlier with its parent context.
 */
#include "bridge/ContinuousTimer.h"

#include <QTimer>

#include <sys/timerfd.h>
#include <unistd.h>

void ContinuousTimer::singleShot(std::chrono::milliseconds duration, QObject *context, std::function<void()> done)
{
    const int descriptor = timerfd_create(CLOCK_BOOTTIME, TFD_NONBLOCK | TFD_CLOEXEC);
    if (descriptor < 0) {
        // No boot-time clock: the ordinary timer still ends the wait.
        QTimer::singleShot(duration, context, std::move(done));
        return;
    }
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(duration);
    itimerspec expiry{};
    expiry.it_value.tv_sec = seconds.count();
    // The remainder below a second goes here: 1500 ms gives 1 s and 500000000 ns.
    expiry.it_value.tv_nsec = std::chrono::nanoseconds(duration - seconds).count();
    if (expiry.it_value.tv_sec == 0 && expiry.it_value.tv_nsec == 0)
        expiry.it_value.tv_nsec = 1;  // zero would disarm the timer
    // Flag 0 makes the expiry relative to now, and the zero interval from the initializer means it
    // does not repeat.
    timerfd_settime(descriptor, 0, &expiry, nullptr);
    new ContinuousTimer(descriptor, context, std::move(done));
}

ContinuousTimer::ContinuousTimer(int descriptor, QObject *context, std::function<void()> done)
    : QObject(context)
    , m_descriptor(descriptor)
    , m_notifier(std::make_unique<QSocketNotifier>(descriptor, QSocketNotifier::Read))
    , m_done(std::move(done))
{
    connect(m_notifier.get(), &QSocketNotifier::activated, this, [this] {
        // The descriptor is not read, so it stays readable after expiry and would keep activating
        // the notifier.
        m_notifier->setEnabled(false);
        // The callback is moved to a local and deletion is scheduled before the call, since the
        // callback may destroy the context and this timer with it. Nothing after the call touches
        // a member.
        const auto done = std::move(m_done);
        deleteLater();
        done();
    });
}

ContinuousTimer::~ContinuousTimer()
{
    // The notifier goes first so that it does not watch a closed descriptor.
    m_notifier.reset();
    ::close(m_descriptor);
}
