#include "ffmpeg/FfmpegLibrary.h"

#include "ffmpeg/FfmpegCodecs.h"
#include "platform/Log.h"
#include "platform/ProgramFolder.h"

#include <QDir>
#include <QLibrary>

namespace {

QString modulePath()
{
    return QDir(ProgramFolder::path()).absoluteFilePath(QStringLiteral(QUORVANTA_FFMPEG_MODULE));
}

const FfmpegCodecs *load()
{
    // A loaded library stays loaded after its QLibrary ends, as the codecs it made must.
    QLibrary library(modulePath());
    const auto entry = reinterpret_cast<FfmpegCodecsEntry *>(library.resolve(ffmpegCodecsEntryName));
    if (!entry) {
        qCWarning(Log::scrcpy(), "video decoding unavailable: %s", qPrintable(library.errorString()));
        return nullptr;
    }
    return entry();
}

} // namespace

namespace FfmpegLibrary {

const FfmpegCodecs *codecs()
{
    static const FfmpegCodecs *const loaded = load();
    return loaded;
}

} // namespace FfmpegLibrary
