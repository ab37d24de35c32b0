/*
 * Keeps one process-wide count of the bytes reserved for decodes, and makes reserve() block until
 * a new request fits under inFlight. A Reservation gives its bytes back when destroyed, which
 * wakes the waiting callers.
 */
#include "platform/picture/PictureBudget.h"

#include <QMutex>
#include <QWaitCondition>

#include <algorithm>

namespace {

struct Ledger
{
    QMutex mutex;
    QWaitCondition released;
    qint64 held = 0;
};

Ledger &ledger()
{
    static Ledger shared;
    return shared;
}

} // namespace

// The source is left with 0 bytes, so its destructor releases nothing and the bytes are given back
// once.
PictureBudget::Reservation::Reservation(Reservation &&other) noexcept
    : m_bytes(std::exchange(other.m_bytes, 0))
{
}

PictureBudget::Reservation::~Reservation()
{
    if (m_bytes > 0)
        PictureBudget::release(m_bytes);
}

PictureBudget::Reservation PictureBudget::reserve(qint64 bytes)
{
    bytes = std::clamp<qint64>(bytes, 0, perDecode);
    Ledger &shared = ledger();
    QMutexLocker lock(&shared.mutex);
    // Every decode is done in bounded time and gives its bytes back, so the wait ends.
    while (shared.held + bytes > inFlight)
        shared.released.wait(&shared.mutex);
    shared.held += bytes;
    return Reservation(bytes);
}

qint64 PictureBudget::held()
{
    Ledger &shared = ledger();
    QMutexLocker lock(&shared.mutex);
    return shared.held;
}

void PictureBudget::release(qint64 bytes)
{
    Ledger &shared = ledger();
    QMutexLocker lock(&shared.mutex);
    shared.held -= bytes;
    // Waiters may want different amounts, so all wake and each checks its own again.
    shared.released.wakeAll();
}
