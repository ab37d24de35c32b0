/*
 * Switches launch at login by writing or removing one desktop file in the user's autostart folder.
 * That file is the only state: isEnabled() reads it again on each call, so edits made by other
 * programs count. setLoginItem() asks isEnabled() first and touches the file only when the answer
 * differs from what is wanted.
 */
#include "platform/loginitem/LoginItem.h"

#include "platform/Log.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace {

// Quoting rules of the Exec key: double quotes, with " ` $ \ escaped inside, and % doubled.
QString execQuoted(const QString &path)
{
    // The order of the steps matters: the backslashes added here are themselves doubled at the
    // end. The path /opt/a$b first becomes /opt/a\$b and then /opt/a\\$b, all inside double
    // quotes.
    QString escaped;
    for (const QChar character : path) {
        if (character == QLatin1Char('"') || character == QLatin1Char('`') || character == QLatin1Char('$')
            || character == QLatin1Char('\\'))
            escaped += QLatin1Char('\\');
        escaped += character;
    }
    escaped.replace(QLatin1Char('%'), QStringLiteral("%%"));
    // The desktop file's own string escaping doubles every backslash once more.
    escaped.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    return QLatin1Char('"') + escaped + QLatin1Char('"');
}

QByteArray autostartEntry()
{
    return QStringLiteral("[Desktop Entry]\n"
                          "Type=Application\n"
                          "Name=Quorvanta\n"
                          "Exec=%1\n"
                          "Icon=dev.bremmarod.quorvanta\n"
                          "X-GNOME-Autostart-enabled=true\n")
        .arg(execQuoted(QCoreApplication::applicationFilePath()))
        .toUtf8();
}

bool switchedOff(const QByteArray &line)
{
    // readLine() keeps the line feed, which would defeat the comparison.
    const QByteArray trimmed = line.trimmed();
    return trimmed == "Hidden=true" || trimmed == "X-GNOME-Autostart-enabled=false";
}

void logFailure(const QString &reason)
{
    qCCritical(Log::app(), "login item toggle failed: %s", qUtf8Printable(reason));
}

bool writeEntry()
{
    const QString path = LoginItem::autostartFilePath();
    // QSaveFile does not create folders, and a new account may have no autostart folder yet.
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
        logFailure(QStringLiteral("cannot create %1").arg(QFileInfo(path).absolutePath()));
        return false;
    }
    // The text goes to a temporary file that commit() puts in place of the old one, so a failure
    // leaves the previous entry whole. commit() also reports an earlier write error, which is why
    // write() is not checked.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        logFailure(file.errorString());
        return false;
    }
    file.write(autostartEntry());
    if (!file.commit()) {
        logFailure(file.errorString());
        return false;
    }
    return true;
}

bool removeEntry()
{
    QFile file(LoginItem::autostartFilePath());
    if (!file.remove()) {
        logFailure(file.errorString());
        return false;
    }
    return true;
}

} // namespace

namespace LoginItem {

QString autostartFilePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
           + QStringLiteral("/autostart/dev.bremmarod.quorvanta.desktop");
}

bool isEnabled()
{
    QFile file(autostartFilePath());
    if (!file.open(QIODevice::ReadOnly))
        return false;
    while (!file.atEnd()) {
        if (switchedOff(file.readLine()))
            return false;
    }
    return true;
}

} // namespace LoginItem

bool setLoginItem(bool enabled)
{
    // A switched-off entry reads as disabled, so enabling writes it anew. Removal is reached only
    // when the entry was found and readable.
    if (enabled == LoginItem::isEnabled())
        return true;
    return enabled ? writeEntry() : removeEntry();
}
