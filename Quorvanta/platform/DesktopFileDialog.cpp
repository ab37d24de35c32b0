#include "platform/DesktopFileDialog.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QEventLoop>
#include <QTimer>
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformtheme.h>

namespace DesktopFileDialog {
namespace {

constexpr auto themeVariable = "QT_QPA_PLATFORMTHEME";
const QString portalTheme = QStringLiteral("xdgdesktopportal");

bool &setHere()
{
    static bool set = false;
    return set;
}

bool portalThemeAsked()
{
    return qEnvironmentVariable(themeVariable) == portalTheme || setHere();
}

// The portal's file chooser answers with its version; any error or silence means no portal.
bool portalAnswers(int deadlineMs)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return false;
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.portal.Desktop"), QStringLiteral("/org/freedesktop/portal/desktop"),
        QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    call << QStringLiteral("org.freedesktop.portal.FileChooser") << QStringLiteral("version");
    QDBusPendingCallWatcher watcher(bus.asyncCall(call, deadlineMs));
    QEventLoop loop;
    QObject::connect(&watcher, &QDBusPendingCallWatcher::finished, &loop, &QEventLoop::quit);
    if (!watcher.isFinished())
        loop.exec();
    return !QDBusPendingReply<QVariant>(watcher).isError();
}

} // namespace

void preferPortal()
{
    if (qEnvironmentVariableIsEmpty(themeVariable)) {
        qputenv(themeVariable, portalTheme.toLatin1());
        setHere() = true;
    }
}

void keepPreferenceToThisProcess()
{
    if (setHere())
        qunsetenv(themeVariable);
}

bool available(int deadlineMs)
{
    const QPlatformTheme *theme = QGuiApplicationPrivate::platformTheme();
    if (!theme || !theme->usePlatformNativeDialog(QPlatformTheme::FileDialog))
        return false;
    static bool portalSeen = false;
    if (!portalThemeAsked() || portalSeen)
        return true;
    portalSeen = portalAnswers(deadlineMs);
    return portalSeen;
}

} // namespace DesktopFileDialog
