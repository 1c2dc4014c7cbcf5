#include "TextPictures.h"

#include <QHashFunctions>

std::size_t TextPictures::KeyHash::operator()(const Key& k) const noexcept
{
    const std::size_t style = std::size_t(k.font.size) << 3 | std::size_t(k.font.bold) << 2 |
                              std::size_t(k.font.italic) << 1 | std::size_t(k.font.underline);
    return qHashMulti(0, k.font.name, k.text, style, k.colour.Value(), k.variant);
}
