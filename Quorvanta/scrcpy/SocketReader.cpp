#include "scrcpy/SocketReader.h"

void SocketReader::append(QByteArrayView chunk)
{
    compact();
    m_buffer.append(chunk);
}

std::optional<QByteArray> SocketReader::read(qsizetype n)
{
    if (available() < n)
        return std::nullopt;
    QByteArray bytes(m_buffer.constData() + m_consumed, n);
    m_consumed += n;
    return bytes;
}

bool SocketReader::skip(qsizetype n)
{
    if (available() < n)
        return false;
    m_consumed += n;
    return true;
}

// Consumed bytes leave the front of the buffer before it grows, not on every read.
void SocketReader::compact()
{
    if (m_consumed == 0)
        return;
    if (m_consumed == m_buffer.size())
        m_buffer.resize(0);
    else
        m_buffer.remove(0, m_consumed);
    m_consumed = 0;
}
