/*
 * Catches the process's Qt messages and passes each one, masked, to the log file, the memory ring
 * and the handler that was there before. install() has to run first; the file itself is opened by
 * the first message. One mutex covers opening, writing and rotating, so lines from several threads
 * stay whole.
 */
#include "platform/LogFile.h"

#include "platform/LogRedaction.h"
#include "platform/LogRing.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QMutexLocker>
#include <QStandardPaths>

namespace {

// Set by install(); when null, the message ends with the file and the ring.
QtMessageHandler previousHandler = nullptr;

LogFile &sharedLogFile()
{
    static LogFile file(LogFile::defaultPath());
    return file;
}

LogRing &sharedLogRing()
{
    static LogRing ring;
    return ring;
}

// Secrets are masked before the line goes anywhere: file, memory, journal.
void handleMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    const QString line = LogRedaction::redacted(message);
    sharedLogFile().write(type, context, line);
    sharedLogRing().append(QDateTime::currentDateTimeUtc(), context.category, line);
    if (previousHandler)
        previousHandler(type, context, line);
}

QLatin1StringView levelName(QtMsgType type)
{
    switch (type) {
    case QtDebugMsg: return QLatin1StringView("debug");
    case QtInfoMsg: return QLatin1StringView("info");
    case QtWarningMsg: return QLatin1StringView("warning");
    case QtCriticalMsg: return QLatin1StringView("error");
    case QtFatalMsg: return QLatin1StringView("fault");
    }
    // Reached only by a value outside the cases above.
    return QLatin1StringView("info");
}

} // namespace

LogFile::LogFile(QString path, qint64 maximumSize)
    : m_path(std::move(path))
    , m_maximumSize(maximumSize)
{
}

void LogFile::install()
{
    // The ring is published before the handler starts to fill it.
    LogRing::setShared(&sharedLogRing());
    previousHandler = qInstallMessageHandler(handleMessage);
}

QString LogFile::defaultPath()
{
    QString stateHome = qEnvironmentVariable("XDG_STATE_HOME");
    if (stateHome.isEmpty())
        stateHome = QDir::homePath() + QStringLiteral("/.local/state");
    return stateHome + QStringLiteral("/quorvanta/quorvanta.log");
}

void LogFile::write(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    QMutexLocker lock(&m_mutex);
    // A failed open drops this line only; the next message tries again.
    if (!openIfNeeded())
        return;
    // One arg call takes all four values, so a "%1" inside the message stays as it is; chained
    // calls would replace it.
    const QString line = QStringLiteral("%1 %2 [%3] %4\n")
                             .arg(QDateTime::currentDateTime().toString(Qt::ISODateWithMs),
                                  levelName(type),
                                  QString::fromUtf8(context.category ? context.category : "default"),
                                  message);
    m_file.write(line.toUtf8());
    // Flushing each line keeps it on record if the program crashes right after.
    m_file.flush();
    rotateIfFull();
}

bool LogFile::openIfNeeded()
{
    if (m_file.isOpen())
        return true;
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    m_file.setFileName(m_path);
    return m_file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text);
}

void LogFile::rotateIfFull()
{
    // Checked after the write, so the file can pass the limit by part of its last line.
    if (m_file.size() < m_maximumSize)
        return;
    m_file.close();
    // QFile::rename does not overwrite, so the older log has to go first. Closing the file makes
    // the next write open a new one at m_path.
    QFile::remove(rotatedPath());
    QFile::rename(m_path, rotatedPath());
}
