/*
 * Builds a file's identity from its stat result and compares two identities field by field.
 */
#include "platform/picture/PictureIdentity.h"

namespace {

bool sameTime(const timespec &one, const timespec &other)
{
    return one.tv_sec == other.tv_sec && one.tv_nsec == other.tv_nsec;
}

} // namespace

PictureIdentity PictureIdentity::of(const struct stat &status)
{
    return {status.st_dev, status.st_ino, status.st_size, status.st_mtim, status.st_ctim};
}

bool PictureIdentity::operator==(const PictureIdentity &other) const
{
    // The change time also tells apart a rewrite that kept the size and set the modification time
    // back.
    return device == other.device && inode == other.inode && size == other.size && sameTime(modified, other.modified)
        && sameTime(changed, other.changed);
}
