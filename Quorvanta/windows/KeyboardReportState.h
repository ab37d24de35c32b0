#pragma once

#include <QByteArray>
#include <QList>
#include <QtGlobal>

#include <optional>

// The keys held on the phone's virtual boot keyboard and its modifier byte; each change gives
// the 8-byte report to send. Held keys survive a session change, so a restart keeps them.
class KeyboardReportState
{
public:
    // A key went down (or repeats); the report is due in every case.
    QByteArray keyDown(std::optional<quint8> usage, quint8 modifierByte);
    // A key came up; the report is due also for keys without a usage.
    QByteArray keyUp(std::optional<quint8> usage, quint8 modifierByte);
    QByteArray modifiersChanged(quint8 modifierByte);
    // Focus left: the all-zero report when anything was held, else nothing.
    std::optional<QByteArray> releaseAll();

    const QList<quint8> &heldUsages() const { return m_heldUsages; }
    quint8 modifierByte() const { return m_modifierByte; }

private:
    QByteArray report() const;

    QList<quint8> m_heldUsages;
    quint8 m_modifierByte = 0;
};
