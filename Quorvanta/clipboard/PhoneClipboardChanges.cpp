#include "clipboard/PhoneClipboardChanges.h"

#include <algorithm>

bool PhoneClipboardChanges::isLate(const QString &text, std::uint64_t &position)
{
    // Canonically equivalent texts are the same text.
    const QString normalized = text.normalized(QString::NormalizationForm_C);
    const std::uint64_t from = std::max(position, m_first);
    for (std::uint64_t change = from; change < end(); ++change) {
        if (m_texts[change - m_first] == normalized) {
            position = change + 1;
            return position < end();
        }
    }
    m_texts.push_back(normalized);
    if (m_texts.size() > kept) {
        m_texts.pop_front();
        ++m_first;
    }
    position = end();
    return false;
}
