/*
 * Swaps in a Qt message handler while an object lives and keeps the critical messages in a list.
 */
#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

// The error lines (qCCritical) logged while it lives.
class ErrorLog
{
public:
    ErrorLog()
    {
        s_lines.clear();
        m_previous = qInstallMessageHandler(&ErrorLog::handle);
    }
    ~ErrorLog() { qInstallMessageHandler(m_previous); }
    ErrorLog(const ErrorLog &) = delete;
    ErrorLog &operator=(const ErrorLog &) = delete;

    static QStringList lines() { return s_lines; }

private:
    static void handle(QtMsgType type, const QMessageLogContext &, const QString &message)
    {
        if (type == QtCriticalMsg)
            s_lines.append(message);
    }

    // Static because Qt's handler is a plain function pointer that gets no object.
    static inline QStringList s_lines;
    QtMessageHandler m_previous;
};
