// The video socket as the phone sends it: device name, codec id, media packets.
#include "FeedInChunks.h"

#include "scrcpy/VideoStreamReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    VideoStreamReader reader([](ScrcpyEvent) {}, [](ScrcpyProtocol::Codec) {});
    feedInChunks(input, reader);
    return 0;
}
