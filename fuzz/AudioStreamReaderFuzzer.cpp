// The audio socket as the phone sends it: codec id, media packets.
#include "FeedInChunks.h"

#include "scrcpy/AudioStreamReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    AudioStreamReader reader([](ScrcpyEvent) {});
    feedInChunks(input, reader);
    return 0;
}
