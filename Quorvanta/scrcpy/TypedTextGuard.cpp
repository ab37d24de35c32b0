/*
 * Keeps recorded texts with their times and tells whether an equal one was recorded within the
 * lifetime; both calls prune first, so no timer is needed.
 */
#include "scrcpy/TypedTextGuard.h"

#include <QCoreApplication>
#include <QThread>

namespace {

constexpr std::chrono::milliseconds lifetime{3000};

// NFC makes both spellings of a letter equal: "é" as one code point matches "e" followed by a
// combining accent.
QString canonical(const QString &text) { return text.normalized(QString::NormalizationForm_C); }

void assertMainThread()
{
    Q_ASSERT(!QCoreApplication::instance() || QThread::currentThread() == QCoreApplication::instance()->thread());
}

} // namespace

TypedTextGuard &TypedTextGuard::shared()
{
    static TypedTextGuard guard;
    return guard;
}

TypedTextGuard::TypedTextGuard(Clock clock) : m_clock(std::move(clock)) {}

void TypedTextGuard::record(const QString &text)
{
    assertMainThread();
    prune();
    m_entries.append({canonical(text), m_clock()});
}

bool TypedTextGuard::contains(const QString &text)
{
    assertMainThread();
    prune();
    const QString wanted = canonical(text);
    return std::any_of(m_entries.cbegin(), m_entries.cend(),
                       [&](const Entry &entry) { return entry.text == wanted; });
}

void TypedTextGuard::prune()
{
    const auto cutoff = m_clock() - lifetime;
    // An entry exactly 3000 ms old is kept; at 3001 ms it goes.
    m_entries.removeIf([&](const Entry &entry) { return entry.date < cutoff; });
}
