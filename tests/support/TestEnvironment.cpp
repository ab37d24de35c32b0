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

bool useFixtureEnvironment(const QString &fixture)
{
    QFile env(fixtureStateDir(fixture) + QStringLiteral("/env"));
    if (!env.open(QIODevice::ReadOnly))
        return false;
    for (const QByteArray &line : env.readAll().split('\n')) {
        const qsizetype equals = line.indexOf('=');
        if (equals > 0)
            qputenv(line.left(equals).constData(), line.mid(equals + 1));
    }
    return true;
}

} // namespace TestEnvironment
