#pragma once

#include <QJsonObject>
#include <QProcess>
#include <QString>

#include <optional>

// The camera program run against the test PipeWire daemon, with the test's own runtime folder
// (so the sink socket is private to the test).
class CameraExtensionProcess {
public:
    CameraExtensionProcess();
    ~CameraExtensionProcess();

    // Points this test process at the fixture's PipeWire daemon; false when it is not running.
    static bool useFixtureDaemon();
    // The node named quorvanta-camera as pw-dump shows it, if it is there.
    static std::optional<QJsonObject> dumpedNode();

    // Starts the program and waits until its node is registered and its socket listens.
    bool start();
    // Stops it with SIGTERM; its exit status, or -1 when it did not exit by itself.
    int stop();
    qint64 pid() const { return m_process.processId(); }
    QString socketPath() const;
    // What the program has logged so far.
    QString output();
    // CPU time the program has used so far, over all its threads.
    std::chrono::nanoseconds cpuTime() const;

private:
    QProcess m_process;
    QString m_output;
};
