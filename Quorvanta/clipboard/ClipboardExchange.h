#pragma once

#include "clipboard/ClipboardContent.h"

#include <QObject>
#include <QString>

#include <qcoro/qcorotask.h>

#include <cstdint>
#include <optional>

class Pasteboard;

// One link's record of a two-way clipboard exchange between the desktop and a phone: what the
// phone should get from the desktop clipboard, and which of the phone's texts the desktop should
// take. The newest copy wins: a phone text the desktop could not take (a Wayland compositor
// refuses a write without fresh input) is newer than what the desktop held when it came, so that
// never goes over it, however often the desktop reports it again. Main thread only.
class ClipboardExchange : public QObject
{
    Q_OBJECT

public:
    enum class News { nothing, text, image };

    explicit ClipboardExchange(Pasteboard &pasteboard, QObject *parent = nullptr);

    // Changes before now are no news; a phone text met nothing yet. The phone's sessions report
    // from now on.
    void restart(const QString &phone);
    // One look at the desktop clipboard; a change of `ownChange` (our own write) is no news.
    // A text found new counts as known to the phone from now on.
    News look(qint64 ownChange = -1);
    // The text last known to be on both sides.
    QString lastText() const { return m_lastText; }
    // A text known to be on the phone now: the clipboards agree on it, or it went another way.
    void phoneHas(const QString &text) { m_lastText = text; }
    // The phone never got the text `look` found: copying it again sends it.
    void notDelivered(const QString &text, const QString &previous);
    // The phone's clipboard took this text; false when it is no news for the desktop (known
    // already, on the desktop clipboard now, or typed by us), else the desktop clipboard is asked
    // to take it.
    bool takePhoneText(const QString &text);

private:
    QCoro::Task<> copyToDesktop(QString text);
    bool isOlderThanThePhone(const ClipboardContent &desktop);
    bool isOnTheDesktop(const QString &text) const;
    bool isAnEchoOlderThanTheDesktop(const QString &text) const;

    Pasteboard &m_pasteboard;
    QString m_lastText;
    int m_lastChangeCount = 0;
    // What the desktop held when a phone text came that it has not taken; unknown when the phone's
    // text came while the desktop clipboard could not be read: then it is what it reads first after.
    std::optional<ClipboardContent> m_olderOnDesktop;
    bool m_olderOnDesktopUnknown = false;
    quint64 m_phoneTexts = 0;
    // The write of the phone text the desktop holds, once this link reported that text.
    quint64 m_reportedPhoneWrite = 0;
    QString m_phone;
    // This link's place among the phone's clipboard changes.
    std::uint64_t m_phoneChangesSeen;
};
