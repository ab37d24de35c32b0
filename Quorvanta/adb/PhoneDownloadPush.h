#pragma once

#include <QSet>
#include <QString>

#include <qcoro/qcorotask.h>

class ADBManager;

// Copies a desktop file into the phone's Download folder without replacing a file there:
// a taken name gets "-1", "-2", ... before its extension.
namespace PhoneDownloadPush {
inline constexpr auto folder = "/sdcard/Download";

// The first of name, name-1, name-2, ... not among the taken names (compared without case,
// as the phone's shared storage does).
QString freeName(const QString &fileName, const QSet<QString> &takenLowerCase);
// True when the file arrived; the adb runner's transfer deadline bounds the push.
QCoro::Task<bool> push(ADBManager &adb, QString serial, QString localPath);
} // namespace PhoneDownloadPush
