/*
 * Searches the recorded hashes from the session's position on for a reported text, and appends its
 * hash when none matches.
 */
#include "clipboard/PhoneClipboardChanges.h"

#include <QHash>

#include <algorithm>

bool PhoneClipboardChanges::isLate(const QString &text, std::uint64_t &position)
{
    // Canonically equivalent texts are the same text.
    const std::size_t change = qHash(text.normalized(QString::NormalizationForm_C));
    const std::uint64_t from = std::max(position, m_first);
    for (std::uint64_t known = from; known < end(); ++known) {
        if (m_changes[known - m_first] == change) {
            position = known + 1;
            // With changes 0 to 2 recorded, a match at 1 moves position to 2, below end() 3: late.
            return position < end();
        }
    }
    m_changes.push_back(change);
    if (m_changes.size() > kept) {
        m_changes.pop_front();
        ++m_first;
    }
    position = end();
    return false;
}
