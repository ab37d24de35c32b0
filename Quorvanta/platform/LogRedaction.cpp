/*
 * Masks text in two passes: first the values registered through addSecret, wherever they stand,
 * then values recognised by what precedes them. The second pass also catches secrets nobody
 * registered. A mutex guards the shared list, and a new secret affects only text redacted after it
 * was added.
 */
#include "platform/LogRedaction.h"

#include <QList>
#include <QMutex>
#include <QMutexLocker>
#include <QRegularExpression>
#include <QUrl>

#include <algorithm>

namespace {

// Shorter values would mask ordinary words.
constexpr int shortestSecret = 4;
// Every code tried adds one; the oldest go first, so a session of many attempts masks a bounded list.
constexpr qsizetype mostSecrets = 32;

struct Secret
{
    QString text;
    // The form it takes inside URLs.
    QString percentEncoded;
};

QMutex secretsMutex;
QList<Secret> &secrets()
{
    static QList<Secret> list;
    return list;
}

QString maskRegisteredSecrets(QString text)
{
    QMutexLocker lock(&secretsMutex);
    for (const Secret &secret : std::as_const(secrets())) {
        text.replace(secret.text, QLatin1StringView(LogRedaction::mask));
        // "a b/c" appears in a URL as "a%20b%2Fc", which the plain form would not match.
        text.replace(secret.percentEncoded, QLatin1StringView(LogRedaction::mask));
    }
    return text;
}

} // namespace

namespace LogRedaction {

QString redacted(const QString &text)
{
    // "?token=abc&x=1" becomes "?token=<redacted>&x=1": the value ends at the next separator,
    // quote, space or angle bracket.
    static const QRegularExpression queryValue(
        QStringLiteral(R"(([?&;](?:token|code|secret|password|passwd|key|auth)=)[^&;#\s"'<>]+)"),
        QRegularExpression::CaseInsensitiveOption);
    // "pair host:port 123456" keeps the host and loses the code.
    static const QRegularExpression pairCommand(QStringLiteral(R"(\b(pair\s+\S+\s+)[^\s"']+)"));
    static const QRegularExpression preferencesToken(QStringLiteral(R"((name="pairing_token">)[^<]*)"));
    QString result = maskRegisteredSecrets(text);
    // \1 puts back the captured text before the value, so the line still shows what was masked.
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
    QList<Secret> &list = secrets();
    // A known secret keeps its old place in the list, so adding it again does not make it newer.
    if (std::any_of(list.cbegin(), list.cend(), [&](const Secret &known) { return known.text == secret; }))
        return;
    // With 32 held, the next one pushes out the first.
    if (list.size() == mostSecrets)
        list.removeFirst();
    list.append({secret, QString::fromLatin1(QUrl::toPercentEncoding(secret))});
}

void forgetSecrets()
{
    QMutexLocker lock(&secretsMutex);
    secrets().clear();
}

} // namespace LogRedaction
