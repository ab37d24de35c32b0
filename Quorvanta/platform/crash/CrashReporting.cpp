/*
 * Connects the application to the shared CrashClient. start() passes options() to the client as
 * its configure callback and then fills the current scope with start-up tags; the later calls
 * change that scope or capture a bug report with it.
 */
#include "platform/crash/CrashReporting.h"

#include "platform/UserDefaults.h"
#include "platform/crash/CrashClient.h"
#include "platform/machine/MachineModel.h"

#include <QCoreApplication>
#include <QLocale>
#include <QSysInfo>

namespace CrashReporting {

QString defaultDsn()
{
    return QStringLiteral(QUORVANTA_CRASH_DSN);
}

void options(CrashOptions &options)
{
    options.dsn = UserDefaults::standard().stringValue(QString::fromLatin1(dsnKey), defaultDsn());
    options.sendDefaultPii = false;
    options.tracesSampleRate = 0.1;
    options.environment = QStringLiteral("production");
    // Read when start() runs, so the application version has to be set before that.
    options.release = QCoreApplication::applicationVersion();
}

void configureScope(CrashScope &scope)
{
    const QString model = MachineModel::name();
    scope.setTag(QStringLiteral("macos"), QSysInfo::prettyProductName());
    // An empty model name becomes "unknown", so the tag has a value either way.
    scope.setTag(QStringLiteral("mac_model"), model.isEmpty() ? QStringLiteral("unknown") : model);
    scope.setTag(QStringLiteral("locale"), QLocale().name());
    scope.setTag(QStringLiteral("connection"), QStringLiteral("disconnected"));
}

// Value comes before key here, the reverse of CrashScope::setTag. Both are strings, so the
// compiler does not notice a swap.
void setTag(CrashScope &scope, const QString &value, const QString &key)
{
    scope.setTag(key, value);
}

void start()
{
    CrashClient::shared().start(options);
    CrashClient::shared().configureScope(configureScope);
}

void setCurrentTag(const QString &value, const QString &key)
{
    // Setting an existing key replaces its value, which is how "connection" moves on from
    // "disconnected". Events captured earlier keep their own copy.
    CrashClient::shared().configureScope([&](CrashScope &scope) { setTag(scope, value, key); });
}

void addBreadcrumb(const QString &level, const QString &category, const QString &message)
{
    CrashClient::shared().addBreadcrumb(level, category, message);
}

QString sendBugReport(const QString &detail, const QString &diagnostics)
{
    const QString message = detail.isEmpty() ? QStringLiteral("사용자 버그 리포트") : detail;
    // Capturing by reference works because captureMessage runs the callback before it returns. The
    // tag and the attachment go on the event's copy, not on the current scope.
    return CrashClient::shared().captureMessage(message, [&](CrashScope &scope) {
        scope.setTag(QStringLiteral("source"), QStringLiteral("bug_report"));
        scope.setLevel(QStringLiteral("info"));
        scope.addAttachment({diagnostics.toUtf8(), QStringLiteral("diagnostics.txt"), QStringLiteral("text/plain")});
    });
}

} // namespace CrashReporting
