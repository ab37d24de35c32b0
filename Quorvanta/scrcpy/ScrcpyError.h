#pragma once

#include <QString>
#include <QtGlobal>

// Why a scrcpy session or one of its readers failed, with the user's message.
class ScrcpyError
{
public:
    enum class Kind {
        serverLaunchFailed,
        unsupportedCodec,
        timeout,
        connectionClosed,
        // The phone sent bytes that break the stream format (oversized packet or message).
        protocolViolation,
        // An error of another component (adb runner, resources, network) kept with its own text.
        external,
    };

    static ScrcpyError serverLaunchFailed(const QString &text);
    static ScrcpyError unsupportedCodec(quint32 codecId);
    static ScrcpyError timeout(const QString &text);
    static ScrcpyError connectionClosed();
    static ScrcpyError protocolViolation(const QString &text);
    static ScrcpyError external(const QString &description);

    Kind kind() const { return m_kind; }
    QString text() const { return m_text; }
    quint32 codecId() const { return m_codecId; }
    QString description() const;

private:
    ScrcpyError(Kind kind, const QString &text, quint32 codecId = 0);

    Kind m_kind;
    QString m_text;
    quint32 m_codecId;
};
