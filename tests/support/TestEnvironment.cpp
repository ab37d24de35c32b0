/*
 * Finds test paths through environment variables and reads small files from the fixtures' state
 * folders, which lie under one root. A fixture's env file is first parsed into a table, which
 * useFixtureEnvironment() then copies into this process's environment.
 */
#include "support/TestEnvironment.h"

#include <QFile>

namespace TestEnvironment {

QString sourceDir() { return qEnvironmentVariable("QUORVANTA_SOURCE_DIR"); }

QString buildDir() { return qEnvironmentVariable("QUORVANTA_BUILD_DIR"); }

QString fixtureStateDir(const QString &fixture)
{
    return qEnvironmentVariable("QUORVANTA_TEST_STATE_ROOT") + QLatin1Char('/') + fixture;
}

QString fixtureValue(const QString &fixture, const QString &fileName)
{
    QFile file(fixtureStateDir(fixture) + QLatin1Char('/') + fileName);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).trimmed();
}

QHash<QByteArray, QByteArray> fixtureEnvironment(const QString &fixture)
{
    QHash<QByteArray, QByteArray> variables;
    QFile env(fixtureStateDir(fixture) + QStringLiteral("/env"));
    if (!env.open(QIODevice::ReadOnly))
        return variables;
    for (const QByteArray &line : env.readAll().split('\n')) {
        const qsizetype equals = line.indexOf('=');
        // The first '=' splits the line and needs a name before it: "A=b=c" gives A the value
        // "b=c", while "=x" and the empty piece after a final newline are dropped.
        if (equals > 0)
            variables.insert(line.left(equals), line.mid(equals + 1));
    }
    return variables;
}

bool useFixtureEnvironment(const QString &fixture)
{
    const QHash<QByteArray, QByteArray> variables = fixtureEnvironment(fixture);
    for (auto it = variables.cbegin(); it != variables.cend(); ++it)
        qputenv(it.key().constData(), it.value());
    return !variables.isEmpty();
}

} // namespace TestEnvironment
