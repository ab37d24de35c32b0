/*
 * Runs a loop of status requests on the bridge: requestPoll starts poll, and when the request ends
 * poll either arms the single-shot timer or calls requestPoll again. requestPoll starts nothing
 * while a request is out or the timer runs, so the setters can call it freely. m_generation rises
 * with each switch of active.
 */
#include "home/NowPlayingPoller.h"

#include "bridge/BridgeManager.h"

NowPlayingPoller::NowPlayingPoller(QObject *parent)
    : QObject(parent)
{
    m_nextPoll.setSingleShot(true);
    connect(&m_nextPoll, &QTimer::timeout, this, &NowPlayingPoller::requestPoll);
}

void NowPlayingPoller::setBridge(BridgeManager *bridge)
{
    if (bridge == m_bridge)
        return;
    m_bridge = bridge;
    emit bridgeChanged();
    requestPoll();
}

void NowPlayingPoller::setActive(bool active)
{
    if (active == m_active)
        return;
    m_active = active;
    // Marks a request still out as belonging to an old round: off and on again during round 0
    // makes this 2, so that request's end polls at once instead of pausing.
    ++m_generation;
    m_nextPoll.stop();
    emit activeChanged();
    requestPoll();
}

void NowPlayingPoller::setPauseMilliseconds(int milliseconds)
{
    if (milliseconds == m_pause.count())
        return;
    m_pause = std::chrono::milliseconds(milliseconds);
    emit pauseChanged();
}

void NowPlayingPoller::send(const QString &action)
{
    if (m_bridge)
        m_bridge->sendMediaCommand(action);
}

void NowPlayingPoller::requestPoll()
{
    // A request still out hands over to the next round when it ends.
    if (m_polling || !m_active || !m_bridge || m_nextPoll.isActive())
        return;
    poll(m_generation);
}

QCoro::Task<> NowPlayingPoller::poll(quint64 generation)
{
    QPointer<NowPlayingPoller> self(this);
    m_polling = true;
    QPointer<BridgeManager> bridge = m_bridge;
    co_await bridge->refreshNowPlaying();
    // The poller may be destroyed during the wait, so no member is touched before this check.
    if (!self)
        co_return;
    m_polling = false;
    emit pollFinished();
    if (generation == m_generation)
        m_nextPoll.start(m_pause);
    else
        requestPoll();
}
