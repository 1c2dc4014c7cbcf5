#pragma once
// Writing a picture to a file, for tools that keep what the chart drew.
#include "Picture.h"
#include "Ref.h"
#include "Types.h"

// Saves the picture's pixels as a PNG file; False for a nil picture or when the
// file cannot be written.
Boolean SavePicturePNG(const Ref<Picture>& picture, const String& path);
