// A configuration packet and a media packet from the phone, turned into a decoder sample.
#include "scrcpy/H264Assembler.h"

#include <fuzzer/FuzzedDataProvider.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    const std::string config = input.ConsumeRandomLengthString();
    const std::string payload = input.ConsumeRemainingBytesAsString();
    H264Assembler assembler;
    assembler.update(QByteArrayView(config.data(), qsizetype(config.size())));
    if (const auto &format = assembler.formatDescription())
        format->decoderConfigurationRecord();
    if (const auto sample = assembler.sampleBuffer(QByteArrayView(payload.data(), qsizetype(payload.size()))))
        sample->format.decoderConfigurationRecord();
    return 0;
}
