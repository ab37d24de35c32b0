/*
 * Runs a Python script as the companion app of one simulated phone and talks to it in two ways.
 * Files in the phone's companion folder carry settings in and logs out, while a local control port
 * takes orders that are answered at once. Orders need start() first, because it learns the port;
 * the files can be written and read without a running process.
 */
#include "CompanionSimulator.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QTcpSocket>
#include <QThread>

CompanionSimulator::CompanionSimulator(PhoneSimulator &simulator, QString phone)
    : m_simulator(simulator)
    , m_phone(std::move(phone))
{
    // Created here so that state and code files can be written before start().
    QDir().mkpath(folder());
}

CompanionSimulator::~CompanionSimulator()
{
    stop();
}

QString CompanionSimulator::folder() const
{
    return m_simulator.stateDir() + QStringLiteral("/phones/") + m_phone + QStringLiteral("/companion");
}

void CompanionSimulator::start()
{
    // The file's appearance is the sign that the script is ready. A leftover one would end the
    // wait below too early and supply an old port.
    QFile::remove(folder() + QStringLiteral("/ports.json"));
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.start(QStringLiteral("/usr/bin/python3"),
                    {qEnvironmentVariable("QUORVANTA_SOURCE_DIR") + QStringLiteral("/tests/phonesim/companion.py"),
                     m_simulator.stateDir(), m_phone});
    const QDeadlineTimer deadline(10000);
    QFile ports(folder() + QStringLiteral("/ports.json"));
    while (!ports.exists()) {
        // Gives up after ten seconds, or sooner if the process has ended. The file is read as soon
        // as it exists, so the script must put it in place complete.
        if (deadline.hasExpired() || m_process.state() == QProcess::NotRunning)
            qFatal("companion simulator did not start");
        QThread::msleep(20);
    }
    ports.open(QIODevice::ReadOnly);
    m_controlPort = QJsonDocument::fromJson(ports.readAll()).object().value(QStringLiteral("control")).toInt();
}

void CompanionSimulator::stop()
{
    // Makes repeated calls harmless, including the one from the destructor after an explicit
    // stop().
    if (m_process.state() == QProcess::NotRunning)
        return;
    m_process.kill();
    m_process.waitForFinished(5000);
    QFile::remove(folder() + QStringLiteral("/ports.json"));
}

void CompanionSimulator::install()
{
    QFile packages(m_simulator.stateDir() + QStringLiteral("/phones/") + m_phone + QStringLiteral("/packages.txt"));
    // Appending keeps the packages already listed.
    packages.open(QIODevice::Append);
    packages.write("QuorvantaCompanion.apk\n");
}

void CompanionSimulator::setCode(const QString &code)
{
    const QString path = QStringLiteral("/data/data/dev.bremmarod.quorvanta/shared_prefs/quorvanta.xml");
    // An empty code removes the stored file altogether, as if none had ever been set.
    if (code.isEmpty()) {
        QFile::remove(m_simulator.localPathOf(m_phone, path));
        return;
    }
    m_simulator.writePhoneFile(m_phone, path,
                               QStringLiteral("<?xml version='1.0' encoding='utf-8' standalone='yes' ?>\n<map>\n"
                                              "    <string name=\"pairing_token\">%1</string>\n</map>\n")
                                   .arg(code)
                                   .toUtf8());
}

void CompanionSimulator::setCodeOnServiceStart(const QString &code)
{
    QFile file(folder() + QStringLiteral("/code-on-service-start"));
    // Replaces any earlier code. An empty one leaves an empty file here, unlike setCode(), which
    // removes it.
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    file.write(code.toUtf8());
}

void CompanionSimulator::setState(const QJsonObject &state)
{
    QFile file(folder() + QStringLiteral("/state.json.tmp"));
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    file.write(QJsonDocument(state).toJson(QJsonDocument::Compact));
    // The new state must be fully on disk before it gets its final name, so a reader finds either
    // a whole state or no file. The old file is removed first because rename() does not overwrite.
    file.close();
    QFile::remove(folder() + QStringLiteral("/state.json"));
    file.rename(folder() + QStringLiteral("/state.json"));
}

