/*
 * Keeps the held usages in the order they were pressed and builds a complete report from them
 * after each change, not a difference from the last one.
 */
#include "windows/KeyboardReportState.h"

#include "scrcpy/HIDKeyboard.h"

QByteArray KeyboardReportState::keyDown(std::optional<quint8> usage, quint8 modifierByte)
{
    m_modifierByte = modifierByte;
    // A repeat of a held key does not add it twice. When the list is full, the key held longest
    // gives way to the new one.
    if (usage && !m_heldUsages.contains(*usage)) {
        if (m_heldUsages.size() >= HIDKeyboard::maxHeldKeys)
            m_heldUsages.removeFirst();
        m_heldUsages.append(*usage);
    }
    return report();
}

QByteArray KeyboardReportState::keyUp(std::optional<quint8> usage, quint8 modifierByte)
{
    if (usage)
        m_heldUsages.removeAll(*usage);
    m_modifierByte = modifierByte;
    return report();
}

QByteArray KeyboardReportState::modifiersChanged(quint8 modifierByte)
{
    m_modifierByte = modifierByte;
    return report();
}

std::optional<QByteArray> KeyboardReportState::releaseAll()
{
    // A second call in a row therefore returns nothing.
    if (m_heldUsages.isEmpty() && m_modifierByte == 0)
        return std::nullopt;
    m_heldUsages.clear();
    m_modifierByte = 0;
    return report();
}

QByteArray KeyboardReportState::report() const
{
    return HIDKeyboard::report(m_modifierByte, m_heldUsages);
}
