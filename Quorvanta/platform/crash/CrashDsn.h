/*
 * Holds the parts of a DSN, which parse() fills in and the getters hand out unchanged.
 */
#pragma once

#include <QString>
#include <QUrl>

#include <optional>

// A reporting endpoint written as scheme://publicKey@host[:port]/projectId.
class CrashDsn
{
public:
    // Empty unless the text is an http or https URL with key, host and project id.
    static std::optional<CrashDsn> parse(const QString &text);

    QString publicKey() const { return m_publicKey; }
    QString projectId() const { return m_projectId; }
    // scheme://host[:port]/api/<projectId>/envelope/
    QUrl envelopeUrl() const { return m_envelopeUrl; }
    QString authHeader(const QString &clientName) const;

private:
    QString m_publicKey;
    QString m_projectId;
    QUrl m_envelopeUrl;
};
