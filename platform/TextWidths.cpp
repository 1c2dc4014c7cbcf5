#include "TextWidths.h"

#include <QHashFunctions>

namespace {

std::size_t Style(const FontKey& f) noexcept
{
    return std::size_t(f.size) << 3 | std::size_t(f.bold) << 2 | std::size_t(f.italic) << 1 | std::size_t(f.underline);
}

}  // namespace

std::size_t TextWidths::KeyHash::operator()(const Key& k) const noexcept
{
    return qHashMulti(0, k.font.name, k.text, Style(k.font));
}

std::size_t TextWidths::FontHash::operator()(const FontKey& f) const noexcept { return qHashMulti(0, f.name, Style(f)); }
