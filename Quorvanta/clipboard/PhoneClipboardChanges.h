#pragma once

#include <QString>

#include <cstddef>
#include <cstdint>
#include <deque>

// The phone's clipboard changes as its sessions reported them, oldest first. Each session reports
// every change, in order, at its own pace: a report of a change another session brought already
// is late, and must not go over the phone's newer texts. Main thread only.
class PhoneClipboardChanges
{
public:
    // Where a session starting now is: it reports the changes after this one.
    std::uint64_t end() const { return m_first + m_changes.size(); }
    // Whether a session at `position` reports a change another session brought already, older
    // than the phone's newest. Moves the session past the change, recording it first when it is
    // new. A report of the newest change is not late: the first report's write may not have
    // landed, and this one tries it again.
    bool isLate(const QString &text, std::uint64_t &position);

private:
    // A session that far behind reports it as news, as it would without this record.
    static constexpr std::size_t kept = 64;

    // Each text's hash: a phone text may be long, or a secret.
    std::deque<std::size_t> m_changes;
    std::uint64_t m_first = 0;
};
