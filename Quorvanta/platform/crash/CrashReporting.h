#pragma once

#include "platform/crash/CrashOptions.h"
#include "platform/crash/CrashScope.h"

#include <QString>

// The application's side of crash and error reporting: start options, start-up tags,
// the tag setter used by navigation and the bridge, and the bug-report event.
namespace CrashReporting {

// Settings key of the reporting endpoint; an empty value turns sending off.
inline constexpr auto dsnKey = "crashReportDsn";
QString defaultDsn();

void options(CrashOptions &options);
void configureScope(CrashScope &scope);
void setTag(CrashScope &scope, const QString &value, const QString &key);
// Starts the shared client with options() and applies configureScope().
void start();
// Sets one tag on the shared client's current scope.
void setCurrentTag(const QString &value, const QString &key);
void addBreadcrumb(const QString &level, const QString &category, const QString &message);
// Queues the report for delivery: the id of its event, which the shared client's reportSettled
// names once it went out; empty when reports cannot go out (no report address).
QString sendBugReport(const QString &detail, const QString &diagnostics);

} // namespace CrashReporting
