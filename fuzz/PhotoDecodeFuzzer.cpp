// Photos pulled from the phone as the editor and the thumbnails decode them through the picture
// gate: HEIC through libheif (grids tile by tile, overlays, embedded thumbnails, rotation), JPEG
// through libjpeg with its EXIF orientation, the rest through Qt.
#include "FuzzGuiApplication.h"

#include "photoedit/EditRenderer.h"
#include "ui/ImageThumbnail.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstdlib>
#include <memory>

namespace {

// A photo is decoded whole: bigger inputs only slow the search down.
constexpr std::size_t maxInputBytes = 256 * 1024;

std::unique_ptr<QTemporaryDir> folder;

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    startGuiApplication(argc, argv);
    folder = std::make_unique<QTemporaryDir>();
    return folder->isValid() ? 0 : 1;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, std::size_t size)
{
    if (size > maxInputBytes)
        return 0;
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    EditRenderer::decode(bytes);
    // The thumbnail path reads files, and takes an embedded thumbnail when one is large enough.
    const QString path = folder->filePath(QStringLiteral("photo"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        std::abort();
    file.close();
    ImageThumbnail::image(path, 200);
    return 0;
}
