// The control socket's device messages, with or without the device name in front.
#include "FeedInChunks.h"

#include "scrcpy/DeviceMessageReader.h"
#include "scrcpy/ScrcpyProtocol.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    const qsizetype prefixLength = input.ConsumeBool() ? ScrcpyProtocol::deviceNameLength : 0;
    DeviceMessageReader reader([](const QString &) {}, prefixLength);
    feedInChunks(input, reader);
    return 0;
}
