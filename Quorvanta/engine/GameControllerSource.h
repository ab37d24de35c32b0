#pragma once

#include "engine/GameControllerReading.h"

#include <QList>
#include <QObject>

// Where game controllers come from: the platform's controllers, or a scripted source in tests.
// Controllers are named by an id that stays the same while the controller is connected.
class GameControllerSource : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // Watching is counted: the source runs while at least one watcher wants it.
    virtual void startWatching() = 0;
    virtual void stopWatching() = 0;
    // Connected controllers with a full gamepad layout, in the platform's order.
    virtual QList<int> controllers() const = 0;
    virtual GameControllerReading reading(int controller) const = 0;

signals:
    void controllerConnected(int controller);
    void controllerDisconnected(int controller);
    // Once for every change of one element (button, trigger or stick axis).
    void controllerChanged(int controller);
};
