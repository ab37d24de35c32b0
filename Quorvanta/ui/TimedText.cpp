/*
 * Holds one text, reports its changes through a callback and clears it by timer.
 */
#include "ui/TimedText.h"

#include <QTimer>

TimedText::TimedText(QObject *owner, std::chrono::milliseconds lifetime, std::function<void()> changed)
    : m_owner(owner)
    , m_lifetime(lifetime)
    , m_changed(std::move(changed))
{
}

void TimedText::show(const QString &text)
{
    if (text != m_text) {
        m_text = text;
        m_changed();
    }
    QTimer::singleShot(m_lifetime, m_owner, [this, text] {
        // A timer left from an older text finds another one here and leaves it.
        if (m_text != text)
            return;
        m_text.clear();
        m_changed();
    });
}
