#include "platform/LogRedaction.h"

#include <QMutex>
#include <QMutexLocker>
#include <QRegularExpression>
#include <QStringList>
#include <QUrl>

namespace {

// Shorter values would mask ordinary words.
constexpr int shortestSecret = 4;

QMutex secretsMutex;
QStringList &secrets()
{
    static QStringList list;
    return list;
}

QString maskRegisteredSecrets(QString text)
{
    QMutexLocker lock(&secretsMutex);
    for (const QString &secret : std::as_const(secrets()))
        text.replace(secret, QLatin1StringView(LogRedaction::mask));
    return text;
}

} // namespace

namespace LogRedaction {

QString redacted(const QString &text)
{
    static const QRegularExpression queryValue(
        QStringLiteral(R"(([?&;](?:token|code|secret|password|passwd|key|auth)=)[^&;#\s"'<>]+)"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression pairCommand(QStringLiteral(R"(\b(pair\s+\S+\s+)[^\s"']+)"));
    static const QRegularExpression preferencesToken(QStringLiteral(R"((name="pairing_token">)[^<]*)"));
    QString result = maskRegisteredSecrets(text);
    const QString replacement = QStringLiteral("\\1") + QLatin1StringView(mask);
    result.replace(queryValue, replacement);
    result.replace(pairCommand, replacement);
    result.replace(preferencesToken, replacement);
    return result;
}

void addSecret(const QString &secret)
{
    if (secret.size() < shortestSecret)
        return;
    QMutexLocker lock(&secretsMutex);
    if (secrets().contains(secret))
        return;
    secrets().append(secret);
    // A percent-encoded form shows up inside URLs.
    const QString encoded = QString::fromLatin1(QUrl::toPercentEncoding(secret));
    if (encoded != secret)
        secrets().append(encoded);
}

void forgetSecrets()
{
    QMutexLocker lock(&secretsMutex);
    secrets().clear();
}

} // namespace LogRedaction
