#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

#include <qcoro/qcorotask.h>

#include <chrono>

#include "bridge/BridgeManager.h"

// Keeps the bridge's now-playing state current while a screen shows it: one status request,
// then a pause, then the next; one request at a time. Also sends the playback buttons' commands.
class NowPlayingPoller : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(BridgeManager *bridge READ bridge WRITE setBridge NOTIFY bridgeChanged)
    // Polls while true.
    Q_PROPERTY(bool active READ isActive WRITE setActive NOTIFY activeChanged)
    Q_PROPERTY(int pauseMilliseconds READ pauseMilliseconds WRITE setPauseMilliseconds NOTIFY pauseChanged)

public:
    static constexpr std::chrono::milliseconds defaultPause{2000};

    explicit NowPlayingPoller(QObject *parent = nullptr);

    BridgeManager *bridge() const { return m_bridge; }
    void setBridge(BridgeManager *bridge);
    bool isActive() const { return m_active; }
    void setActive(bool active);
    int pauseMilliseconds() const { return int(m_pause.count()); }
    void setPauseMilliseconds(int milliseconds);
    // A status request is out.
    bool isPolling() const { return m_polling; }

    // "prev", "playpause" or "next"; each press sends one command.
    Q_INVOKABLE void send(const QString &action);

signals:
    void bridgeChanged();
    void activeChanged();
    void pauseChanged();
    // A status request ended, answered or not; tests wait for it.
    void pollFinished();

private:
    void requestPoll();
    QCoro::Task<> poll(quint64 generation);

    QPointer<BridgeManager> m_bridge;
    bool m_active = false;
    std::chrono::milliseconds m_pause = defaultPause;
    quint64 m_generation = 0;
    bool m_polling = false;
    QTimer m_nextPoll;
};
