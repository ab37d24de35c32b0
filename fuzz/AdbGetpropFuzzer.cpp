// What the phone prints for getprop, then the device profile built from it.
#include "adb/DeviceProfile.h"

#include <QString>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, std::size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    DeviceProfile::fromProperties(parseGetprop(text), QStringLiteral("serial"));
    return 0;
}
