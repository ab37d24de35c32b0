// What the phone prints for stat -c '%Y %n' of the photo folders.
#include "adb/ADBManager.h"

#include <QString>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, std::size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    ADBManager::parsePhotoDates(text);
    return 0;
}
