/*
 * Wraps one simulated phone with a mirroring server and reads back what a server session left on
 * disk. The readers build the session's folder from the simulator's state folder, the serial and
 * the session id, and open the file anew on each call, so a test can poll them. A file that cannot
 * be opened gives an empty result, not an error.
 */
#include "SimulatedPhone.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QTest>

SimulatedPhone::SimulatedPhone()
{
    m_simulator.setTransports({PhoneSimulator::Transport{QString::fromLatin1(serial), QStringLiteral("device"), {}, {}}});
    m_simulator.setMirroringServer(QString::fromLatin1(serial), {});
}

void SimulatedPhone::configureServer(const QJsonObject &settings)
{
    m_simulator.setMirroringServer(QString::fromLatin1(serial), settings);
}

QString SimulatedPhone::sessionFolder(const QString &scidHex) const
{
    return m_simulator.stateDir() + QStringLiteral("/phones/%1/scrcpy/%2").arg(QString::fromLatin1(serial), scidHex);
}

QStringList SimulatedPhone::controlMessages(const QString &scidHex) const
{
    QFile file(sessionFolder(scidHex) + QStringLiteral("/control.hex"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // Skipping empty parts keeps a trailing newline from counting as one more message.
    return QString::fromLatin1(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

QString SimulatedPhone::serverExit(const QString &scidHex) const
{
    QFile file(sessionFolder(scidHex) + QStringLiteral("/exit"));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()).trimmed() : QString();
}

QJsonObject SimulatedPhone::serverOptions(const QString &scidHex) const
{
    QFile file(sessionFolder(scidHex) + QStringLiteral("/options.json"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

QStringList SimulatedPhone::commandLines() const
{
    QStringList lines;
    // Arguments are joined by single spaces, so an argument that itself holds a space looks like
    // two.
    for (const auto &invocation : m_simulator.invocations())
        lines << invocation.argv.join(QLatin1Char(' '));
    return lines;
}

QStringList SimulatedPhone::commandLinesContaining(const QString &word) const
{
    // A case-sensitive substring match: "am" would also find "params".
    return commandLines().filter(word);
}

bool waitUntil(const std::function<bool()> &condition, int timeoutMs)
{
    return QTest::qWaitFor(condition, timeoutMs);
}
