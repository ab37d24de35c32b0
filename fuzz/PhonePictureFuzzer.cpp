// Pictures the phone sends as Base64 text (MMS parts, app and notification icons, contact photos,
// album art): the last two bytes pick the bound and whether the rest is the text itself or, Base64
// encoded here, the picture's bytes. Past the bytes a picture may decode to, the fuzzer's memory
// limit reports it.
#include "FuzzGuiApplication.h"

#include "messages/MmsImageDecoder.h"
#include "platform/PhonePicture.h"

#include <fuzzer/FuzzedDataProvider.h>

namespace {

// Pictures are read whole: bigger inputs only slow the search down.
constexpr std::size_t maxInputBytes = 256 * 1024;

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    startGuiApplication(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, std::size_t size)
{
    if (size > maxInputBytes)
        return 0;
    FuzzedDataProvider input(data, size);
    const int use = input.ConsumeIntegralInRange(0, 3);
    const bool asText = input.ConsumeBool();
    const std::string rest = input.ConsumeRemainingBytesAsString();
    const QByteArray bytes(rest.data(), qsizetype(rest.size()));
    const QString base64 = asText ? QString::fromUtf8(bytes) : QString::fromLatin1(bytes.toBase64());
    switch (use) {
    case 0:
        MmsImageDecoder::decode(base64, QSize(260, 320));
        break;
    case 1:
        PhonePicture::fromBase64(base64, PhonePicture::iconFit);
        break;
    case 2:
        PhonePicture::fromBase64(base64, PhonePicture::artworkFit);
        break;
    default:
        PhonePicture::fromBase64(base64);
        break;
    }
    return 0;
}
