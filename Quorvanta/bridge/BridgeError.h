#pragma once

#include <QString>

// Why a bridge request or connection attempt failed, with the text the user sees.
class BridgeError
{
public:
    enum class Kind {
        disconnected,  // no socket, or it was closed while the request waited
        timeout,       // no reply within the time limit
        socket,        // the socket's own failure (send, handshake), message carried
        adb,           // the adb runner's failure (forward), message carried
        codeRefused,   // the companion app refused the connection code (HTTP 403 on the handshake)
    };

    static BridgeError disconnected() { return BridgeError(Kind::disconnected, {}); }
    static BridgeError timeout() { return BridgeError(Kind::timeout, {}); }
    static BridgeError socket(const QString &message) { return BridgeError(Kind::socket, message); }
    static BridgeError adb(const QString &message) { return BridgeError(Kind::adb, message); }
    static BridgeError codeRefused() { return BridgeError(Kind::codeRefused, {}); }

    Kind kind() const { return m_kind; }
    QString description() const;

    bool operator==(const BridgeError &) const = default;

private:
    BridgeError(Kind kind, QString message) : m_kind(kind), m_message(std::move(message)) {}

    Kind m_kind;
    QString m_message;
};
