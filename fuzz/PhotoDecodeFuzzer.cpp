// Photos from the phone as the decoder program decodes them for the editor and the thumbnails:
// HEIC through libheif (grids tile by tile, overlays, embedded thumbnails, rotation), JPEG through
// libjpeg with its EXIF orientation, the rest through Qt.
#include "FuzzGuiApplication.h"
#include "FuzzedPicture.h"

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    startGuiApplication(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    // Whole for the editor; at cell size for the gallery, which takes an embedded thumbnail when
    // one is large enough.
    decodeFuzzedPicture(bytes, {});
    decodeFuzzedPicture(bytes, {200, 200});
    return 0;
}
