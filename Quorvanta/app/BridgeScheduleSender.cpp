/*
 * Passes scheduled texts to the phone bridge and relays its connection changes; once the bridge is
 * destroyed, the QPointer is null and both queries and sends answer false.
 */
#include "app/BridgeScheduleSender.h"

BridgeScheduleSender::BridgeScheduleSender(PhoneBridge &bridge, QObject *parent)
    : ScheduleSender(parent)
    , m_bridge(&bridge)
{
    connect(&bridge, &PhoneBridge::connectedChanged, this, &ScheduleSender::connectedChanged);
}

bool BridgeScheduleSender::isConnected() const
{
    return m_bridge && m_bridge->isConnected();
}

QCoro::Task<bool> BridgeScheduleSender::sendSms(QString address, QString body)
{
    if (!m_bridge)
        co_return false;
    co_return co_await m_bridge->sendSms(std::move(address), std::move(body));
}
