// One packet from a producer on the camera's sink socket.
#include "SinkProtocol.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, std::size_t size)
{
    SinkProtocol::decodeProducerMessage({data, size});
    return 0;
}
