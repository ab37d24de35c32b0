// What the phone prints for ls -l of a phone folder.
#include "adb/ADBManager.h"

#include <QString>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, std::size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    ADBManager::parseLongListing(text);
    return 0;
}
