#pragma once

#include <sys/stat.h>

// Which picture file, in which version: the file itself (device and inode) with its size and its
// modification and change times, so a file written over or replaced is another picture.
struct PictureIdentity
{
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified{};
    timespec changed{};

    static PictureIdentity of(const struct stat &status);
    bool operator==(const PictureIdentity &other) const;
};
