/*
 * Builds argument lists for adb and runs nothing itself. Every public builder passes its words
 * through onPhone(), which puts the device selection in front. The two that take a package name
 * check it first and give no command when it fails.
 */
#include "bridge/PhoneCommands.h"

#include <QRegularExpression>

namespace PhoneCommands {

namespace {

QStringList onPhone(const QString &serial, QStringList words)
{
    // The serial must precede "shell", because adb reads its own options before the subcommand.
    return QStringList{QStringLiteral("-s"), serial} + words;
}

} // namespace

bool isPackageName(const QString &name)
{
    // Anchored with \A and \z so the whole name must match; $ would also accept a trailing
    // newline. "com.kakao.talk" passes, "talk" fails for want of a dot, and "com.1a" fails because
    // a part starts with a digit.
    static const QRegularExpression grammar(QStringLiteral("\\A[A-Za-z][A-Za-z0-9_]*(\\.[A-Za-z][A-Za-z0-9_]*)+\\z"));
    return grammar.match(name).hasMatch();
}

QStringList openCompanionApp(const QString &serial)
{
    // The leading dot makes the activity's class name relative to the package.
    return onPhone(serial, {QStringLiteral("shell"), QStringLiteral("am"), QStringLiteral("start"), QStringLiteral("-n"),
                            QLatin1String(companionPackage) + QStringLiteral("/.MainActivity")});
}

QStringList openHotspotSettings(const QString &serial)
{
    return onPhone(serial, {QStringLiteral("shell"), QStringLiteral("am"), QStringLiteral("start"), QStringLiteral("-a"),
                            QStringLiteral("android.settings.TETHER_SETTINGS")});
}

QStringList startScreenRecord(const QString &serial, const QString &phonePath, int timeLimitSeconds)
{
    return onPhone(serial, {QStringLiteral("shell"), QStringLiteral("screenrecord"), QStringLiteral("--time-limit"),
                            QString::number(timeLimitSeconds), phonePath});
}

QStringList interruptScreenRecord(const QString &serial)
{
    // SIGINT lets screenrecord finish writing its video file before it exits; a hard kill would
    // leave the file incomplete.
    return onPhone(serial, {QStringLiteral("shell"), QStringLiteral("pkill"), QStringLiteral("-INT"),
                            QStringLiteral("screenrecord")});
}

QStringList removePhoneFile(const QString &serial, const QString &phonePath)
{
    return onPhone(serial, {QStringLiteral("shell"), QStringLiteral("rm"), phonePath});
}

std::optional<QStringList> launchApp(const QString &serial, const QString &package)
{
    if (!isPackageName(package))
        return std::nullopt;
    // One monkey event limited to the launcher category opens the app without knowing its
    // activity's name.
    return onPhone(serial, {QStringLiteral("shell"), QStringLiteral("monkey"), QStringLiteral("-p"), package,
                            QStringLiteral("-c"), QStringLiteral("android.intent.category.LAUNCHER"), QStringLiteral("1")});
}

std::optional<QStringList> uninstallApp(const QString &serial, const QString &package)
{
    if (!isPackageName(package))
        return std::nullopt;
    // User 0 is the phone's primary user; the app is removed for that user only.
    return onPhone(serial, {QStringLiteral("shell"), QStringLiteral("pm"), QStringLiteral("uninstall"),
                            QStringLiteral("--user"), QStringLiteral("0"), package});
}

} // namespace PhoneCommands
