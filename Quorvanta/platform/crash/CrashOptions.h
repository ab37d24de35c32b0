#pragma once

#include <QString>

// Start options of the crash reporter. An empty or unreadable DSN turns sending off.
struct CrashOptions
{
    QString dsn;
    bool sendDefaultPii = false;
    double tracesSampleRate = 0.0;
    QString environment;
    QString release;
};
