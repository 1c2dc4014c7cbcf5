/*
 * Writes a picture out as PNG, ending any open painter first.
 */
#include "PictureFile.h"

#include <QImage>

Boolean SavePicturePNG(const Ref<Picture>& picture, const String& path)
{
    if (!picture) return false;
    return picture->Image().save(path, "PNG");
}
