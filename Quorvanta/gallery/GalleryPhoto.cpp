/*
 * Derives a picture's file name from its phone path.
 */
#include "gallery/GalleryPhoto.h"

#include "platform/FileName.h"

QString GalleryPhoto::fileName() const
{
    return FileName::lastComponent(remote);
}
