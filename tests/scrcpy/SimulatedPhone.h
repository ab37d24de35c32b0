#pragma once

#include "PhoneSimulator.h"

#include <QJsonObject>
#include <QStringList>

// A simulated phone with the mirroring server: the carried jar in the resources and the
// server's settings and records in the phone's folder.
class SimulatedPhone
{
public:
    static constexpr auto serial = "R58M";

    SimulatedPhone();

    PhoneSimulator &simulator() { return m_simulator; }
    // Settings of scrcpy_server.py (size, frames, audio mode, device messages, ...).
    void configureServer(const QJsonObject &settings);
    // Hex lines of the control messages the server with this session id received.
    QStringList controlMessages(const QString &scidHex) const;
    QJsonObject serverOptions(const QString &scidHex) const;
    // Why the server with this session id ended; empty while it runs.
    QString serverExit(const QString &scidHex) const;
    // Every recorded adb command line, as one string each.
    QStringList commandLines() const;
    QStringList commandLinesContaining(const QString &word) const;

private:
    QString sessionFolder(const QString &scidHex) const;

    PhoneSimulator m_simulator;
};

// Runs the event loop until the condition holds or the time is up. The default bounds only a loaded
// machine, where each simulated adb run takes seconds.
bool waitUntil(const std::function<bool()> &condition, int timeoutMs = 30000);
