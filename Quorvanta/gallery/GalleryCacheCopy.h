#pragma once

#include <QString>

#include <qcoro/qcorotask.h>

#include <chrono>
#include <optional>

class ADBManager;

// The cached copy of a phone picture in the shared cache folder (the gallery and the home page's
// recent photos both keep theirs there under galleryCacheFileName). A missing copy is pulled into
// a temporary file first and moved into place only when the pull succeeded, so an interrupted pull
// never leaves a partial copy that later loads would take for the picture. A copy carries the
// picture's modification time on the phone: a picture changed in place there (an edit saved over
// it) is pulled again.
namespace GalleryCacheCopy {

QString pathIn(const QString &cacheDir, const QString &remote);

// The copy's path once it exists (pulled now or earlier, an older one when pulling the picture
// again failed); nothing when the pull failed and there is no copy.
// phoneDate is the picture's modification time on the phone in seconds since 1970, 0 when unknown
// (any earlier copy then serves).
QCoro::Task<std::optional<QString>> ensure(ADBManager &adb, QString cacheDir, QString serial, QString remote,
                                           double phoneDate,
                                           std::optional<std::chrono::milliseconds> deadline = {});

} // namespace GalleryCacheCopy
