#include "clipboard/ClipboardExchange.h"

#include "clipboard/Pasteboard.h"
#include "scrcpy/TypedTextGuard.h"

#include <QPointer>

namespace {
// Canonically equivalent texts are the same text.
bool sameText(const QString &a, const QString &b)
{
    return a.normalized(QString::NormalizationForm_C) == b.normalized(QString::NormalizationForm_C);
}
} // namespace

ClipboardExchange::ClipboardExchange(Pasteboard &pasteboard, QObject *parent)
    : QObject(parent)
    , m_pasteboard(pasteboard)
    , m_lastChangeCount(pasteboard.changeCount())
    , m_phoneChangesSeen(pasteboard.phoneChanges(m_phone).end())
{
}

void ClipboardExchange::restart(const QString &phone)
{
    m_lastChangeCount = m_pasteboard.changeCount();
    m_phone = phone;
    m_phoneChangesSeen = m_pasteboard.phoneChanges(phone).end();
    m_olderOnDesktop.reset();
    m_olderOnDesktopUnknown = false;
}

// A Wayland client without the focus reads a clipboard of unknown age: it waits for the focus.
ClipboardExchange::News ClipboardExchange::look(qint64 ownChange)
{
    if (!m_pasteboard.canRead())
        return News::nothing;
    if (std::exchange(m_olderOnDesktopUnknown, false))
        m_olderOnDesktop = m_pasteboard.content();
    const int count = m_pasteboard.changeCount();
    if (count == m_lastChangeCount)
        return News::nothing;
    m_lastChangeCount = count;
    // A secret (a one-time code of ours, a password) never leaves, however the clipboard reports it.
    // The phone's text, which another link put there, is the phone's already.
    if (count == ownChange || count == m_pasteboard.phoneTextChange() || m_pasteboard.holdsSecret())
        return News::nothing;
    const ClipboardContent desktop = m_pasteboard.content();
    const bool hasText = desktop.text && !desktop.text->isEmpty();
    if (!hasText && !desktop.image)
        return News::nothing;
    if (isOlderThanThePhone(desktop) || (hasText && sameText(*desktop.text, m_lastText)))
        return News::nothing;
    if (!hasText)
        return News::image;
    m_lastText = *desktop.text;
    m_pasteboard.sentToPhone(m_lastText);
    return News::text;
}

void ClipboardExchange::notDelivered(const QString &text, const QString &previous)
{
    if (m_lastText == text)
        m_lastText = previous;
}

bool ClipboardExchange::takePhoneText(const QString &text)
{
    const bool olderEcho = isAnEchoOlderThanTheDesktop(text);
    if (m_pasteboard.heldPhoneWrite() != 0 && isOnTheDesktop(text))
        m_reportedPhoneWrite = m_pasteboard.heldPhoneWrite();
    if (text.isEmpty())
        return false;
    // Another session of the phone brought this copy already, and newer ones since.
    const bool late = m_pasteboard.phoneChanges(m_phone).isLate(text, m_phoneChangesSeen);
    if (sameText(text, m_lastText))
        return false;
    const bool typedHere = TypedTextGuard::shared().contains(text);
    m_lastText = text;
    // The phone reports the desktop's own text, sent there through another link, on this one too:
    // writing it again would spend the input serial the phone's next copy needs.
    if (late || typedHere || olderEcho || isOnTheDesktop(text))
        return false;
    if (!m_olderOnDesktop && !m_olderOnDesktopUnknown) {
        if (m_pasteboard.canRead())
            m_olderOnDesktop = m_pasteboard.content();
        else
            m_olderOnDesktopUnknown = true;
    }
    copyToDesktop(text);
    return true;
}

// Only the newest phone text's answer counts: an older one was replaced meanwhile. A refused
// write leaves the desktop's changes since for `look` to find.
QCoro::Task<> ClipboardExchange::copyToDesktop(QString text)
{
    QPointer<ClipboardExchange> self(this);
    const quint64 phoneText = ++m_phoneTexts;
    const bool landed = co_await m_pasteboard.setPhoneText(text);
    if (!self || phoneText != m_phoneTexts || !landed)
        co_return;
    m_olderOnDesktop.reset();
    m_olderOnDesktopUnknown = false;
    m_lastChangeCount = m_pasteboard.changeCount();
    m_reportedPhoneWrite = m_pasteboard.heldPhoneWrite();
}

bool ClipboardExchange::isOnTheDesktop(const QString &text) const
{
    const std::optional<QString> desktop = m_pasteboard.plainText();
    return m_pasteboard.canRead() && desktop && sameText(*desktop, text);
}

// Each of the phone's sessions reports the phone's copies in order, the texts we sent there
// included. Our text reported before this link reported the phone text the desktop took after
// sending it is only its echo, older than what the desktop holds.
bool ClipboardExchange::isAnEchoOlderThanTheDesktop(const QString &text) const
{
    const quint64 held = m_pasteboard.heldPhoneWrite();
    return held != 0 && held != m_reportedPhoneWrite && m_pasteboard.startedAfterTheLastSend(held)
        && sameText(text, m_pasteboard.lastSentToPhone());
}

// Once the desktop holds anything else, that is newer than the phone's text.
bool ClipboardExchange::isOlderThanThePhone(const ClipboardContent &desktop)
{
    if (m_olderOnDesktop == desktop)
        return true;
    m_olderOnDesktop.reset();
    return false;
}
