#pragma once

#include <QFile>
#include <QMutex>
#include <QString>

// A small rotating log file in the user's state folder; every Qt message goes there
// as well as to the previous handler (stderr/journal) and to the in-memory LogRing, with secrets
// masked. The diagnostics report reads the ring.
class LogFile
{
public:
    static constexpr qint64 defaultMaximumSize = 1024 * 1024;

    explicit LogFile(QString path, qint64 maximumSize = defaultMaximumSize);

    // Installs the process-wide message handler writing to the default file.
    static void install();
    // $XDG_STATE_HOME/quorvanta/quorvanta.log
    static QString defaultPath();

    void write(QtMsgType type, const QMessageLogContext &context, const QString &message);
    QString path() const { return m_path; }
    QString rotatedPath() const { return m_path + QStringLiteral(".1"); }

private:
    bool openIfNeeded();
    void rotateIfFull();

    QString m_path;
    qint64 m_maximumSize;
    QFile m_file;
    QMutex m_mutex;
};
