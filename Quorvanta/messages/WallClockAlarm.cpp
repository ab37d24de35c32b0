#include "messages/WallClockAlarm.h"

#include <QTimer>

#include <sys/timerfd.h>
#include <unistd.h>

void WallClockAlarm::set(const QDateTime &moment, QObject *context, std::function<void()> ring)
{
    const int descriptor = timerfd_create(CLOCK_REALTIME, TFD_NONBLOCK | TFD_CLOEXEC);
    const qint64 milliseconds = std::max<qint64>(moment.toMSecsSinceEpoch(), 1);
    itimerspec expiry{};
    expiry.it_value.tv_sec = milliseconds / 1000;
    expiry.it_value.tv_nsec = (milliseconds % 1000) * 1000000;
    if (descriptor < 0
        || timerfd_settime(descriptor, TFD_TIMER_ABSTIME | TFD_TIMER_CANCEL_ON_SET, &expiry, nullptr) != 0) {
        if (descriptor >= 0)
            ::close(descriptor);
        // No wall-clock timer: an elapsed-time wait, which a suspend lengthens.
        const qint64 wait = std::max<qint64>(QDateTime::currentDateTimeUtc().msecsTo(moment), 0);
        QTimer::singleShot(std::chrono::milliseconds(wait), context, std::move(ring));
        return;
    }
    new WallClockAlarm(descriptor, context, std::move(ring));
}

WallClockAlarm::WallClockAlarm(int descriptor, QObject *context, std::function<void()> ring)
    : QObject(context)
    , m_descriptor(descriptor)
    , m_notifier(std::make_unique<QSocketNotifier>(descriptor, QSocketNotifier::Read))
    , m_ring(std::move(ring))
{
    // Readable when the moment came, and also (the read then fails with ECANCELED) when the
    // clock was set: either way the owner looks at the time again.
    connect(m_notifier.get(), &QSocketNotifier::activated, this, [this] {
        m_notifier->setEnabled(false);
        const auto ring = std::move(m_ring);
        deleteLater();
        ring();
    });
}

WallClockAlarm::~WallClockAlarm()
{
    m_notifier.reset();
    ::close(m_descriptor);
}
