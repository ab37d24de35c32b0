#pragma once

#include <QByteArray>
#include <QByteArrayView>

// Bytes waiting for the audio output, first in first out.
class PcmQueue
{
public:
    void append(QByteArrayView bytes);
    // The oldest bytes, at most maxSize; they stay queued until dropFront().
    QByteArrayView front(qsizetype maxSize) const;
    // Drops `count` bytes, at most what is queued; nothing for a count below zero (a
    // failed write), so no byte is ever handed out twice.
    void dropFront(qsizetype count);
    qsizetype size() const { return m_bytes.size() - m_readOffset; }
    void clear();

private:
    QByteArray m_bytes;
    qsizetype m_readOffset = 0;
};
