/*
 * Stores the outcome before signalling, so whoever settled() resumes can already read fired().
 */
#include "platform/EmissionRelay.h"

void EmissionRelay::settle(bool fired)
{
    if (m_outcome)
        return;
    m_outcome = fired;
    Q_EMIT settled();
}
