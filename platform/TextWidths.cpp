#include "TextWidths.h"

#include <QHashFunctions>

std::size_t FontKeyHash::operator()(const FontKey& f) const noexcept
{
    const std::size_t style = std::size_t(f.size) << 3 | std::size_t(f.bold) << 2 | std::size_t(f.italic) << 1 |
                              std::size_t(f.underline);
    return qHashMulti(0, f.name, style);
}

std::size_t FontTextHash::operator()(const FontText& k) const noexcept
{
    return qHashMulti(FontKeyHash{}(k.font), k.text);
}
