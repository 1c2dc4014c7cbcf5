/*
 * Looks up a font key's number, counting up for unknown keys.
 */
#include "SurfaceFonts.h"

NumberedFont SurfaceFonts::Numbered(const FontKey& key)
{
    if (const std::uint64_t* number = numbers_.Find(key)) return {key, *number};
    ++next_;
    numbers_.Hold(key.Unshared(), next_);
    return {key, next_};
}
