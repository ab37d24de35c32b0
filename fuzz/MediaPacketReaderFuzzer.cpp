// Media packets alone, under a limit the input chooses, read back to back.
#include "scrcpy/MediaPacketReader.h"

#include <fuzzer/FuzzedDataProvider.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    MediaPacketReader packets(input.ConsumeIntegral<quint32>(), QStringLiteral("fuzz"));
    SocketReader socket;
    while (input.remaining_bytes() > 0) {
        const std::vector<uint8_t> chunk = input.ConsumeBytes<uint8_t>(input.ConsumeIntegralInRange<std::size_t>(1, 4096));
        socket.append(QByteArrayView(chunk.data(), qsizetype(chunk.size())));
        for (;;) {
            const auto packet = packets.next(socket);
            // Emptiness has two levels here. A false outer result ends the whole run, while a
            // false inner one just leaves this loop, so the next chunk is appended to the same
            // socket and the same reader is asked again.
            if (!packet)
                return 0;
            if (!*packet)
                break;
        }
    }
    return 0;
}
