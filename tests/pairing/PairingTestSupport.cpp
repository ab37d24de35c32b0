/*
 * Collects log lines while a LogCapture object lives. Qt's message handler is a plain function
 * without user data, so the lines sit in file-wide state behind a mutex, and a new capture clears
 * what an earlier one gathered.
 */
#include "PairingTestSupport.h"

#include <QLoggingCategory>
#include <QMutex>

namespace {
QMutex capturedLock;
QStringList captured;

void capture(QtMsgType, const QMessageLogContext &context, const QString &message)
{
    // Qt can call the handler from several threads at once.
    QMutexLocker locker(&capturedLock);
    captured.append(QString::fromUtf8(context.category ? context.category : "") + QStringLiteral(": ") + message);
}
} // namespace

LogCapture::LogCapture()
{
    {
        QMutexLocker locker(&capturedLock);
        captured.clear();
    }
    QLoggingCategory::setFilterRules(QStringLiteral("dev.bremmarod.quorvanta.*=true"));
    m_previous = qInstallMessageHandler(capture);
}

LogCapture::~LogCapture()
{
    qInstallMessageHandler(m_previous);
    QLoggingCategory::setFilterRules(QString());
}

QStringList LogCapture::lines() const
{
    QMutexLocker locker(&capturedLock);
    return captured;
}

bool LogCapture::anyContains(const QString &text) const
{
    const QStringList all = lines();
    return std::any_of(all.begin(), all.end(), [&](const QString &line) { return line.contains(text); });
}
