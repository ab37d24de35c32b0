#pragma once

#include <QByteArray>
#include <QFile>

#include <algorithm>
#include <functional>

// A memory figure of a process's status ("VmRSS:", say) in kilobytes; -1 when it cannot be read.
inline qint64 statusKilobytes(const char *field, const QString &process = QStringLiteral("self"))
{
    QFile status(QStringLiteral("/proc/%1/status").arg(process));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(qsizetype(qstrlen(field))).trimmed().split(' ').first().toLongLong();
    return -1;
}

// How much this process's peak resident memory grew while work ran, in bytes. The kernel's peak
// (VmHWM) is first reset to the memory in use, through /proc/self/clear_refs; -1 when either
// cannot be read.
inline qint64 peakMemoryGrowth(const std::function<void()> &work)
{
    QFile reset(QStringLiteral("/proc/self/clear_refs"));
    if (!reset.open(QIODevice::WriteOnly) || reset.write("5") != 1)
        return -1;
    reset.close();
    const qint64 before = statusKilobytes("VmRSS:");
    work();
    const qint64 peak = statusKilobytes("VmHWM:");
    if (before < 0 || peak < 0)
        return -1;
    // The kernel keeps its resident counts per thread and adds them up late, by a few pages: a
    // peak a little under the count before means no growth.
    return std::max<qint64>(peak - before, 0) * 1024;
}