// Opens a new connection for each order, sends one line of JSON and blocks until one line comes
// back. Failing to connect within 5 seconds, or 30 seconds of silence, aborts the test program.
QJsonValue CompanionSimulator::order(const QJsonObject &order)
{
    QTcpSocket control;
    control.connectToHost(QStringLiteral("127.0.0.1"), quint16(m_controlPort));
    if (!control.waitForConnected(5000))
        qFatal("companion simulator: no control port");
    control.write(QJsonDocument(order).toJson(QJsonDocument::Compact) + '\n');
    while (!control.canReadLine()) {
        if (!control.waitForReadyRead(30000))
            qFatal("companion simulator: no answer to an order");
    }
    // The answer may be a bare value such as true, but fromJson() only accepts an array or object
    // at the top level. Wrapped as [true], it parses and is taken out again.
    return QJsonDocument::fromJson("[" + control.readLine() + "]").array().at(0);
}

void CompanionSimulator::push(const QString &type, const QJsonObject &payload)
{
    // The answer is not used, but waiting for it means the script has replied before the test goes
    // on.
    order({{QStringLiteral("do"), QStringLiteral("push")}, {QStringLiteral("type"), type}, {QStringLiteral("payload"), payload}});
}

void CompanionSimulator::closeSockets(int code)
{
    order({{QStringLiteral("do"), QStringLiteral("close")}, {QStringLiteral("code"), code}});
}

QList<QJsonObject> CompanionSimulator::readLines(const QString &name) const
{
    QFile file(folder() + QLatin1Char('/') + name);
    QList<QJsonObject> lines;
    // No log yet simply means nothing was recorded, so the list is empty. The file is read afresh
    // on each call.
    if (!file.open(QIODevice::ReadOnly))
        return lines;
    while (!file.atEnd()) {
        const QByteArray line = file.readLine().trimmed();
        if (!line.isEmpty())
            lines.append(QJsonDocument::fromJson(line).object());
    }
    return lines;
}

QList<QJsonObject> CompanionSimulator::receivedFrames() const
{
    QList<QJsonObject> frames;
    // Each log line wraps the frame in an object of its own, so it is unwrapped here for the two
    // filters below.
    for (const QJsonObject &line : readLines(QStringLiteral("frames.jsonl")))
        frames.append(line.value(QStringLiteral("frame")).toObject());
    return frames;
}

QList<QJsonObject> CompanionSimulator::receivedPayloads(const QString &type) const
{
    QList<QJsonObject> payloads;
    for (const QJsonObject &frame : receivedFrames()) {
        if (frame.value(QStringLiteral("type")).toString() == type)
            payloads.append(frame.value(QStringLiteral("payload")).toObject());
    }
    return payloads;
}

QStringList CompanionSimulator::receivedTypes() const
{
    QStringList types;
    for (const QJsonObject &frame : receivedFrames())
        types.append(frame.value(QStringLiteral("type")).toString());
    return types;
}

QList<QJsonObject> CompanionSimulator::connectionLog() const
{
    return readLines(QStringLiteral("connections.jsonl"));
}

bool CompanionSimulator::lastConnectionClosed() const
{
    const QList<QJsonObject> log = connectionLog();
    // Only the latest event counts: a close followed by any other event gives false, as does an
    // empty log.
    return !log.isEmpty() && log.last().value(QStringLiteral("event")) == QStringLiteral("closed");
}

// Lets a test look only at what arrives from now on; state and code stay as they are.
void CompanionSimulator::clearLogs()
{
    QFile::remove(folder() + QStringLiteral("/frames.jsonl"));
    QFile::remove(folder() + QStringLiteral("/connections.jsonl"));
}
