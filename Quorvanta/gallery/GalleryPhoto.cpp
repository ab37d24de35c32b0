#include "gallery/GalleryPhoto.h"

#include "gallery/LocalFiles.h"

QString GalleryPhoto::fileName() const
{
    return LocalFiles::lastComponent(remote);
}
