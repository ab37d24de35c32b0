/*
 * Measures the data segment through /proc when the cap is set and again on request, so the limit
 * and the growth count from the same size.
 */
#include "platform/picture/DecoderMemoryCap.h"

#include <QByteArray>
#include <QFile>

#include <sys/resource.h>

#include <algorithm>
#include <atomic>

namespace DecoderMemoryCap {

namespace {

// The data segment's size now (VmData: heap, private writable mappings), in bytes; -1 unknown.
qint64 dataBytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    // A line ending in "2048 kB" gives 2097152.
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmData:"))
            return line.mid(7).trimmed().split(' ').first().toLongLong() * 1024;
    return -1;
}

std::atomic<qint64> heldWhenApplied{-1};

} // namespace

bool apply()
{
    const qint64 held = dataBytes();
    if (held < 0)
        return false;
    heldWhenApplied = held;
    // With 100 MiB held, the limit becomes 612 MiB.
    const rlim_t limit = rlim_t(held + bytes);
    const rlimit cap{limit, limit};
    return setrlimit(RLIMIT_DATA, &cap) == 0;
}

qint64 grown()
{
    const qint64 held = dataBytes();
    // An unreadable size, or one that has shrunk, counts as no growth.
    return heldWhenApplied < 0 || held < 0 ? 0 : std::max<qint64>(held - heldWhenApplied, 0);
}

} // namespace DecoderMemoryCap
