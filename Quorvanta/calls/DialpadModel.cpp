/*
 * Edits the typed number and announces each change; deleting during a call alters only this text,
 * since tones already sent cannot be taken back.
 */
#include "calls/DialpadModel.h"

#include "bridge/BridgeManager.h"

void DialpadModel::setBridge(BridgeManager *bridge)
{
    if (bridge == m_bridge)
        return;
    m_bridge = bridge;
    emit bridgeChanged();
}

void DialpadModel::press(const QString &digit)
{
    m_number += digit;
    emit numberChanged();
    if (m_bridge && m_bridge->activeCall())
        m_bridge->sendDtmf(digit);
}

void DialpadModel::deleteLast()
{
    if (m_number.isEmpty())
        return;
    m_number.chop(1);
    emit numberChanged();
}
