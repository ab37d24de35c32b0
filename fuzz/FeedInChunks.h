#pragma once

#include <QByteArrayView>

#include <fuzzer/FuzzedDataProvider.h>

// Hands the fuzzer's bytes to a stream reader in chunks of varying size, as a socket would,
// until the bytes run out or the reader reports an error.
template <typename Reader> void feedInChunks(FuzzedDataProvider &input, Reader &reader)
{
    while (input.remaining_bytes() > 0) {
        const auto chunkSize = input.ConsumeIntegralInRange<std::size_t>(1, 4096);
        const std::vector<uint8_t> chunk = input.ConsumeBytes<uint8_t>(chunkSize);
        if (!reader.feed(QByteArrayView(chunk.data(), qsizetype(chunk.size()))))
            return;
    }
}
