#pragma once

#include "platform/EmissionRelay.h"

#include <QTimer>

#include <qcoro/qcorosignal.h>
#include <qcoro/qcorotask.h>

#include <chrono>

// Waits for the sender's next emission of the signal; false when the timeout came first.
// QCoro's own signal wait resumes through one queued call per emission (and its timeout resumes
// directly), so a second emission before the first resume reaches an awaiter that is gone.
// Waiting on a relay that settles once keeps every wait to a single resume.
template<typename Sender, typename Signal>
QCoro::Task<bool> nextEmission(Sender *sender, Signal signal,
                               std::chrono::milliseconds timeout = std::chrono::milliseconds(-1))
{
    EmissionRelay relay;
    QObject::connect(sender, signal, &relay, &EmissionRelay::fire);
    if (timeout.count() >= 0)
        QTimer::singleShot(timeout, &relay, &EmissionRelay::expire);
    co_await qCoro(&relay, &EmissionRelay::settled);
    co_return relay.fired();
}
