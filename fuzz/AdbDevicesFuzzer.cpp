// What the phone prints for adb devices -l.
#include "adb/ADBManager.h"

#include <QString>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, std::size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    ADBManager::parseDevices(text);
    return 0;
}
