/*
 * Hashes the five fields that Key's equality compares, so equal keys hash alike.
 */
#include "TextPictures.h"

#include <QHashFunctions>

std::size_t TextPictures::KeyHash::operator()(const Key& k) const noexcept
{
    return qHashMulti(0, k.font, k.fontName, k.text, k.colour.Value(), k.variant);
}
