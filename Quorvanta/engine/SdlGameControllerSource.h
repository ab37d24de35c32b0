#pragma once

#include "engine/GameControllerSource.h"

#include <QHash>
#include <QTimer>

struct _SDL_GameController;

// Game controllers through SDL's game-controller API, polled on the main thread while watched.
// One per process, because SDL's event queue is.
class SdlGameControllerSource : public GameControllerSource
{
    Q_OBJECT

public:
    static SdlGameControllerSource &shared();
    ~SdlGameControllerSource() override;

    void startWatching() override;
    void stopWatching() override;
    QList<int> controllers() const override;
    GameControllerReading reading(int controller) const override;

private:
    SdlGameControllerSource();
    void openPresentControllers();
    bool open(int deviceIndex);
    void close(int controller);
    void closeAll();
    void poll();

    QTimer m_pollTimer;
    QHash<int, _SDL_GameController *> m_open;
    QList<int> m_order;
    int m_watchers = 0;
};
