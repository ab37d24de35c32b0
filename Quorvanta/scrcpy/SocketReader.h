#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <optional>

// Exact-length reads over the bytes of one connection as they arrive in chunks.
// Bytes beyond a read stay buffered for the next one.
class SocketReader
{
public:
    void append(QByteArrayView chunk);
    qsizetype available() const { return m_buffer.size() - m_consumed; }
    // Exactly n bytes, or nothing yet when fewer are buffered.
    std::optional<QByteArray> read(qsizetype n);
    // Drops n buffered bytes; false (and nothing dropped) when fewer are there.
    bool skip(qsizetype n);

private:
    void compact();

    QByteArray m_buffer;
    qsizetype m_consumed = 0;
};
