#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

// Paths handed to tests by CTest and the private-home wrapper.
namespace TestEnvironment {
QString sourceDir();
QString buildDir();
// State folder of a running daemon fixture (session-bus, pipewire, ...).
QString fixtureStateDir(const QString &fixture);
// A file of the fixture's state folder read as trimmed text ("" when missing).
QString fixtureValue(const QString &fixture, const QString &fileName);
// The fixture's "env" file (NAME=value lines); empty when the fixture is not running.
QHash<QByteArray, QByteArray> fixtureEnvironment(const QString &fixture);
// Loads the fixture's "env" file (NAME=value lines) into this process's environment;
// false when the fixture is not running.
bool useFixtureEnvironment(const QString &fixture);
} // namespace TestEnvironment
