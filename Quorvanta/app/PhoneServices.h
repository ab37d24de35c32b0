#pragma once

#include <QString>

class SystemNotifier;

// The computer-to-phone clipboard sync as the coordinator drives it.
class ClipboardSyncService
{
public:
    virtual ~ClipboardSyncService() = default;
    // Does nothing when this phone is already served.
    virtual void start(const QString &serial) = 0;
    virtual void stop() = 0;
};

// The automatic photo import as the coordinator drives it.
class PhotoImportService
{
public:
    virtual ~PhotoImportService() = default;
    // Does nothing while an import runs.
    virtual void start(const QString &serial) = 0;
    virtual void stop() = 0;
    virtual void setSystemNotifier(SystemNotifier *notifier) = 0;
};
