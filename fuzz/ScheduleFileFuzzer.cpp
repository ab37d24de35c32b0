// The scheduled-message file as found on disk: whatever it holds, reading never fails badly, and
// what was read is written back in a form that reads again.
#include "messages/ScheduleFormat.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, std::size_t size)
{
    const auto messages = ScheduleFormat::decode(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    if (!messages)
        return 0;
    const auto again = ScheduleFormat::decode(ScheduleFormat::encode(*messages));
    if (!again || again->size() != messages->size())
        std::abort();
    return 0;
}
