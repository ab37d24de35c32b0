/*
 * Starts a program with Qt Quick's frame logging on and turns its error output into figures.
 * readOutput() cuts that output into lines, counts the drawn frames and notes when the first one
 * came; it runs on the process's signal while events are handled, and again whenever framesDrawn()
 * is asked. Processor time and memory come from /proc instead, read afresh at each call.
 */
#include "MeasuredProgram.h"

#include <QFile>
#include <QTest>

#include <unistd.h>

#include <utility>

MeasuredProgram::MeasuredProgram(const QString &program, const QStringList &arguments, QProcessEnvironment environment)
{
    m_process.setProcessEnvironment(environment);
    m_process.setStandardOutputFile(QProcess::nullDevice());
    QObject::connect(&m_process, &QProcess::readyReadStandardError, [this] { readOutput(); });
    m_sinceStart.start();
    m_process.start(program, arguments);
    m_process.waitForStarted(10000);
}

MeasuredProgram::~MeasuredProgram()
{
    // m_process is the first member and so the last destroyed: a signal it sent by then would run
    // readOutput() on buffers already gone.
    m_process.disconnect();
    m_process.terminate();
    if (!m_process.waitForFinished(10000))
        m_process.kill();
    m_process.waitForFinished(5000);
}

QProcessEnvironment MeasuredProgram::withFrameLines(QProcessEnvironment environment, const QString &display)
{
    environment.insert(QStringLiteral("DISPLAY"), display);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.remove(QStringLiteral("QT_QUICK_BACKEND"));
    // The render loop's own category says when a frame line stands for a frame not drawn.
    environment.insert(QStringLiteral("QT_LOGGING_RULES"),
                       QStringLiteral("qt.scenegraph.time.renderloop.debug=true;qt.scenegraph.renderloop.debug=true"));
    return environment;
}

bool MeasuredProgram::waitForFirstFrame(int milliseconds)
{
    // The wait also ends when the program exits, so the frame is checked once more.
    return QTest::qWaitFor([this] { return m_firstFrame >= 0 || !isRunning(); }, milliseconds) && m_firstFrame >= 0;
}

int MeasuredProgram::framesDrawn()
{
    readOutput();
    return m_frames;
}

void MeasuredProgram::readOutput()
{
    const QByteArray read = m_process.readAllStandardError();
    m_output += read;
    // A read may stop in the middle of a line; the rest stays here until its newline arrives.
    m_pending += read;
    qsizetype end;
    while ((end = m_pending.indexOf('\n')) >= 0) {
        const QByteArray line = m_pending.left(end);
        m_pending.remove(0, end + 1);
        // The skip is noted before the frame line it belongs to, so the flag is kept for that next
        // line.
        if (line.contains("skipping render")) {
            m_skippedFrameLinePending = true;
            continue;
        }
        if (!line.contains("rame rendered"))
            continue;
        // A window that is not ready yet still writes its frame line: nothing was drawn.
        if (std::exchange(m_skippedFrameLinePending, false))
            continue;
        if (m_firstFrame < 0)
            m_firstFrame = m_sinceStart.elapsed();
        ++m_frames;
    }
}

std::chrono::milliseconds MeasuredProgram::processorTime() const
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(m_process.processId()));
    if (!stat.open(QIODevice::ReadOnly))
        return {};
    // Past the command name (in parentheses, may hold spaces): state is field 3, utime 14, stime 15.
    const QByteArray text = stat.readAll();
    // The list starts at field 3, so field n is at n - 3: utime at 11, stime at 12, hence 13
    // entries at least.
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 13)
        return {};
    const long ticksPerSecond = sysconf(_SC_CLK_TCK);
    const qint64 ticks = fields[11].toLongLong() + fields[12].toLongLong();
    // At 100 ticks a second, 250 ticks give 2500 ms; multiplying first keeps the fraction of a
    // second.
    return std::chrono::milliseconds(ticks * 1000 / ticksPerSecond);
}

qint64 MeasuredProgram::residentKilobytes() const
{
    QFile status(QStringLiteral("/proc/%1/status").arg(m_process.processId()));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong();
    }
    return 0;
}
