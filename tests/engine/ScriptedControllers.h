/*
 * Holds controller readings in a map that the test edits, and updates the map before emitting the
 * matching signal, so a slot that asks for a reading sees the new state.
 */
#pragma once

#include "engine/GameControllerSource.h"

#include <QMap>

// Plays the platform: the test connects controllers and moves their elements.
class ScriptedControllers : public GameControllerSource
{
public:
    void startWatching() override { ++watchers; }
    void stopWatching() override { --watchers; }
    QList<int> controllers() const override { return readings.keys(); }
    GameControllerReading reading(int controller) const override { return readings.value(controller); }

    void connectController(int id)
    {
        readings.insert(id, {});
        emit controllerConnected(id);
    }
    void disconnectController(int id)
    {
        readings.remove(id);
        emit controllerDisconnected(id);
    }
    void change(int id, const GameControllerReading &reading)
    {
        readings[id] = reading;
        emit controllerChanged(id);
    }

    QMap<int, GameControllerReading> readings;
    // Starts minus stops, so a balanced user brings it back to zero.
    int watchers = 0;
};
