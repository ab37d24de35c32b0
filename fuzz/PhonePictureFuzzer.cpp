// Pictures the phone sends as Base64 text (MMS parts, app and notification icons, contact photos,
// album art), decoded as the decoder program decodes them: the last two bytes pick the bound and
// whether the rest is the text itself or, Base64 encoded here, the picture's bytes.
#include "FuzzGuiApplication.h"
#include "FuzzedPicture.h"

#include "platform/PhonePicture.h"

#include <fuzzer/FuzzedDataProvider.h>

namespace {

// The bounds the app's paths decode with: an MMS bubble, an icon or contact photo, album art,
// a clipboard picture.
QSize boundOf(int use)
{
    switch (use) {
    case 0:
        return {260, 320};
    case 1:
        return PhonePicture::iconFit;
    case 2:
        return PhonePicture::artworkFit;
    default:
        return {};
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    startGuiApplication(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    const int use = input.ConsumeIntegralInRange(0, 3);
    const bool asText = input.ConsumeBool();
    const std::string rest = input.ConsumeRemainingBytesAsString();
    const QByteArray bytes(rest.data(), qsizetype(rest.size()));
    const QString base64 = asText ? QString::fromUtf8(bytes) : QString::fromLatin1(bytes.toBase64());
    if (const std::optional<QByteArray> picture = PhonePicture::bytesFromBase64(base64))
        decodeFuzzedPicture(*picture, boundOf(use));
    return 0;
}
