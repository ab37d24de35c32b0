#pragma once

#include "PhoneSimulator.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QProcess>
#include <QString>

// Test-side handle on companion.py, the companion app of one simulated phone: its
// connection code, its install, its server process and the orders a test gives it.
class CompanionSimulator
{
public:
    CompanionSimulator(PhoneSimulator &simulator, QString phone);
    ~CompanionSimulator();
    CompanionSimulator(const CompanionSimulator &) = delete;
    CompanionSimulator &operator=(const CompanionSimulator &) = delete;

    // Starts the server and waits until it listens; stop() ends it (app killed, phone gone).
    void start();
    void stop();
    bool isRunning() const { return m_process.state() == QProcess::Running; }

    // The app as installed, with this code in its preferences file ("" removes the file).
    void install();
    void setCode(const QString &code);
    // The code the app writes when its service is started.
    void setCodeOnServiceStart(const QString &code);
    // The JSON phone state the server answers from (see README.md).
    void setState(const QJsonObject &state);

    // One order on the control port; its answer.
    QJsonValue order(const QJsonObject &order);
    void push(const QString &type, const QJsonObject &payload = {});
    void closeSockets(int code);

    // What the server received and saw, in order.
    QList<QJsonObject> receivedFrames() const;
    // The payloads of the received frames of one type.
    QList<QJsonObject> receivedPayloads(const QString &type) const;
    QStringList receivedTypes() const;
    QList<QJsonObject> connectionLog() const;
    // The last connection event is a close: everything received before it is in the frame log.
    bool lastConnectionClosed() const;
    void clearLogs();

private:
    QString folder() const;
    QList<QJsonObject> readLines(const QString &name) const;

    PhoneSimulator &m_simulator;
    QString m_phone;
    QProcess m_process;
    int m_controlPort = 0;
};
