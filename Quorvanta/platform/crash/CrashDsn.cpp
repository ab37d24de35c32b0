/*
 * Checks a DSN and derives the address that envelopes are posted to.
 */
#include "platform/crash/CrashDsn.h"

std::optional<CrashDsn> CrashDsn::parse(const QString &text)
{
    const QUrl url(text.trimmed(), QUrl::StrictMode);
    if (!url.isValid() || (url.scheme() != QLatin1String("https") && url.scheme() != QLatin1String("http")))
        return std::nullopt;
    // The text after the last slash, so a path that ends in a slash has no project id and is
    // refused.
    const QString projectId = url.path().section(QLatin1Char('/'), -1);
    if (url.userName().isEmpty() || url.host().isEmpty() || projectId.isEmpty())
        return std::nullopt;

    CrashDsn dsn;
    dsn.m_publicKey = url.userName();
    dsn.m_projectId = projectId;
    QUrl endpoint;
    endpoint.setScheme(url.scheme());
    endpoint.setHost(url.host());
    // port() is -1 when none is given, which leaves the port unset here too.
    endpoint.setPort(url.port());
    // Keeps a path before the project id: /relay/42 becomes /relay/api/42/envelope/, and /42
    // becomes /api/42/envelope/.
    const QString prefix = url.path().section(QLatin1Char('/'), 0, -2);
    endpoint.setPath(prefix + QStringLiteral("/api/") + projectId + QStringLiteral("/envelope/"));
    dsn.m_envelopeUrl = endpoint;
    return dsn;
}

QString CrashDsn::authHeader(const QString &clientName) const
{
    return QStringLiteral("Sentry sentry_version=7, sentry_key=%1, sentry_client=%2").arg(m_publicKey, clientName);
}
